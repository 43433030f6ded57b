/*
 * Turns input calls from the router into state changes, messages and animator playback for one
 * control. An input method stores the sample, calls ChangeState and then sends its message to the
 * object. ChangeState sets the new state at once but only queues the clips: it merges changes into
 * one pending request and puts the element on a shared list. UpdateUIElements later empties that
 * list, and Apply plays the request one state step at a time. Disabling goes through
 * UIElementManager, which picks the layer and calls back into Disable with it.
 */
#include "ui/input/UIElement.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIElementManager.h"

namespace zorvik {

namespace {
using State = UIElement::UIElementState;

// Elements with a queued state change, applied once per frame by the router.
std::vector<engine::Ref<UIElement>>& ElementsToUpdate() {
    // Built on the first call; 100 is a starting capacity, not a limit.
    static std::vector<engine::Ref<UIElement>> elementsToUpdate = [] {
        std::vector<engine::Ref<UIElement>> list;
        list.reserve(100);
        return list;
    }();
    return elementsToUpdate;
}

const engine::Statics::Registration reset{"UIElement", [] { ElementsToUpdate().clear(); }};

const engine::EnumRegistration<State> stateNames{
    "UIElement.UIElementState",
    {{"Disabled", State::Disabled}, {"Normal", State::Normal}, {"Hover", State::Hover}, {"Active", State::Active}}};

// Apply passes the name SetDisabledLayer to Invoke as a string, so a rename has to change both.
// The casts pick one overload each, since Enable and Disable are overloaded.
const engine::ClassRegistration<UIElement> registration{"UIElement", [](auto& c) {
    c.Method("SetDisabledLayer", &UIElement::SetDisabledLayer)
        .Method("Enable", static_cast<void (UIElement::*)()>(&UIElement::Enable))
        .Method("Enable", static_cast<void (UIElement::*)(bool)>(&UIElement::Enable))
        .Method("Disable", static_cast<void (UIElement::*)()>(&UIElement::Disable))
        .Method("Disable", static_cast<void (UIElement::*)(bool)>(&UIElement::Disable));
}};
}  // namespace

void UIElement::Awake() {
    if (!GetComponent<engine::Collider>()) engine::Log::Warning("No collider on UIElement!");
    if (!animatorComponent) animatorComponent = GetComponent<engine::Animator>();
}

void UIElement::Start() {
    // A change still queued from before Start wins over startDisabled.
    if (startDisabled && !hasPendingTransition) Disable(false);
    // Until this point TriggerTransition treats a change as instant, so states applied during
    // setup snap to their end pose.
    suspendTransitions = false;
}

// TriggerTransition records currentStateAnimation even when Play finds the animator inactive,
// which lets a state change on a hidden object catch up here.
void UIElement::OnEnable() {
    engine::Animator* animator = animatorComponent.Get();
    if (currentStateAnimation.empty() || !animator) return;
    // Show the end pose of the current state, also when it changed while the object was hidden.
    for (size_t k = 0; k < currentStateAnimation.size(); ++k)
        if (const engine::AnimationClip* clip = currentStateAnimation[k].Get())
            animator->Play(clip->GetName(), static_cast<int>(k), 1.0f);
    animator->Update(0.0f);
}

void UIElement::SendInput(const char* message, UIElementInputData* input) {
    GetGameObject()->SendMessage(message, engine::Value::Of(input));
}

void UIElement::Receive(UIElementInputData* input, UIElementState newState, const char* message) {
    // Stored before ChangeState, so onStateChanged listeners already see this sample. The router
    // also matches later samples to the element by the stored id.
    if (input) lastUIElementInputData.Initialise(*input);
    ChangeState(newState, hasInstantTransitions);
    // A receiver may destroy this element (a close button's popup): read what is needed first.
    const bool blocks = blockInput;
    SendInput(message, input);
    if (input && blocks) input->processed = true;
}

void UIElement::InputDown(UIElementInputData* input) {
    const bool blocks = blockInput;
    Receive(input, UIElementState::Active, "OnInputDown");
    // A non-blocking element passes the sample on, whatever its receivers did.
    if (input) input->processed = blocks;
}

void UIElement::InputUp(UIElementInputData* input) { Receive(input, UIElementState::Hover, "OnInputUp"); }
void UIElement::InputCancel(UIElementInputData* input) { Receive(input, UIElementState::Normal, "OnInputCanceled"); }
void UIElement::InputHoverBegin(UIElementInputData* input) { Receive(input, UIElementState::Hover, "OnInputHoverBegin"); }

void UIElement::InputHoverBegin(UIElement* child) {
    lastUIElementInputData.valid = false;
    ChangeState(UIElementState::Hover, hasInstantTransitions);
    GetGameObject()->SendMessage("OnInputHoverBegin", engine::Value(static_cast<const engine::Object*>(child)));
}

void UIElement::InputHoverEnd(UIElementInputData* input) {
    // Only the flag is cleared: the id stays, so the router can still match the touch if the
    // finger comes back.
    lastUIElementInputData.valid = false;
    ChangeState(UIElementState::Normal, hasInstantTransitions);
    if (input) SendInput("OnInputHoverEnd", input);
    else GetGameObject()->SendMessage("OnInputHoverEnd");
}

// Passing the current state makes ChangeState return before it queues or raises anything, so just
// the message goes out.
void UIElement::InputMoved(UIElementInputData* input) { Receive(input, state, "OnInputMoved"); }
void UIElement::InputStationary(UIElementInputData* input) { Receive(input, state, "OnInputStationary"); }
void UIElement::InputTapped(UIElementInputData* input) { Receive(input, state, "OnInputTapped"); }

void UIElement::Enable(bool instantTransition) {
    if (state != UIElementState::Disabled) {
        if (debugState) engine::Log::Warning("Enabling already enabled UIElement " + GetGameObject()->GetName() + ".");
        return;
    }
    // The layer goes back at once, before the enable clips play. ChangeState then cancels a
    // SetDisabledLayer call still waiting from the disable.
    GetGameObject()->SetLayer(originalUILayer);
    ChangeState(UIElementState::Normal, instantTransition);
}

void UIElement::Disable(bool instantTransition) {
    if (state == UIElementState::Disabled) {
        if (debugState) engine::Log::Warning("Disabling already disabled UIElement " + GetGameObject()->GetName() + ".");
        return;
    }
    // The router drops the element from its lists, then calls the overload below with the layer to
    // use.
    UIElementManager::DisableUIElement(this, instantTransition);
}

void UIElement::Disable(int32_t disabledUILayer, bool instantTransition) {
    if (state == UIElementState::Disabled) {
        if (debugState) engine::Log::Warning("Disabling already disabled UIElement " + GetGameObject()->GetName() + ".");
        return;
    }
    // The Disabled check above keeps a repeated call from storing the disabled layer as the
    // original one.
    originalUILayer = GetGameObject()->GetLayer();
    uiDisbabledLayer = disabledUILayer;
    ChangeState(UIElementState::Disabled, instantTransition);
    // This second pass through the router finds the state already Disabled and stops after
    // clearing its lists, which ends the mutual calls.
    UIElementManager::DisableUIElement(this, instantTransition);
}

void UIElement::IgnoreInput(InputData* input) { UIElementManager::IgnoreUIElement(this, input); }

void UIElement::IgnoreInput() {
    if (state == UIElementState::Disabled) {
        if (debugState)
            engine::Log::Warning("Ignoring Input already disabled UIElement " + GetGameObject()->GetName() + ".");
        return;
    }
    // With the collider off, rays pass to what lies behind. The router calls RecieveInput once no
    // samples are left.
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (debugState) engine::Log::Warning("Ignoring Input UIElement " + GetGameObject()->GetName() + ".");
    ChangeState(UIElementState::Normal, hasInstantTransitions);
}

void UIElement::RecieveInput() {
    if (state == UIElementState::Disabled) return;
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void UIElement::ChangeState(UIElementState newState, bool instantTransition) {
    // Drops a delayed SetDisabledLayer, which would otherwise move a re-enabled element to the
    // disabled layer.
    CancelInvoke();
    if (newState == state) return;
    if (debugState)
        engine::Log::Info(GetClassName() + " " + GetGameObject()->GetName() + " state Changed to " + engine::EnumDB::Name(newState));
    // Only the target is replaced, the start stays. Hover to Active to Hover within one step
    // becomes Hover to Hover, and Apply plays nothing.
    if (hasPendingTransition) {
        pendingTransition.stateTo = newState;
        pendingTransition.instantTransition = instantTransition;
    } else {
        pendingTransition = {state, newState, instantTransition};
        hasPendingTransition = true;
    }
    std::vector<engine::Ref<UIElement>>& queue = ElementsToUpdate();
    if (std::find(queue.begin(), queue.end(), engine::Ref<UIElement>(this)) == queue.end()) queue.emplace_back(this);
    // State() reports the new value from here on, while the clips wait for Apply.
    state = newState;
    onStateChanged.Raise(this);
}

void UIElement::UpdateUIElements() {
    // Applying never queues, but the list is taken first so a receiver cannot change it under us.
    static std::vector<engine::Ref<UIElement>> applying;
    applying.swap(ElementsToUpdate());
    for (const engine::Ref<UIElement>& element : applying)
        if (element) element->Apply();
    applying.clear();
}

void UIElement::Apply() {
    if (!hasPendingTransition) return;
    const TransitionRequest request = pendingTransition;
    hasPendingTransition = false;
    float time = 0.0f;
    // Walks neighbouring states, as transitions hold one-step changes: Active (3) to Disabled (0)
    // runs 3 to 2, 2 to 1, 1 to 0. Only the last step's length stays in time.
    for (UIElementState s = request.stateFrom; s != request.stateTo;) {
        const UIElementState next = static_cast<UIElementState>(static_cast<int32_t>(s) + (request.stateTo < request.stateFrom ? -1 : 1));
        time = TriggerTransition(s, next, request.instantTransition);
        s = next;
    }
    // Reached with no steps played if the element was enabled and disabled again before Apply.
    // Enable has restored the layer by then, so it must still be moved.
    if (request.stateTo != UIElementState::Disabled) return;
    if (request.instantTransition) SetDisabledLayer();
    else Invoke("SetDisabledLayer", time);
}

void UIElement::SetDisabledLayer() { GetGameObject()->SetLayer(uiDisbabledLayer); }

// Plays all matching entries; the last one decides the returned time. With no match it returns 0
// and currentStateAnimation keeps its clips.
float UIElement::TriggerTransition(UIElementState from, UIElementState to, bool instant) {
    instant = instant || suspendTransitions;
    float time = 0.0f;
    for (const UIElementTransition& entry : transitions) {
        if (entry.fromState != from || entry.toState != to) continue;
        if (debugState)
            engine::Log::Info(GetClassName() + ".TriggerTransition(): Transitioning from state: " + engine::EnumDB::Name(from) +
                              " to state " + engine::EnumDB::Name(to) + ".");
        currentStateAnimation = entry.animations;
        time = Play(entry, instant);
    }
    return time;
}

float UIElement::Play(const UIElementTransition& entry, bool instant) const {
    engine::Animator* animator = animatorComponent.Get();
    // Returning 0 lets a queued disable move the layer without waiting for clips that do not play.
    if (!animator || !animator->IsActiveAndEnabled() || entry.animations.empty()) return 0.0f;
    float length = 0.0f;
    for (size_t k = 0; k < entry.animations.size(); ++k) {
        const engine::AnimationClip* clip = entry.animations[k].Get();
        if (!clip) continue;
        animator->Play(clip->GetName(), static_cast<int>(k), instant ? 1.0f : 0.0f);
        // Layers run side by side, so the longest clip counts: 0.2 and 0.5 seconds give 0.5.
        length = std::max(length, clip->GetLength());
    }
    if (!instant) return length;
    // Evaluates the end pose now instead of at the animator's next update.
    animator->Update(0.0f);
    return 0.0f;
}

}  // namespace zorvik
