/*
 * Runs a controller's state machine for each live animator: a layer holds a current state and,
 * during a fade, a next one. Play and cross-fade calls only store a request on the layer, and the
 * next update carries it out, moves time, runs callbacks and clip events, checks transitions and
 * applies curves, in that order. Callbacks can destroy the animator or rebuild its playback, so
 * the steps return false when that happens and their callers must leave at once. The playback
 * version, raised at each rebuild, is how they notice.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Parameter types are kept as plain ints in the parameter list; these constants let them be
// compared and used as switch labels.
constexpr int kFloat = static_cast<int>(AnimatorControllerParameterType::Float);
constexpr int kInt = static_cast<int>(AnimatorControllerParameterType::Int);
constexpr int kBool = static_cast<int>(AnimatorControllerParameterType::Bool);
constexpr int kTrigger = static_cast<int>(AnimatorControllerParameterType::Trigger);

enum CallbackKind { kEnter, kUpdate, kExit };

// Animators that have been enabled, in enable order; entries that stopped being live are dropped
// by the next pass. Kept for the life of the program so late destructors never see it gone.
struct Registry {
    std::vector<ObjectId> animators;
    // Separate from the list above because OnEnable may append to that one while a pass is being
    // walked, which could reallocate it under the loop.
    std::vector<ObjectId> pass;
};
Registry& R() {
    static Registry* registry = new Registry;
    return *registry;
}

const Statics::Registration reset{"Animator", [] {
                                      R().animators.clear();
                                      R().pass.clear();
                                  }};
const FrameHooks::Registration hook{FramePhase::Animation, "Animator", [] { Animator::UpdateAll(); }};
const ClassRegistration<Animator> registration{"Animator", [](auto& c) { c.Field("speed", &Animator::speed); }};

const char* TypeName(int type) {
    switch (type) {
        case kFloat: return "float";
        case kInt: return "int";
        case kBool: return "bool";
        case kTrigger: return "trigger";
        default: return "unknown";
    }
}

std::string OwnerName(const Animator& a) {
    return a.GetGameObject() ? "'" + a.GetGameObject()->GetName() + "'" : std::string("no object");
}

// Turns normalised time, which keeps counting past 1, into a position in the clip. With a length
// of 2 s, a time of 2.25 gives 0.5 s when looping and 2 s when not. A looping time of -0.25 gives
// 1.5 s, since floor rounds down to -1.
double ClipSeconds(const AnimationClip& clip, double normalized) {
    const double t = clip.IsLooping() ? normalized - std::floor(normalized) : std::clamp(normalized, 0.0, 1.0);
    return t * clip.GetLength();
}
}  // namespace

// The registered flag, the parameters and the behaviour copies are left at their defaults on
// purpose. A copy that took the flag over would never be added to the registry by OnEnable and so
// would not be stepped.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable), applyRootMotion(other.applyRootMotion),
      stabilizeFeet(other.stabilizeFeet), logWarnings(other.logWarnings), mirror(other.mirror),
      controller(other.controller) {}

// Raising the version makes an update that is running further up the stack stop, since the layers
// it refers to are cleared here. An animator that is not live is set up later, by OnEnable or by
// the first call that needs playback.
void Animator::SetController(RuntimeAnimatorController* value) {
    controller = value;
    initialized = false;
    ++playbackVersion;
    layers.clear();
    bindings.clear();
    if (IsLive()) EnsureInitialized();
}

bool Animator::HasController() const { return Graph() != nullptr; }

// Works on an animator that is not live too. The behaviour copies stay as they are while the graph
// is the same, so values they hold carry over.
void Animator::Rebind() {
    initialized = false;
    ++playbackVersion;
    bindings.clear();
    EnsureInitialized();
}

// Null when no controller is assigned as well as when the assigned one yields no graph; callers
// treat both as having nothing to play.
const AnimatorController* Animator::Graph() const {
    const RuntimeAnimatorController* c = controller.Get();
    return c ? c->Graph() : nullptr;
}

// The gate for calls that need playback state. If the controller has gone since the last setup,
// the old layers are dropped and the version is raised, so that no state index outlives its graph.
bool Animator::EnsureInitialized() {
    if (!HasController()) {
        if (initialized) {
            initialized = false;
            ++playbackVersion;
            layers.clear();
        }
        return false;
    }
    if (!initialized) Initialize();
    return true;
}

// Needs a non-null graph, which EnsureInitialized checks first. Everything set at run time is lost
// here: parameter values, layer weights and pending requests.
void Animator::Initialize() {
    const AnimatorController* graph = Graph();
    initialized = true;
    ++playbackVersion;
    // Copies are made only when the graph differs from the one they were taken from, so disabling
    // and enabling again keeps the same behaviour objects.
    if (graph->GetInstanceId() != ownBehavioursGraph) BindBehaviours(*graph);
    parameters.clear();
    for (const AnimatorControllerParameter& p : graph->Parameters()) {
        float value = p.defaultFloat;
        // Every parameter type shares one float slot, so whole numbers are exact up to 16777216.
        if (p.type == AnimatorControllerParameterType::Int) value = static_cast<float>(p.defaultInt);
        if (p.type == AnimatorControllerParameterType::Bool) value = p.defaultBool ? 1.0f : 0.0f;
        if (p.type == AnimatorControllerParameterType::Trigger) value = 0.0f;
        parameters.push_back({p.nameHash, static_cast<int>(p.type), value});
    }
    layers.assign(static_cast<size_t>(graph->LayerCount()), Layer{});
    for (int l = 0; l < graph->LayerCount(); ++l) {
        const AnimatorControllerLayer& source = *graph->GetLayer(l);
        Layer& layer = layers[static_cast<size_t>(l)];
        layer.weight = source.defaultWeight;
        // A layer without states keeps state -1, which UpdateLayer skips without stopping the
        // layers after it.
        if (source.states.empty()) continue;
        // An index out of range is pulled to the nearest state: with three states, 7 becomes 2 and
        // -1 becomes 0.
        layer.current.state = std::clamp(source.defaultState, 0, static_cast<int>(source.states.size()) - 1);
        layer.current.time = ImplicitStart(l, layer.current.state);
        // Entry waits for the next update, so OnStateEnter does not run during setup, and a
        // request made before then can replace the default state without it ever being entered.
        layer.needsEnter = true;
    }
}

void Animator::OnEnable() {
    // The id stays listed until the next pass after a disable. Without the flag, disabling and
    // enabling between two passes would list the animator twice and step it twice a frame.
    if (!registered) {
        R().animators.push_back(GetInstanceId());
        registered = true;
    }
    EnsureInitialized();
}

// No exit callbacks run here. The layers keep their old contents until the next setup, so readers
// have to test the initialized flag and not just the layer count.
void Animator::OnDisable() {
    if (keepAnimatorStateOnDisable || !initialized) return;
    initialized = false;
    ++playbackVersion;
}

// Liveness is tested first, by an id taken before the callback, so the members are read only if
// the object still exists. The initialized test also catches a callback that disabled the
// animator.
bool Animator::StillRunning(ObjectId self, uint64_t version) const {
    return Object::IsAlive(self) && playbackVersion == version && initialized && HasController();
}

// A fade of 0 makes this a cut when the request is carried out.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Queue(AnimatorHash(state), layer, normalizedTime, 0.0f, false, false);
}
void Animator::Play(uint32_t stateHash, int layer, float normalizedTime) {
    Queue(stateHash, layer, normalizedTime, 0.0f, false, false);
}
void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTimeOffset) {
    Queue(AnimatorHash(state), layer, normalizedTimeOffset, normalizedDuration, true, false);
}
void Animator::CrossFade(uint32_t stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    Queue(stateHash, layer, normalizedTimeOffset, normalizedDuration, true, false);
}
void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedTimeOffset) {
    Queue(AnimatorHash(state), layer, fixedTimeOffset, seconds, false, true);
}
void Animator::CrossFadeInFixedTime(uint32_t stateHash, float seconds, int layer, float fixedTimeOffset) {
    Queue(stateHash, layer, fixedTimeOffset, seconds, false, true);
}

// The state is resolved to an index now, but nothing starts until the next update. Each layer has
// one request slot, so of two calls before an update the later one wins.
void Animator::Queue(uint32_t hash, int layer, float time, float fade, bool fadeNormalized, bool offsetSeconds) {
    if (!EnsureInitialized()) {
        Log::Warning("Animator on " + OwnerName(*this) + " has no controller to play.", this);
        return;
    }
    const AnimatorController* graph = Graph();
    int state = -1;
    if (layer < 0) {
        // Stops at the first layer that has the state, so a hash present in layers 0 and 2 plays
        // in layer 0 only.
        for (int l = 0; l < graph->LayerCount() && state < 0; ++l) {
            state = graph->FindState(l, hash);
            if (state >= 0) layer = l;
        }
    } else {
        state = graph->FindState(layer, hash);
    }
    if (state < 0) {
        Log::Warning("Animator on " + OwnerName(*this) + ": no state with hash " + std::to_string(hash) +
                         (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()) + ".",
                     this);
        return;
    }
    layers[static_cast<size_t>(layer)].request = {true, state, time, fade, fadeNormalized, offsetSeconds};
}

void Animator::UpdateAll() {
    Registry& r = R();
    size_t kept = 0;
    // Compacts the list in place: the write position never gets ahead of the read position, so no
    // id is overwritten before it has been read.
    for (const ObjectId id : r.animators) {
        auto* animator = static_cast<Animator*>(detail::Lookup(id));
        if (!animator) continue;
        if (animator->IsLive())
            r.animators[kept++] = id;
        else
            animator->registered = false;
    }
    r.animators.resize(kept);
    // Callbacks may enable or destroy animators; this frame steps the ones live when it began.
    r.pass.assign(r.animators.begin(), r.animators.end());
    for (const ObjectId id : r.pass) {
        // Looked up again because a callback of an animator stepped earlier in this pass may have
        // destroyed or disabled this one.
        auto* animator = static_cast<Animator*>(detail::Lookup(id));
        if (!animator || !animator->IsLive()) continue;
        animator->Update(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                                  : Time::DeltaTime());
    }
}

// Does not require the animator to be live, so it can be stepped by hand while disabled. The guard
// stops a callback from starting a second step while layer references of the first are still in
// use.
void Animator::Update(float dt) {
    if (updating) {
        Log::Warning("Animator on " + OwnerName(*this) + " was asked to update inside its own update.", this);
        return;
    }
    if (!EnsureInitialized()) return;
    const ObjectId self = GetInstanceId();
    updating = true;
    for (size_t l = 0; l < layers.size(); ++l)
        if (!UpdateLayer(static_cast<int>(l), dt)) break;
    // The flag can only be cleared if the animator survived its callbacks, hence the check by the
    // saved id.
    if (Object::IsAlive(self)) updating = false;
}

// Returns false only when playback was rebuilt or the animator destroyed; after that neither the
// layer reference nor any member may be used here.
bool Animator::UpdateLayer(int l, float dt) {
    const ObjectId self = GetInstanceId();
    const uint64_t version = playbackVersion;
    if (!ApplyRequest(l)) return false;
    Layer& layer = layers[static_cast<size_t>(l)];
    if (layer.current.state < 0) return true;

    const float step = dt * speed;
    const bool currentFirst = layer.current.firstStep;
    const bool nextFirst = layer.next.firstStep;
    double from = 0.0;
    double nextFrom = 0.0;
    Advance(l, layer.current, step, from);
    if (layer.inTransition) {
        Advance(l, layer.next, step, nextFrom);
        // The absolute value lets a fade progress when speed is negative. With speed 0 the fade
        // stands still along with the states.
        layer.fadeElapsed += std::fabs(step);
    }

    // A state entered earlier in this update has just had OnStateEnter, so its first OnStateUpdate
    // comes one update later.
    if (!layer.current.entered && !Callbacks(l, layer.current, kUpdate)) return false;
    if (layer.inTransition && !layer.next.entered && !Callbacks(l, layer.next, kUpdate)) return false;

    GameObject* go = GetGameObject();
    if (go) {
        // During a fade both states fire their events.
        if (AnimationClip* clip = ClipOf(l, layer.current.state)) {
            if (!clip->FireEvents(*go, from, layer.current.time, currentFirst) || !StillRunning(self, version)) return false;
        }
        if (layer.inTransition) {
            if (AnimationClip* clip = ClipOf(l, layer.next.state)) {
                if (!clip->FireEvents(*go, nextFrom, layer.next.time, nextFirst) || !StillRunning(self, version))
                    return false;
            }
        }
    }
    layer.current.firstStep = false;
    if (layer.inTransition) layer.next.firstStep = false;

    // A fade of 0.25 s stepped by 0.1 s ends on the third step, at 0.3 s. A fade begun by a
    // request already advances in the same update; one begun by a transition below starts
    // advancing in the next.
    if (layer.inTransition && layer.fadeElapsed >= layer.fadeDuration) {
        if (!FinishFade(l)) return false;
        // The destination is now the current state, so the exit-time check must use the time it
        // started this step from, not that of the state just left.
        from = nextFrom;
    }
    // Transitions of the controller wait until a running fade is over; only a request can cut it
    // short.
    if (!layer.inTransition && !CheckTransitions(l, from, layer.current.time)) return false;

    // Comes after the transitions so that a state entered by a cut already poses the object in
    // this update.
    ApplyCurves(l);
    if (!StillRunning(self, version)) return false;
    layer.current.entered = false;
    layer.next.entered = false;
    return true;
}

bool Animator::ApplyRequest(int l) {
    Layer& layer = layers[static_cast<size_t>(l)];
    if (!layer.request.pending) {
        if (!layer.needsEnter) return true;
        layer.needsEnter = false;
        return Enter(l, layer.current);
    }
    const struct Request r = layer.request;
    // Cleared, with the request copied, before any callback runs, so that a Play made inside a
    // callback is kept for the next update.
    layer.request.pending = false;
    if (layer.needsEnter) {
        // The default state never started; the request replaces it.
        layer.needsEnter = false;
        // With no current state the request starts directly, without a fade and without an exit
        // callback for a state that was never entered.
        layer.current.state = -1;
    }
    double time;
    if (r.time == kKeepTime) {
        const int playing = layer.inTransition ? layer.next.state : layer.current.state;
        if (r.fade <= 0.0f && layer.current.state == r.state) {
            // Playing the current state again without a fade leaves it alone. During a fade from A
            // to B, playing A drops B with its exit callback and A goes on from where it is.
            if (!layer.inTransition) return true;
            // Back to the source of a fade: the destination goes, the source keeps its time.
            Playback dropped = layer.next;
            layer.inTransition = false;
            layer.next = {};
            return Callbacks(l, dropped, kExit);
        }
        // Fading to the state already being played or faded to changes nothing. Fading back to A
        // during a fade from A to B does go on: B becomes the source and A starts afresh.
        if (r.fade > 0.0f && playing == r.state) return true;
        time = ImplicitStart(l, r.state);
    } else {
        // An offset of 0.5 s into a 2 s clip becomes 0.25. LengthOf never returns 0, so the
        // division is always defined.
        time = r.offsetSeconds ? r.time / LengthOf(l, r.state) : r.time;
    }
    float seconds = r.fade;
    // A fraction is taken of the current state's length: 0.25 on a 2 s clip fades for 0.5 s. While
    // a fade runs, the current state is its source.
    if (r.fadeNormalized) seconds *= layer.current.state >= 0 ? LengthOf(l, layer.current.state) : 0.0f;
    if (layer.current.state < 0) {
        layer.current = {r.state, time};
        return Enter(l, layer.current);
    }
    return StartFade(l, r.state, time, seconds);
}

// Leaves the state being replaced in one of two ways: at once when seconds is 0 or less, or over
// time with the new state held as next. The layer is changed before each callback, so a callback
// that queries the animator sees the new arrangement.
bool Animator::StartFade(int l, int state, double time, float seconds) {
    Layer& layer = layers[static_cast<size_t>(l)];
    const ObjectId self = GetInstanceId();
    const uint64_t version = playbackVersion;
    if (seconds <= 0.0f) {
        if (layer.inTransition) {
            const Playback dropped = layer.next;
            layer.inTransition = false;
            layer.next = {};
            if (!Callbacks(l, dropped, kExit)) return false;
        }
        // Copied because the layer slot is overwritten before the exit callback that still has to
        // describe the old state.
        const Playback old = layer.current;
        layer.current = {state, time};
        if (!Callbacks(l, old, kExit) || !StillRunning(self, version)) return false;
        return Enter(l, layer.current);
    }
    if (layer.inTransition) {
        // A new fade cuts the running one short: its destination becomes the source.
        const Playback old = layer.current;
        layer.current = layer.next;
        layer.inTransition = false;
        if (!Callbacks(l, old, kExit)) return false;
    }
    layer.next = {state, time};
    layer.fadeDuration = seconds;
    layer.fadeElapsed = 0.0f;
    layer.inTransition = true;
    return Enter(l, layer.next);
}

// The destination had its enter callback when the fade began, so only the exit of the old source
// is reported here.
bool Animator::FinishFade(int l) {
    Layer& layer = layers[static_cast<size_t>(l)];
    const Playback old = layer.current;
    layer.current = layer.next;
    layer.next = {};
    layer.inTransition = false;
    return Callbacks(l, old, kExit);
}

bool Animator::Enter(int l, Playback& playback) {
    playback.firstStep = true;
    playback.entered = true;
    return Callbacks(l, playback, kEnter);
}

// Gives this animator its own behaviour objects, so values they store are not shared with other
// animators on the same graph. A slot without a copier stays null, and BehaviourAt then falls back
// to the graph's object.
void Animator::BindBehaviours(const AnimatorController& graph) {
    ownBehavioursGraph = graph.GetInstanceId();
    ownBehaviours.assign(static_cast<size_t>(graph.LayerCount()), {});
    for (int l = 0; l < graph.LayerCount(); ++l) {
        const AnimatorControllerLayer& layer = *graph.GetLayer(l);
        auto& states = ownBehaviours[static_cast<size_t>(l)];
        states.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = *layer.states[s];
            states[s].resize(state.behaviours.size());
            for (size_t i = 0; i < state.behaviours.size() && i < state.behaviourCopiers.size(); ++i)
                if (state.behaviourCopiers[i] && state.behaviours[i])
                    states[s][i] = state.behaviourCopiers[i](*state.behaviours[i]);
        }
    }
}

// The caller's hold keeps an own copy alive for the length of a call, even if that call replaces
// all the copies. It is left untouched when the shared object is returned.
StateMachineBehaviour* Animator::BehaviourAt(int l, int s, size_t i, std::shared_ptr<StateMachineBehaviour>& hold) const {
    const auto layer = static_cast<size_t>(l);
    const auto state = static_cast<size_t>(s);
    if (layer < ownBehaviours.size() && state < ownBehaviours[layer].size() && i < ownBehaviours[layer][state].size() &&
        ownBehaviours[layer][state][i]) {
        hold = ownBehaviours[layer][state][i];
        return hold.get();
    }
    const AnimatorState* shared = StateAt(l, s);
    return shared && i < shared->behaviours.size() ? shared->behaviours[i].get() : nullptr;
}

// The pointers are not owned by the caller. Those to own copies stay valid only until the animator
// is set up on another graph.
std::vector<StateMachineBehaviour*> Animator::GetStateBehaviours(int l, uint32_t stateHash) const {
    std::vector<StateMachineBehaviour*> result;
    const AnimatorController* graph = Graph();
    if (!graph || !initialized || l < 0 || l >= graph->LayerCount()) return result;
    const int s = graph->FindState(l, stateHash);
    const AnimatorState* state = StateAt(l, s);
    if (!state) return result;
    std::shared_ptr<StateMachineBehaviour> hold;
    for (size_t i = 0; i < state->behaviours.size(); ++i)
        if (StateMachineBehaviour* b = BehaviourAt(l, s, i, hold)) result.push_back(b);
    return result;
}

// Every behaviour of the state gets the same info, taken before the first call. On false the
// caller must return without touching its layer, since the reference may no longer be valid.
bool Animator::Callbacks(int l, const Playback& playback, int kind) {
    const AnimatorState* state = StateAt(l, playback.state);
    if (!state || state->behaviours.empty()) return true;
    const ObjectId self = GetInstanceId();
    const uint64_t version = playbackVersion;
    const AnimatorStateInfo info = InfoOf(l, playback);
    const size_t count = state->behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<StateMachineBehaviour> hold;
        StateMachineBehaviour* behaviour = BehaviourAt(l, playback.state, i, hold);
        if (!behaviour) continue;
        StateMachineBehaviour& b = *behaviour;
        if (kind == kEnter)
            b.OnStateEnter(*this, info, l);
        else if (kind == kUpdate)
            b.OnStateUpdate(*this, info, l);
        else
            b.OnStateExit(*this, info, l);
        // Checked after each behaviour, not once at the end, because the next lookup reads members
        // of this animator.
        if (!StillRunning(self, version)) return false;
    }
    return true;
}

void Animator::Advance(int l, Playback& playback, float dt, double& from) const {
    from = playback.time;
    const AnimatorState* state = StateAt(l, playback.state);
    if (!state) return;
    // Time is counted in cycles and never wrapped: 0.1 s at state speed 2 on a 4 s clip adds 0.05.
    // The whole part therefore tells how many loops have passed.
    playback.time += static_cast<double>(dt) * SpeedOf(*state) / LengthOf(l, playback.state);
}

double Animator::ImplicitStart(int l, int state) const {
    const AnimatorState* s = StateAt(l, state);
    // A state running backwards starts from its end.
    return s && SpeedOf(*s) < 0.0f ? 1.0 : 0.0;
}

// Tells whether the step between the two times allows the transition. For a non-looping state, or
// an exit time of 1 or more, it stays true once reached, so conditions may come true later.
bool Animator::ExitReached(int l, const AnimatorStateTransition& t, double from, double to) const {
    if (!t.hasExitTime) return true;
    const double exit = t.exitTime;
    const AnimationClip* clip = ClipOf(l, layers[static_cast<size_t>(l)].current.state);
    if (exit >= 1.0 || !clip || !clip->IsLooping()) return to >= exit;
    // Below 1 on a looping state: once per loop, when the head passes it.
    const double k = std::floor(to - exit);
    // With an exit time of 0.75, a step from 1.7 to 1.8 gives k = 1 and 1.75 > 1.7, so it counts.
    // The next step, from 1.8 to 1.9, gives 1.75 again, which is not past 1.8. The conditions have
    // to hold in that one step or wait for the next loop.
    return k >= 0.0 && exit + k > from;
}

// Any-state transitions come before the state's own, each in list order, and the first match wins,
// so at most one transition starts per layer and update.
bool Animator::CheckTransitions(int l, double from, double to) {
    const AnimatorController* graph = Graph();
    const AnimatorControllerLayer* source = graph->GetLayer(l);
    Layer& layer = layers[static_cast<size_t>(l)];
    const AnimatorState* state = StateAt(l, layer.current.state);
    if (!source || !state) return true;
    auto fire = [&](const AnimatorStateTransition& t) {
        // Done before the fade starts, because its callbacks may set the same trigger again and
        // that must not be wiped.
        ConsumeTriggers(t);
        const float seconds = t.hasFixedDuration ? t.duration : t.duration * LengthOf(l, layer.current.state);
        // An offset of 0 means no offset given, so a state with negative speed starts from its
        // end.
        const double start = t.offset != 0.0f ? t.offset : ImplicitStart(l, t.destinationState);
        return StartFade(l, t.destinationState, start, seconds);
    };
    for (const AnimatorStateTransition& t : source->anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destinationState == layer.current.state) continue;
        if (ExitReached(l, t, from, to) && ConditionsHold(t)) return fire(t);
    }
    for (const AnimatorStateTransition& t : state->transitions)
        if (ExitReached(l, t, from, to) && ConditionsHold(t)) return fire(t);
    return true;
}

void Animator::ApplyCurves(int l) {
    Layer& layer = layers[static_cast<size_t>(l)];
    // The base layer always applies in full, whatever weight was stored for it.
    const float weight = l == 0 ? 1.0f : std::clamp(layer.weight, 0.0f, 1.0f);
    if (weight <= 0.0f || !GetGameObject()) return;
    if (AnimationClip* clip = ClipOf(l, layer.current.state); clip && !clip->Curves().empty())
        clip->Apply(BindingsFor(*clip), static_cast<float>(ClipSeconds(*clip, layer.current.time)), weight);
    if (!layer.inTransition) return;
    if (AnimationClip* clip = ClipOf(l, layer.next.state); clip && !clip->Curves().empty()) {
        // Only the destination is scaled by the fade. At 0.1 s of a 0.4 s fade on a layer of
        // weight 0.5 it is applied at 0.125, while the source keeps 0.5.
        const float fade = layer.fadeDuration > 0.0f ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f) : 1.0f;
        clip->Apply(BindingsFor(*clip), static_cast<float>(ClipSeconds(*clip, layer.next.time)), weight * fade);
    }
}

// Finds a clip's curve targets once and keeps them by clip id until SetController or Rebind clears
// the list. Needs a game object, which ApplyCurves has checked. Adding another clip may move the
// entries, so use the reference at once.
const std::vector<BoundCurve>& Animator::BindingsFor(const AnimationClip& clip) {
    const ObjectId id = clip.GetInstanceId();
    for (const BoundClip& b : bindings)
        if (b.clip == id) return b.curves;
    BoundClip& added = bindings.emplace_back();
    added.clip = id;
    clip.Bind(*GetGameObject(), added.curves);
    return added.curves;
}

// Lookup for the setters: it sets up playback if needed, so a value set early is not overwritten
// by a later first setup. A missing parameter or a wrong type is logged and gives null, which
// makes the setter do nothing.
Animator::Parameter* Animator::FindParameter(uint32_t hash, int type, const char* action) {
    if (!EnsureInitialized()) {
        Log::Warning(std::string("Animator on ") + OwnerName(*this) + " has no controller to " + action + ".", this);
        return nullptr;
    }
    for (Parameter& p : parameters) {
        if (p.hash != hash) continue;
        if (p.type == type) return &p;
        Log::Warning("Animator on " + OwnerName(*this) + ": parameter " + std::to_string(hash) + " is a " +
                         TypeName(p.type) + ", not a " + TypeName(type) + ".",
                     this);
        return nullptr;
    }
    Log::Warning("Animator on " + OwnerName(*this) + ": no parameter with hash " + std::to_string(hash) + ".", this);
    return nullptr;
}

// Lookup for the getters and conditions: no setup, no warning and no type check. Before the first
// setup the list is empty and nothing is found.
const Animator::Parameter* Animator::FindParameter(uint32_t hash) const {
    for (const Parameter& p : parameters)
        if (p.hash == hash) return &p;
    return nullptr;
}

void Animator::SetFloat(uint32_t hash, float value) {
    if (Parameter* p = FindParameter(hash, kFloat, "set a float")) p->value = value;
}
void Animator::SetInteger(uint32_t hash, int value) {
    if (Parameter* p = FindParameter(hash, kInt, "set an int")) p->value = static_cast<float>(value);
}
void Animator::SetBool(uint32_t hash, bool value) {
    if (Parameter* p = FindParameter(hash, kBool, "set a bool")) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(uint32_t hash) {
    if (Parameter* p = FindParameter(hash, kTrigger, "set a trigger")) p->value = 1.0f;
}
void Animator::ResetTrigger(uint32_t hash) {
    if (Parameter* p = FindParameter(hash, kTrigger, "reset a trigger")) p->value = 0.0f;
}
float Animator::GetFloat(uint32_t hash) const {
    const Parameter* p = FindParameter(hash);
    return p ? p->value : 0.0f;
}
// Reads a parameter of any type; a float of 2.7 comes back as 2.
int Animator::GetInteger(uint32_t hash) const {
    const Parameter* p = FindParameter(hash);
    return p ? static_cast<int>(p->value) : 0;
}
// Also true for a trigger that is set and not yet consumed.
bool Animator::GetBool(uint32_t hash) const {
    const Parameter* p = FindParameter(hash);
    return p && p->value != 0.0f;
}
bool Animator::HasParameter(uint32_t hash) const { return FindParameter(hash) != nullptr; }

// All conditions must hold, so an empty list passes and the transition depends on its exit time
// alone. A condition on an unknown parameter blocks it.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter* p = FindParameter(c.parameterHash);
        if (!p) return false;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = p->value != 0.0f; break;
            case AnimatorConditionMode::IfNot: holds = p->value == 0.0f; break;
            case AnimatorConditionMode::Greater: holds = p->value > c.threshold; break;
            case AnimatorConditionMode::Less: holds = p->value < c.threshold; break;
            // An exact comparison, which suits ints stored as whole numbers; a float parameter has
            // to match the threshold exactly.
            case AnimatorConditionMode::Equals: holds = p->value == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = p->value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears only the triggers this transition names. Bools in its conditions and triggers of other
// transitions keep their values.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        for (Parameter& p : parameters)
            if (p.hash == c.parameterHash && p.type == kTrigger) p.value = 0.0f;
}

// Null for -1, an index out of range or a missing graph, so callers can pass a layer's state index
// without testing it first.
const AnimatorState* Animator::StateAt(int l, int state) const {
    const AnimatorController* graph = Graph();
    const AnimatorControllerLayer* layer = graph ? graph->GetLayer(l) : nullptr;
    if (!layer || state < 0 || state >= static_cast<int>(layer->states.size())) return nullptr;
    return layer->states[static_cast<size_t>(state)].get();
}

AnimationClip* Animator::ClipOf(int l, int state) const {
    const AnimatorState* s = StateAt(l, state);
    // A non-null state implies a graph, and so a controller, which is why the controller is used
    // here without a check.
    return s ? controller->ClipFor(*s) : nullptr;
}

float Animator::LengthOf(int l, int state) const {
    const AnimationClip* clip = ClipOf(l, state);
    if (!clip) return 1.0f;
    // The lower bound keeps divisions by the length finite for an empty clip.
    return std::max(clip->GetLength(), 1e-4f);
}

// A state speed of 2 with a parameter of 0.5 gives 1, and a negative parameter reverses the state.
// A missing parameter counts as 1.
float Animator::SpeedOf(const AnimatorState& state) const {
    float multiplier = 1.0f;
    if (state.speedParameterActive)
        if (const Parameter* p = FindParameter(state.speedParameterHash)) multiplier = p->value;
    return state.speed * multiplier;
}

AnimatorStateInfo Animator::InfoOf(int l, const Playback& playback) const {
    AnimatorStateInfo info;
    const AnimatorState* state = StateAt(l, playback.state);
    if (!state) return info;
    const AnimationClip* clip = ClipOf(l, playback.state);
    info.fullPathHash = state->fullPathHash;
    info.shortNameHash = state->nameHash;
    info.tagHash = AnimatorHash(state->tag);
    info.length = LengthOf(l, playback.state);
    info.normalizedTime = static_cast<float>(playback.time);
    info.speed = state->speed;
    // Dividing the state's speed back out leaves the parameter's share; a speed of 0 is replaced
    // by 1 to avoid dividing by zero.
    info.speedMultiplier = state->speedParameterActive ? SpeedOf(*state) / (state->speed != 0.0f ? state->speed : 1.0f) : 1.0f;
    info.loop = clip && clip->IsLooping();
    return info;
}

// Read from the graph, not from the playback layers, so it also works before the first setup.
int Animator::GetLayerCount() const {
    const AnimatorController* graph = Graph();
    return graph ? graph->LayerCount() : 0;
}

std::string_view Animator::GetLayerName(int layer) const {
    const AnimatorController* graph = Graph();
    const AnimatorControllerLayer* l = graph ? graph->GetLayer(layer) : nullptr;
    return l ? std::string_view(l->name) : std::string_view();
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int l = 0; l < GetLayerCount(); ++l)
        if (GetLayerName(l) == name) return l;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return 0.0f;
    return layer == 0 ? 1.0f : layers[static_cast<size_t>(layer)].weight;
}

// Stored as given and clamped to 0..1 only when curves are applied. The value lasts until the next
// setup restores the controller's default.
void Animator::SetLayerWeight(int layer, float weight) {
    if (!EnsureInitialized() || layer < 0 || layer >= static_cast<int>(layers.size())) return;
    layers[static_cast<size_t>(layer)].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // The flag matters even with a valid index: after a disable the layers still hold the old
    // states.
    if (!initialized || layer < 0 || layer >= static_cast<int>(layers.size())) return {};
    return InfoOf(layer, layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, layers[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return initialized && layer >= 0 && layer < static_cast<int>(layers.size()) &&
           layers[static_cast<size_t>(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> infos;
    if (!initialized || layer < 0 || layer >= static_cast<int>(layers.size())) return infos;
    const Layer& l = layers[static_cast<size_t>(layer)];
    if (AnimationClip* clip = ClipOf(layer, l.current.state)) {
        // Outside a fade this is 0, so the clip reports weight 1. At 0.1 s of a 0.4 s fade the
        // current clip reports 0.75.
        const float fade = l.inTransition && l.fadeDuration > 0.0f ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f) : 0.0f;
        infos.push_back({clip, 1.0f - fade});
    }
    return infos;
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const {
    return static_cast<int>(GetCurrentAnimatorClipInfo(layer).size());
}

// Needs only the graph, so it can be asked before playback is set up.
bool Animator::HasState(int layer, uint32_t stateHash) const {
    const AnimatorController* graph = Graph();
    return graph && graph->FindState(layer, stateHash) >= 0;
}

}  // namespace engine
