#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorHash.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    uint32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    uint32_t parameterHash = 0;
    float threshold = 0.0f;
};

// A move to another state of the same layer. It fires when all conditions hold and, with an exit
// time, once the source passes that normalised time (every loop when below 1). Triggers it tests
// are consumed. The duration is in seconds, or a fraction of the source's length.
struct AnimatorStateTransition {
    int destinationState = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool hasFixedDuration = true;
    float duration = 0.0f;
    float offset = 0.0f;  // normalised start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorStateTransition& When(AnimatorConditionMode mode, std::string_view parameter, float threshold = 0.0f) {
        conditions.push_back({mode, AnimatorHash(parameter), threshold});
        return *this;
    }
    AnimatorStateTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorStateTransition& Duration(float value, bool fixed = true) {
        duration = value;
        hasFixedDuration = fixed;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    uint32_t nameHash = 0;
    uint32_t fullPathHash = 0;
    std::string tag;
    Ref<AnimationClip> motion;
    float speed = 1.0f;
    // A float parameter the speed is multiplied by ("Speed" at -1 plays backwards from the end).
    uint32_t speedParameterHash = 0;
    bool speedParameterActive = false;
    std::deque<AnimatorStateTransition> transitions;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    // Per behaviour: how an animator makes its own copy; empty for a behaviour every animator shares.
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)>> behaviourCopiers;

    void SetSpeedParameter(std::string_view parameter) {
        speedParameterHash = AnimatorHash(parameter);
        speedParameterActive = true;
    }
    template <class T, class... Args>
    T* AddStateMachineBehaviour(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = behaviour.get();
        behaviours.push_back(std::move(behaviour));
        if constexpr (std::is_copy_constructible_v<T>)
            behaviourCopiers.emplace_back([](const StateMachineBehaviour& source) -> std::unique_ptr<StateMachineBehaviour> {
                return std::make_unique<T>(static_cast<const T&>(source));
            });
        else
            behaviourCopiers.emplace_back();
        return raw;
    }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<std::unique_ptr<AnimatorState>> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;
};

// A state-machine asset: layers of states playing clips, parameters, and transitions between the
// states. Content builders make one with Create and fill it in; the engine owns it.
class AnimatorController final : public RuntimeAnimatorController {
public:
    static AnimatorController* Create(std::string name);
    explicit AnimatorController(std::string name = "") : RuntimeAnimatorController(std::move(name)) {}

    const AnimatorController* Graph() const override { return this; }
    AnimationClip* ClipFor(const AnimatorState& state) const override;

    // Building. Names that are not found are logged and give null.
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    // The first state of a layer is its default; a controller without layers gets "Base Layer".
    AnimatorState* AddState(int layer, std::string name, AnimationClip* clip = nullptr);
    AnimatorState* AddState(std::string name, AnimationClip* clip = nullptr) { return AddState(0, std::move(name), clip); }
    bool SetDefaultState(int layer, std::string_view state);
    void AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0.0f);
    AnimatorStateTransition* AddTransition(int layer, std::string_view from, std::string_view to);
    AnimatorStateTransition* AddAnyStateTransition(int layer, std::string_view to);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    const AnimatorControllerLayer* GetLayer(int layer) const;
    AnimatorState* GetState(int layer, std::string_view name) const;
    // A state of the layer by its short or full-path hash; -1 when none.
    int FindState(int layer, uint32_t hash) const;
    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters; }

private:
    std::vector<std::unique_ptr<AnimatorControllerLayer>> layers;
    std::vector<AnimatorControllerParameter> parameters;
};

}  // namespace engine
