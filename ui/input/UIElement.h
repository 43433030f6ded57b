#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/input/UIElementInputData.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace zorvik {

// Makes a scene object a UI control: its interaction state, the clips of each state change (queued
// and played in the router's next step), and the input messages to the other components of its
// object ("OnInputDown", "OnInputUp" ...).
class UIElement : public engine::Behaviour {
public:
    enum class UIElementState : int32_t { Disabled = 0, Normal = 1, Hover = 2, Active = 3 };

    // The clips of one one-step state change; clip i plays on animation layer i.
    struct UIElementTransition {
        UIElementState fromState = UIElementState::Normal;
        UIElementState toState = UIElementState::Normal;
        std::vector<engine::Ref<engine::AnimationClip>> animations;
        bool inspectorFoldout = false;

        UIElementTransition() = default;
        UIElementTransition(UIElementState from, UIElementState to, std::vector<engine::Ref<engine::AnimationClip>> clips)
            : fromState(from), toState(to), animations(std::move(clips)) {}
    };

    struct TransitionRequest {
        UIElementState stateFrom = UIElementState::Normal;
        UIElementState stateTo = UIElementState::Normal;
        bool instantTransition = false;
    };

    // Input, called by the router with its shared sample.
    void InputDown(UIElementInputData* input);
    void InputUp(UIElementInputData* input);
    void InputCancel(UIElementInputData* input);
    void InputHoverBegin(UIElementInputData* input);
    void InputHoverBegin(UIElement* child);
    void InputHoverEnd(UIElementInputData* input = nullptr);
    void InputMoved(UIElementInputData* input);
    void InputStationary(UIElementInputData* input);
    void InputTapped(UIElementInputData* input);

    void Enable() { Enable(false); }
    void Enable(bool instantTransition);
    void Disable() { Disable(false); }
    void Disable(bool instantTransition);
    void Disable(int32_t disabledUILayer, bool instantTransition);
    void IgnoreInput(InputData* input);
    void IgnoreInput();
    void RecieveInput();
    void ChangeState(UIElementState newState) { ChangeState(newState, hasInstantTransitions); }
    void ChangeState(UIElementState newState, bool instantTransition);
    static void UpdateUIElements();

    UIElementState State() const { return state; }
    const UIElementInputData& LastUIElementInputData() const { return lastUIElementInputData; }
    // Moves the object to the disabled layer (a delayed call once the disable clips have played).
    void SetDisabledLayer();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Scene data.
    bool blockInput = true;
    bool activateChildrenWhileActive = false;
    bool debugState = false;
    bool ignorePhysicsBuffer = false;
    engine::Ref<engine::Animator> animatorComponent;
    bool hasInstantTransitions = false;
    bool suspendTransitions = true;
    float ActivationDistance = 0.0f;
    std::vector<UIElementTransition> transitions;
    bool startDisabled = false;

    // Called after every state change.
    engine::Event<UIElement*> onStateChanged;

private:
    void Receive(UIElementInputData* input, UIElementState newState, const char* message);
    void SendInput(const char* message, UIElementInputData* input);
    void Apply();
    float TriggerTransition(UIElementState from, UIElementState to, bool instant);
    float Play(const UIElementTransition& entry, bool instant) const;

    UIElementInputData lastUIElementInputData;
    UIElementState state = UIElementState::Normal;
    int32_t originalUILayer = 0;
    std::vector<engine::Ref<engine::AnimationClip>> currentStateAnimation;
    TransitionRequest pendingTransition;
    bool hasPendingTransition = false;
    int32_t uiDisbabledLayer = 0;
};

}  // namespace zorvik
