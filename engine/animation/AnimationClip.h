#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
struct FieldInfo;

enum class AnimationEventArgument { None = 0, Int = 1, Float = 2, String = 3, Object = 4 };

// A named method called on the components of the animated object when the play head passes `time`.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;

    // The argument the handler receives (none for AnimationEventArgument::None).
    Value Argument() const;
};

// What a curve drives: an object found by `path` below the animated one ("" for itself, "Panel/Logo"
// for a descendant), then either
//   type "Transform", property "localPosition.x|y|z", "localEulerAngles.x|y|z" or "localScale.x|y|z";
//   type "GameObject", property "active" (on above 0.5);
//   a registered component class and one of its animatable fields (float, int, bool or colour).
struct CurveBinding {
    std::string path;
    std::string type;
    std::string property;
};

struct AnimationClipCurve {
    CurveBinding binding;
    std::function<float(float)> sample;         // every kind but colour
    std::function<Vector4(float)> sampleColor;  // colour fields (r, g, b, a)
};

// A curve bound to the objects of one animated tree; made once, applied every update.
struct BoundCurve {
    enum class Kind { Missing, LocalPosition, LocalEuler, LocalScale, Active, Float, Int, Bool, Color };
    Kind kind = Kind::Missing;
    int channel = 0;
    Ref<Object> target;  // the transform, game object or component written
    const FieldInfo* field = nullptr;
};

// A clip asset: a length, a loop flag, events at times and curves that drive fields of the animated
// object and its descendants. Clips are engine-owned assets made by content builders with Create;
// components and controllers refer to them through Ref.
class AnimationClip : public Object {
public:
    static AnimationClip* Create(std::string name, float length, bool loop = false);
    explicit AnimationClip(std::string name = "", float length = 0.0f, bool loop = false);
    AnimationClip(const AnimationClip&) = default;

    float GetLength() const { return length; }
    void SetLength(float seconds) { length = seconds > 0.0f ? seconds : 0.0f; }
    bool IsLooping() const { return looping; }
    void SetLooping(bool loop) { looping = loop; }

    // Kept in time order; events at the same time fire in the order they were added.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events; }
    void ClearEvents() { events.clear(); }

    void SetCurve(CurveBinding binding, std::function<float(float)> curve);
    // Anything with `float Evaluate(float) const`, such as a keyed curve.
    template <class C>
        requires requires(const C& c, float t) {
            { c.Evaluate(t) } -> std::convertible_to<float>;
        }
    void SetCurve(CurveBinding binding, C curve) {
        SetCurve(std::move(binding), std::function<float(float)>([c = std::move(curve)](float t) { return c.Evaluate(t); }));
    }
    void SetColorCurve(CurveBinding binding, std::function<Vector4(float)> curve);
    const std::vector<AnimationClipCurve>& Curves() const { return curves; }
    void ClearCurves() { curves.clear(); }

    // Writes every curve at `seconds` onto `root` and its descendants; fires no events.
    void SampleAnimation(GameObject* root, float seconds) const;

    // Engine side, used by the animator.
    // Resolves each curve against the tree under `root` (entries line up with Curves()).
    void Bind(GameObject& root, std::vector<BoundCurve>& out) const;
    // Writes the curves at `seconds`, blended over the current values by `weight` (0..1).
    void Apply(const std::vector<BoundCurve>& bound, float seconds, float weight) const;
    // Calls the events the play head passes going from normalised time `from` to `to` (either
    // way), every loop; `includeStart` also fires an event exactly at `from`. False when `target`
    // was destroyed by a handler.
    bool FireEvents(GameObject& target, double from, double to, bool includeStart) const;

private:
    bool Fire(GameObject& target, const AnimationEvent& event) const;

    float length = 0.0f;
    bool looping = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationClipCurve> curves;
};

}  // namespace engine
