#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class AnimatorController;
class StateMachineBehaviour;
struct AnimatorState;
struct AnimatorStateTransition;

// The state-machine component. It runs a controller's layers every frame at the animation point
// (after Update and the task pass, before LateUpdate) on game or unscaled time while live, and on
// demand through Update(dt). State entry, per-state behaviours, clip events and curves all happen
// inside the update, also for a step of 0.
//
// Play and the cross-fades are requests: the next update carries them out. A state plays its clip's
// length per cycle; a state without a clip counts as one second long.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
class Animator : public Behaviour {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    // A copy takes the settings and the controller; it starts its own playback.
    Animator(const Animator& other);

    static uint32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Assigning (re)initialises a live animator at the controller's default states.
    void SetController(RuntimeAnimatorController* controller);
    RuntimeAnimatorController* GetController() const { return controller.Get(); }
    bool HasController() const;
    bool IsInitialized() const { return initialized; }
    // Back to the default states and parameter values, curve targets found again.
    void Rebind();

    // Layer -1 looks the state up in every layer. normalizedTime 0 starts the state, 1 jumps to its
    // end; kKeepTime keeps a state that is already playing where it is and starts any other at 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(uint32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Fades over a fraction of the current state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTimeOffset = kKeepTime);
    void CrossFade(uint32_t stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = kKeepTime);
    // Fades over seconds; the offset is in seconds into the destination.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(uint32_t stateHash, float seconds, int layer = -1, float fixedTimeOffset = 0.0f);

    // Advances now by dt seconds (times speed). It hides the component's per-frame Update on
    // purpose: the engine advances animators itself (UpdateAll), and a call without a step would do
    // nothing.
    void Update(float dt);

    void SetFloat(std::string_view name, float value) { SetFloat(AnimatorHash(name), value); }
    void SetFloat(uint32_t hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(AnimatorHash(name)); }
    float GetFloat(uint32_t hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(AnimatorHash(name), value); }
    void SetInteger(uint32_t hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(AnimatorHash(name)); }
    int GetInteger(uint32_t hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value); }
    void SetBool(uint32_t hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(AnimatorHash(name)); }
    bool GetBool(uint32_t hash) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
    void SetTrigger(uint32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
    void ResetTrigger(uint32_t hash);
    bool HasParameter(uint32_t hash) const;

    int GetLayerCount() const;
    std::string_view GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the layer's fade; an empty record when none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    int GetCurrentAnimatorClipInfoCount(int layer) const;
    bool HasState(int layer, uint32_t stateHash) const;
    // The behaviours this animator runs for a state of a layer (its own copies, or the shared ones);
    // empty before the animator is bound or when there is no such state.
    std::vector<StateMachineBehaviour*> GetStateBehaviours(int layer, uint32_t stateHash) const;

    // Machine playback speed; 0 holds the current frame, negative plays backwards.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Disabling or deactivating returns to the default states unless this is set.
    bool keepAnimatorStateOnDisable = false;
    // Accepted and kept; they change nothing here.
    bool applyRootMotion = false;
    bool stabilizeFeet = false;
    bool logWarnings = true;
    bool mirror = false;

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: advances every live animator by the frame's delta.
    static void UpdateAll();

private:
    struct Playback {
        int state = -1;
        double time = 0.0;  // normalised
        bool firstStep = true;
        bool entered = false;  // entered during the running update
    };
    struct Request {
        bool pending = false;
        int state = -1;
        float time = kKeepTime;
        float fade = 0.0f;
        bool fadeNormalized = false;
        bool offsetSeconds = false;
    };
    struct Layer {
        Playback current;
        Playback next;
        bool inTransition = false;
        bool needsEnter = false;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
        float weight = 1.0f;
        Request request;
    };
    struct Parameter {
        uint32_t hash = 0;
        int type = 0;
        float value = 0.0f;  // ints and bools are kept as whole numbers
    };
    struct BoundClip {
        ObjectId clip = 0;
        std::vector<BoundCurve> curves;
    };

    bool EnsureInitialized();
    void Initialize();
    void Queue(uint32_t hash, int layer, float time, float fade, bool fadeNormalized, bool offsetSeconds);
    const AnimatorController* Graph() const;
    const AnimatorState* StateAt(int layer, int state) const;
    AnimationClip* ClipOf(int layer, int state) const;
    float LengthOf(int layer, int state) const;
    float SpeedOf(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;
    Parameter* FindParameter(uint32_t hash, int type, const char* action);
    const Parameter* FindParameter(uint32_t hash) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    bool Enter(int layer, Playback& playback);
    bool UpdateLayer(int layer, float dt);
    bool ApplyRequest(int layer);
    bool CheckTransitions(int layer, double from, double to);
    bool StartFade(int layer, int state, double time, float seconds);
    bool FinishFade(int layer);
    void Advance(int layer, Playback& playback, float dt, double& from) const;
    double ImplicitStart(int layer, int state) const;
    bool ExitReached(int layer, const AnimatorStateTransition& t, double from, double to) const;
    bool Callbacks(int layer, const Playback& playback, int kind);
    void ApplyCurves(int layer);
    const std::vector<BoundCurve>& BindingsFor(const AnimationClip& clip);
    // False once a callback destroyed this animator or rebuilt its playback.
    bool StillRunning(ObjectId self, uint64_t version) const;

    void BindBehaviours(const AnimatorController& graph);
    StateMachineBehaviour* BehaviourAt(int layer, int state, size_t index,
                                       std::shared_ptr<StateMachineBehaviour>& hold) const;

    Ref<RuntimeAnimatorController> controller;
    // This animator's own behaviour copies, [layer][state][index]; null where the asset's is shared.
    // Held shared so that a callback that rebinds does not free the behaviour it runs in.
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> ownBehaviours;
    ObjectId ownBehavioursGraph = 0;
    bool initialized = false;
    bool registered = false;
    bool updating = false;
    uint64_t playbackVersion = 0;
    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
    std::vector<BoundClip> bindings;
};
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace engine
