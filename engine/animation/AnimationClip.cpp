/*
 * Moves an object tree through a clip: curves write values into it, and events call handlers on it
 * by name. Bind resolves each curve once to a target and a kind of write, and Apply then uses
 * those results index for index with the curves, without searching again. FireEvents turns a move
 * of the play head into the events it passed and hands each to Fire, which calls the matching
 * components. Handlers may destroy the animated object, so both watch it through a Ref and report
 * false when it is gone.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/io/Log.h"
#include "engine/reflect/ClassDB.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#if __has_include("engine/math/Color.h")
#include "engine/math/Color.h"
// Both the binding of Color fields and the code that reads and writes them depend on this, so a
// build without the header leaves such curves unbound.
#define ENGINE_ANIMATION_HAS_COLOR 1
#endif

namespace engine {

namespace {
// Colour fields hold either a Vector4 or, where the build has one, the colour type.
constexpr int kVector4Colour = 0;
constexpr int kColourType = 1;

// A handler loop over a very short clip is bounded; the rest of the loops are skipped.
constexpr int kMaxLoopsPerUpdate = 64;

// Accepts the prefix, a dot and one letter from x to z: "localScale.y" with prefix "localScale"
// gives channel 1, while "localScale.w" is refused and leaves channel as it was.
bool Channel(std::string_view property, std::string_view prefix, int& channel) {
    if (property.size() != prefix.size() + 2 || property.substr(0, prefix.size()) != prefix ||
        property[prefix.size()] != '.')
        return false;
    const char c = property.back();
    if (c < 'x' || c > 'z') return false;
    channel = c - 'x';
    return true;
}

// Every failed lookup returns with the kind still Missing, which Apply skips, so a clip can be
// played on a tree that lacks some of its objects or fields.
BoundCurve BindOne(GameObject& root, const AnimationClipCurve& curve) {
    BoundCurve bound;
    const CurveBinding& b = curve.binding;
    Transform* transform = b.path.empty() ? root.GetTransform() : root.GetTransform()->Find(b.path);
    if (!transform) return bound;
    GameObject* go = transform->GetGameObject();
    if (b.type == "Transform") {
        int channel = 0;
        if (Channel(b.property, "localPosition", channel))
            bound.kind = BoundCurve::Kind::LocalPosition;
        else if (Channel(b.property, "localEulerAngles", channel))
            bound.kind = BoundCurve::Kind::LocalEuler;
        else if (Channel(b.property, "localScale", channel))
            bound.kind = BoundCurve::Kind::LocalScale;
        else
            return bound;
        bound.channel = channel;
        bound.target = transform;
        return bound;
    }
    if (b.type == "GameObject") {
        if (b.property != "active") return bound;
        bound.kind = BoundCurve::Kind::Active;
        bound.target = go;
        return bound;
    }
    Component* component = go->GetComponent(b.type);
    if (!component) return bound;
    const FieldInfo* field = ClassDB::FindField(*component, b.property);
    if (!field) return bound;
    const std::type_index type = field->type;
    // For a colour curve channel tells which type the field has, not an axis; ReadColour and
    // WriteColour branch on it. A field of any other type leaves the curve unbound.
    if (curve.sampleColor) {
        if (type == typeid(Vector4)) {
            bound.channel = kVector4Colour;
#ifdef ENGINE_ANIMATION_HAS_COLOR
        } else if (type == typeid(Color)) {
            bound.channel = kColourType;
#endif
        } else {
            return bound;
        }
        bound.kind = BoundCurve::Kind::Color;
    } else if (type == typeid(float) || type == typeid(double)) {
        bound.kind = BoundCurve::Kind::Float;
    } else if (type == typeid(bool)) {
        bound.kind = BoundCurve::Kind::Bool;
    } else if (type == typeid(int) || type == typeid(int64_t)) {
        bound.kind = BoundCurve::Kind::Int;
    } else {
        return bound;
    }
    bound.field = field;
    bound.target = component;
    return bound;
}

// Going from 2 to 10 at weight 0.25 gives 4. Full weight returns the target itself, free of
// rounding from the arithmetic.
float Blend(float from, float to, float weight) { return weight >= 1.0f ? to : from + (to - from) * weight; }

Vector4 ReadColour(const FieldInfo& field, const Component& component, int channel) {
    const Value current = field.get(component);
    if (channel == kVector4Colour) {
        const Vector4* v = current.As<Vector4>();
        return v ? *v : Vector4{};
    }
#ifdef ENGINE_ANIMATION_HAS_COLOR
    const Color* c = current.As<Color>();
    return c ? c->ToVector4() : Vector4{};
#else
    return Vector4{};
#endif
}

void WriteColour(const FieldInfo& field, Component& component, int channel, const Vector4& v) {
    if (channel == kVector4Colour) {
        field.set(component, Value(v));
        return;
    }
#ifdef ENGINE_ANIMATION_HAS_COLOR
    field.set(component, Value::Of(Color::FromVector4(v)));
#endif
}
}  // namespace

// The None case yields an empty Value, but Fire does not pass it on: it checks the argument kind
// and calls the handler with no arguments at all.
Value AnimationEvent::Argument() const {
    switch (argument) {
        case AnimationEventArgument::Int: return Value(intParameter);
        case AnimationEventArgument::Float: return Value(floatParameter);
        case AnimationEventArgument::String: return Value(stringParameter);
        case AnimationEventArgument::Object: return Value(objectReferenceParameter.Get());
        case AnimationEventArgument::None: break;
    }
    return Value();
}

AnimationClip* AnimationClip::Create(std::string name, float length, bool loop) {
    return World::CreateAsset<AnimationClip>(std::move(name), length, loop);
}

AnimationClip::AnimationClip(std::string name, float clipLength, bool loop) : Object(std::move(name)), looping(loop) {
    // Goes through SetLength so that a negative length becomes 0 here as well.
    SetLength(clipLength);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound finds the first event that is strictly later, so with events at 0.5 and 1.0 a
    // new one at 1.0 goes last. FireEvents relies on this order and does not sort.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

void AnimationClip::SetCurve(CurveBinding binding, std::function<float(float)> curve) {
    // Adds without replacing: when two curves drive the same property, the later one is applied
    // last and wins at full weight. Which of the two functions is set tells BindOne whether this
    // is a colour curve.
    curves.push_back({std::move(binding), std::move(curve), nullptr});
}

void AnimationClip::SetColorCurve(CurveBinding binding, std::function<Vector4(float)> curve) {
    curves.push_back({std::move(binding), nullptr, std::move(curve)});
}

void AnimationClip::SampleAnimation(GameObject* root, float seconds) const {
    if (!root) return;
    // Binds afresh on each call, with all path and field lookups. For repeated sampling of one
    // tree, keep the result of Bind and call Apply.
    std::vector<BoundCurve> bound;
    Bind(*root, bound);
    Apply(bound, seconds, 1.0f);
}

void AnimationClip::Bind(GameObject& root, std::vector<BoundCurve>& out) const {
    out.clear();
    out.reserve(curves.size());
    // Unresolved curves get an entry too; leaving them out would shift the later ones onto the
    // wrong curve in Apply.
    for (const AnimationClipCurve& curve : curves) out.push_back(BindOne(root, curve));
}

void AnimationClip::Apply(const std::vector<BoundCurve>& bound, float seconds, float weight) const {
    if (weight <= 0.0f) return;
    // The clip may have gained or lost curves since the bind. Curves added later have no entry and
    // stay idle until the next Bind.
    const size_t count = std::min(bound.size(), curves.size());
    for (size_t i = 0; i < count; ++i) {
        const BoundCurve& b = bound[i];
        const AnimationClipCurve& curve = curves[i];
        Object* target = b.target.Get();
        // The target is looked up on each call because it may have been destroyed since the bind.
        // The static casts below rely on BindOne having stored the object type that belongs to
        // each kind.
        if (!target || b.kind == BoundCurve::Kind::Missing) continue;
        if (b.kind == BoundCurve::Kind::Color) {
            auto& component = static_cast<Component&>(*target);
            const Vector4 to = curve.sampleColor(seconds);
            if (weight >= 1.0f) {
                WriteColour(*b.field, component, b.channel, to);
            } else {
                // The current colour is read just for a partial blend; at full weight it would be
                // overwritten anyway.
                const Vector4 from = ReadColour(*b.field, component, b.channel);
                WriteColour(*b.field, component, b.channel, from + (to - from) * weight);
            }
            continue;
        }
        // Empty for a colour curve bound to a Transform or GameObject property, and calling an
        // empty std::function throws.
        if (!curve.sample) continue;
        const float value = curve.sample(seconds);
        switch (b.kind) {
            case BoundCurve::Kind::LocalPosition: {
                auto& t = static_cast<Transform&>(*target);
                // Each curve drives one axis, so the whole vector is read, changed in one channel
                // and written back. That way separate x, y and z curves keep each other's results.
                Vector3 v = t.GetLocalPosition();
                v[b.channel] = Blend(v[b.channel], value, weight);
                t.SetLocalPosition(v);
                break;
            }
            case BoundCurve::Kind::LocalEuler: {
                auto& t = static_cast<Transform&>(*target);
                Vector3 v = t.GetLocalEulerAngles();
                v[b.channel] = Blend(v[b.channel], value, weight);
                t.SetLocalEulerAngles(v);
                break;
            }
            case BoundCurve::Kind::LocalScale: {
                auto& t = static_cast<Transform&>(*target);
                Vector3 v = t.GetLocalScale();
                v[b.channel] = Blend(v[b.channel], value, weight);
                t.SetLocalScale(v);
                break;
            }
            case BoundCurve::Kind::Active:
                // Discrete values follow the stronger side of a blend.
                if (weight >= 0.5f) static_cast<GameObject&>(*target).SetActive(value > 0.5f);
                break;
            case BoundCurve::Kind::Float: {
                auto& c = static_cast<Component&>(*target);
                // At full weight the old value does not matter, so the lookup through reflection
                // is spared.
                const float from = weight >= 1.0f ? value : b.field->get(c).AsFloat();
                b.field->set(c, Value(Blend(from, value, weight)));
                break;
            }
            case BoundCurve::Kind::Int:
                // lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. Below
                // half weight the field keeps its value.
                if (weight >= 0.5f) b.field->set(static_cast<Component&>(*target), Value(static_cast<int>(std::lround(value))));
                break;
            case BoundCurve::Kind::Bool:
                if (weight >= 0.5f) b.field->set(static_cast<Component&>(*target), Value(value > 0.5f));
                break;
            case BoundCurve::Kind::Missing:
            case BoundCurve::Kind::Color: break;
        }
    }
}

bool AnimationClip::FireEvents(GameObject& target, double from, double to, bool includeStart) const {
    // True means the target still exists, not that something fired.
    if (events.empty()) return true;
    const Ref<GameObject> alive(&target);
    // A clip of zero length would divide by zero below; with 1 instead, event times in seconds
    // serve directly as positions.
    const double len = length > 0.0f ? length : 1.0;
    const bool forward = to >= from;
    double lo = forward ? from : to;
    double hi = forward ? to : from;
    // Once the head is past the end, both limits clamp to 1, so an event at the very end does not
    // fire again on later updates unless includeStart is set.
    if (!looping) {
        lo = std::clamp(lo, 0.0, 1.0);
        hi = std::clamp(hi, 0.0, 1.0);
    }
    // Positions are in normalised time; loop k spans [k, k + 1]. Only the end the head left is open.
    auto inside = [&](double x) {
        // The end the head left is open because the previous update already covered it, and the
        // end it reaches is closed. An event exactly between two updates in the same direction
        // therefore belongs to the first. If the head does not move, an event at its position
        // needs includeStart.
        const bool afterLo = x > lo || (x == lo && (forward ? includeStart : true));
        const bool beforeHi = x < hi || (x == hi && (forward ? true : includeStart));
        return afterLo && beforeHi;
    };
    const double firstLoop = looping ? std::floor(lo) : 0.0;
    // With an event at 0.25, going from 0.9 to 1.3 visits loops 0 and 1: position 0.25 lies
    // outside, 1.25 inside, so it fires once.
    const double lastLoop = looping ? std::min(std::floor(hi), firstLoop + kMaxLoopsPerUpdate) : 0.0;
    const int loops = static_cast<int>(lastLoop - firstLoop);
    for (int step = 0; step <= loops; ++step) {
        // Playing backwards visits loops and events in reverse, so handlers run in the order the
        // head meets them.
        const double k = forward ? firstLoop + step : lastLoop - step;
        const size_t n = events.size();
        for (size_t j = 0; j < n; ++j) {
            const AnimationEvent& e = events[forward ? j : n - 1 - j];
            // An event set beyond the clip's length is pulled back to its end, so it still fires
            // there.
            const double x = k + std::clamp(static_cast<double>(e.time) / len, 0.0, 1.0);
            if (!inside(x)) continue;
            // Stop at once when the target is gone, since the remaining events would be called on
            // a destroyed object.
            if (!Fire(target, e) || !alive) return false;
        }
    }
    return true;
}

bool AnimationClip::Fire(GameObject& target, const AnimationEvent& event) const {
    const Ref<GameObject> alive(&target);
    const Value argument = event.Argument();
    const std::span<const Value> args =
        event.argument == AnimationEventArgument::None ? std::span<const Value>() : std::span<const Value>(&argument, 1);
    bool received = false;
    // Handlers may add or remove components; walk by index and re-check the object each time.
    for (size_t i = 0; alive && i < target.Components().size(); ++i) {
        Component* component = target.Components()[i].get();
        // Each component that has the method is called, not just the first. A call that fails does
        // not count as received, so the warning below can still appear.
        if (ClassDB::HasMethod(*component, event.functionName) && ClassDB::Call(*component, event.functionName, args))
            received = true;
    }
    // Must come before the warning, which reads the target's name.
    if (!alive) return false;
    if (!received)
        Log::Warning("Animation event '" + event.functionName + "' of clip '" + GetName() + "' on '" + target.GetName() +
                         "' has no receiver.",
                     &target);
    return true;
}

}  // namespace engine
