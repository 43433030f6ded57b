/*
 * Cycles through a list of states by moving each state's object between its own layer and a
 * set-aside layer; the objects are not switched on or off. Awake sets every state aside and then
 * shows the current one, and later changes deactivate the old state before activating the new. The
 * loud path fires the states' events and plays the sound, while the quiet path, used by Awake and
 * the reset on enable, only moves layers.
 */
#include "ui/input/UIToggle.h"

#include <bit>

#include "core/runtime/InvokerComponent.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIElementInputData.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UIToggle> registration{"UIToggle", [](auto& c) {
    c.Method("OnInputUp", &UIToggle::OnInputUp)
        .Method("ChangeToggleState", &UIToggle::ChangeToggleState)
        .Method("SetToggleState", &UIToggle::SetToggleState)
        .Method("QuietlySetToggleState", &UIToggle::QuietlySetToggleState);
}};
}  // namespace

void UIToggle::ToggleState::SetLayerVariables() {
    // An empty mask is a scene error; the state then stays on layer 0.
    deactivatedLayer = deactivatedLayerMask == 0 ? 0 : std::countr_zero(deactivatedLayerMask);
    // This must be read while the object is still on its own layer; after a move it would record
    // the set-aside layer as the one to return to.
    originalLayer = toggleStateObject ? toggleStateObject->GetLayer() : 0;
    initialisedLayers = true;
}

// A state with no object logs an error and moves nothing, but the event and sound around this call
// still happen.
void UIToggle::ToggleState::MoveTo(int32_t layer) {
    if (!initialisedLayers) SetLayerVariables();
    if (!toggleStateObject) {
        engine::Log::Error("UIToggle.ToggleState " + name + " has no toggleStateObject.");
        return;
    }
    // Children move too, so the whole state appears or disappears together.
    SceneObjectExtensions::SetLayerRecursively(toggleStateObject.Get(), layer);
}

void UIToggle::ToggleState::Activate() {
    if (!initialisedLayers) SetLayerVariables();
    // The event fires before the move, so listeners run while the object is still on its previous
    // layer.
    if (onActivatedEvent) onActivatedEvent->Fire();
    MoveTo(originalLayer);
    UIMenuManager::PlayUISound(toggleStateActiveSound.Get());
}

void UIToggle::ToggleState::Deactivate() {
    if (!initialisedLayers) SetLayerVariables();
    if (onDeactivatedEvent) onDeactivatedEvent->Fire();
    MoveTo(deactivatedLayer);
}

void UIToggle::ToggleState::QuietActivate() {
    if (!initialisedLayers) SetLayerVariables();
    MoveTo(originalLayer);
}

void UIToggle::ToggleState::QuietDeactivate() {
    if (!initialisedLayers) SetLayerVariables();
    MoveTo(deactivatedLayer);
}

// Records the layers again even if they are already known, so it belongs before the first move, as
// in Awake.
void UIToggle::ToggleState::Inisitalise() {
    SetLayerVariables();
    QuietDeactivate();
}

void UIToggle::Awake() {
    if (toggleStates.empty()) return;
    for (ToggleState& state : toggleStates) state.Inisitalise();
    const int32_t count = static_cast<int32_t>(toggleStates.size());
    // Wraps any scene value into range, negatives included: with 3 states, -1 % 3 is -1, adding 3
    // gives 2, and 2 is the last state.
    currentToggleStateIndex = ((currentToggleStateIndex % count) + count) % count;
    toggleStates[static_cast<size_t>(currentToggleStateIndex)].QuietActivate();
}

void UIToggle::OnEnable() {
    if (resetOnEnable) QuietlySetToggleState(resetState);
}

void UIToggle::OnInputUp(UIElementInputData* /*input*/) {
    ChangeToggleState();
    UIMenuManager::PlayUISound(onUpSound.Get());
}

bool UIToggle::InRange(int32_t stateIndex) const {
    return stateIndex >= 0 && stateIndex < static_cast<int32_t>(toggleStates.size());
}

void UIToggle::WarnOutOfRange(int32_t stateIndex) const {
    engine::Log::Warning(GetGameObject()->GetName() + " " + GetClassName() +
                         ".SetToggleState(): state index our of range. stateIndex = " + std::to_string(stateIndex) + ".");
}

void UIToggle::ChangeToggleState() {
    if (toggleStates.empty()) {
        engine::Log::Error(GetClassName() + " " + GetGameObject()->GetName() + " has no toggle states.");
        return;
    }
    const int32_t count = static_cast<int32_t>(toggleStates.size());
    // The index is a public field, so it is checked before use; an out-of-range value just means
    // no state is deactivated.
    if (InRange(currentToggleStateIndex)) toggleStates[static_cast<size_t>(currentToggleStateIndex)].Deactivate();
    // With 3 states, index 2 steps to 3 % 3 = 0. With a single state the same one is deactivated
    // and activated again, firing both of its events.
    currentToggleStateIndex = ((currentToggleStateIndex + 1) % count + count) % count;
    toggleStates[static_cast<size_t>(currentToggleStateIndex)].Activate();
}

void UIToggle::SetToggleState(int32_t stateIndex) {
    if (!InRange(stateIndex)) {
        WarnOutOfRange(stateIndex);
        return;
    }
    // Deactivating comes first because stateIndex may already be current; the other order would
    // leave that state set aside. Listeners to the deactivate event still see the old index, and
    // listeners to the activate event see the new one.
    if (InRange(currentToggleStateIndex)) toggleStates[static_cast<size_t>(currentToggleStateIndex)].Deactivate();
    currentToggleStateIndex = stateIndex;
    toggleStates[static_cast<size_t>(stateIndex)].Activate();
}

void UIToggle::QuietlySetToggleState(int32_t stateIndex) {
    if (!InRange(stateIndex)) {
        WarnOutOfRange(stateIndex);
        return;
    }
    if (InRange(currentToggleStateIndex))
        toggleStates[static_cast<size_t>(currentToggleStateIndex)].QuietDeactivate();
    else
        engine::Log::Error("UIToggle.QuietlySetToggleState() default state is null.");
    currentToggleStateIndex = stateIndex;
    toggleStates[static_cast<size_t>(stateIndex)].QuietActivate();
}

void UIToggle::FireEvent(InvokerComponent* invoker) {
    if (!invoker) return;
    if (debugEvents)
        engine::Log::Info(GetClassName() + " " + GetGameObject()->GetName() + " fired " + invoker->GetGameObject()->GetName() +
                          ".");
    invoker->Fire();
}

}  // namespace zorvik
