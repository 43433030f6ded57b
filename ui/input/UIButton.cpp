/*
 * Turns input messages, a key or an input axis into Invoker events, mostly with a sound. Messages
 * pass through Ignores or an enabled check before an event fires, while keys and axes are polled
 * once a frame by a task that OnEnable starts. The pressed look is separate from the events: it
 * swaps between two property blocks that Awake fills. Start finds the element and the menu
 * manager, so code that can run earlier checks them for null.
 */
#include "ui/input/UIButton.h"

#include "core/runtime/LayerManager.h"
#include "core/startup/InitialisationController.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementInputData.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
constexpr const char* kPress = "_Press";
constexpr const char* kPressedOffset = "_PressedOffset";
constexpr const char* kPressedOffsetX = "_PressedOffsetX";
constexpr const char* kPressedOffsetY = "_PressedOffsetY";
constexpr const char* kDropShadowOffset = "_DropShadowOffset";

// Both OnInputHoverBegin overloads go in under one name; the casts are needed because the bare
// name is ambiguous.
const engine::ClassRegistration<UIButton> registration{"UIButton", [](auto& c) {
    c.Method("OnInputDown", &UIButton::OnInputDown)
        .Method("OnInputUp", &UIButton::OnInputUp)
        .Method("OnInputCanceled", &UIButton::OnInputCanceled)
        .Method("OnInputHoverBegin", static_cast<void (UIButton::*)(UIElementInputData*)>(&UIButton::OnInputHoverBegin))
        .Method("OnInputHoverBegin", static_cast<void (UIButton::*)(UIElement*)>(&UIButton::OnInputHoverBegin))
        .Method("OnInputHoverEnd", &UIButton::OnInputHoverEnd)
        .Method("OnInputMoved", &UIButton::OnInputMoved)
        .Method("OnInputStationary", &UIButton::OnInputStationary)
        .Method("OnInputTapped", &UIButton::OnInputTapped)
        .Method("OnInputDownInternal", &UIButton::OnInputDownInternal)
        .Method("OnInputUpInternal", &UIButton::OnInputUpInternal)
        .Method("InitialisePressedRenderers", &UIButton::InitialisePressedRenderers)
        .Method("OnPostLoad", &UIButton::OnPostLoad);
}};
}  // namespace

UIButton::UIButton() = default;

// The blocks are filled before the default one is applied, so the first look already carries the
// offset. The override goes into both blocks, while _Press is set only in the pressed one.
void UIButton::Awake() {
    pressedPropertyBlock.SetFloat(kPress, 1.0f);
    if (pressedOffsetOverride) {
        const engine::Vector4 offset(pressedOffset.x, pressedOffset.y, pressedOffset.z, 0.0f);
        for (engine::MaterialPropertyBlock* block : {&pressedPropertyBlock, &defaultPropertyBlock}) {
            block->SetVector(kPressedOffset, offset);
            block->SetVector(kDropShadowOffset, offset);
            block->SetFloat(kPressedOffsetX, offset.x);
            block->SetFloat(kPressedOffsetY, offset.y);
        }
    }
    InitialisePressedRenderers(false);
    SetPressedMaterials(false);
}

// The post-load registration made here is undone in OnDestroy with the same object and method.
void UIButton::Start() {
    uiElement = GetComponent<UIElement>();
    InitialisationController::RegisterPostLoadMessageObject(this, &UIButton::OnPostLoad);
    uiMenuManager = UIMenuManager::GetInstance();
}

void UIButton::OnDestroy() { InitialisationController::UnregisterPostLoadMessageObject(this, &UIButton::OnPostLoad); }

void UIButton::OnPostLoad() {
    // A new Invoker field must be added to this list, or its invokers are not initialised here.
    for (Invoker* invoker : {&onTappedEvent, &onDownEvent, &onUpEvent, &onCanceledEvent, &onStationaryEvent, &onMovedEvent,
                             &onHoverBeginEvent, &onHoverEndEvent})
        invoker->InitialiseInvokers();
}

// The two key flags are read here, so switching one on while neither was set takes effect only at
// the next enable. Old tasks are stopped first; otherwise a second enable could leave two polling
// loops, each firing the same key press.
void UIButton::OnEnable() {
    if (!enableKeyAxes && !enableKeyCode) return;
    StopAllTasks();
    enabledFrame = static_cast<int32_t>(engine::Time::FrameCount());
    StartTask(UpdateButton());
}

// Without reset, a list that already has entries, such as one set in the scene, is kept. With
// reset it is rebuilt from the renderers of this object and its children.
void UIButton::InitialisePressedRenderers(bool reset) {
    if (!reset && !Renderers.empty()) return;
    Renderers.clear();
    for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) Renderers.emplace_back(renderer);
}

void UIButton::SetPressedMaterials(bool pressed) {
    if (!pressedMaterialEnabled) return;
    // Entries whose renderer is gone are skipped.
    for (const engine::Ref<engine::Renderer>& renderer : Renderers)
        if (renderer) renderer->SetPropertyBlock(pressed ? pressedPropertyBlock : defaultPropertyBlock);
}

void UIButton::FireEvent(Invoker& invoker) {
    if (!debugEvents) {
        invoker.Fire();
        return;
    }
    engine::Log::Info(GetClassName() + " " + GetGameObject()->GetName() + " fired " + invoker.name + ".");
    invoker.Fire(true);
}

// The event fires before the sound is requested, so its handlers run first.
void UIButton::Fire(Invoker& invoker, engine::AudioClip* sound) {
    FireEvent(invoker);
    UIMenuManager::PlayUISound(sound);
}

// True for a disabled button, and for soak-mode touches when disableForSoak is set. A null input
// can't be told to be a soak touch, so it passes if the button is enabled.
bool UIButton::Ignores(const UIElementInputData* input) const {
    if (!IsEnabled()) return true;
    return disableForSoak && input && input->type == InputData::InputDataType::SoakModeTouch;
}

void UIButton::OnInputDown(UIElementInputData* input) {
    if (Ignores(input)) return;
    // The position is stored before the event fires; OnInputMoved measures the drag from it.
    if (input) firstTouchPosition = input->position;
    Fire(onDownEvent, onDownSound.Get());
    SetPressedMaterials(true);
}

void UIButton::OnInputUp(UIElementInputData* input) {
    if (Ignores(input)) return;
    Fire(onUpEvent, onUpSound.Get());
    SetPressedMaterials(false);
}

// Unlike an up, a cancel plays no sound.
void UIButton::OnInputCanceled(UIElementInputData* input) {
    if (Ignores(input)) return;
    FireEvent(onCanceledEvent);
    SetPressedMaterials(false);
}

void UIButton::OnInputHoverBegin(UIElementInputData* input) {
    if (!Ignores(input)) Fire(onHoverBeginEvent, onHoverSound.Get());
}

// This overload gets an element and not a sample, so there is no soak test, and it plays no sound.
void UIButton::OnInputHoverBegin(UIElement* /*child*/) {
    if (IsEnabled()) FireEvent(onHoverBeginEvent);
}

void UIButton::OnInputHoverEnd() {
    if (IsEnabled()) FireEvent(onHoverEndEvent);
}

// The moved event fires before the distance check, so it also fires for the sample that gives the
// touch up. At the default threshold of 10, a distance of exactly 10 stays with the button and
// 10.5 hands it over.
void UIButton::OnInputMoved(UIElementInputData* input) {
    if (Ignores(input)) return;
    FireEvent(onMovedEvent);
    if (!ignoreInputOnMove || !input || !uiElement) return;
    if (engine::Vector3::Distance(firstTouchPosition, input->position) <= ignoreInputOnMoveMovementThreshold) return;
    // A drag that began on the button goes on with whatever lies behind it.
    uiElement->IgnoreInput(input);
    SetPressedMaterials(false);
}

void UIButton::OnInputStationary(UIElementInputData* input) {
    if (!Ignores(input)) FireEvent(onStationaryEvent);
}

void UIButton::OnInputTapped(UIElementInputData* input) {
    if (!Ignores(input)) Fire(onTappedEvent, onTappedSound.Get());
}

// The internal pair fires event and sound without asking Ignores and leaves the pressed look
// alone, so it works on a disabled button too.
void UIButton::OnInputDownInternal() { Fire(onDownEvent, onDownSound.Get()); }

void UIButton::OnInputUpInternal() { Fire(onUpEvent, onUpSound.Get()); }

// Loops without an end of its own, polling once per frame; OnEnable stops the earlier loop before
// starting another.
engine::Task UIButton::UpdateButton() {
    while (true) {
        RunKeys();
        co_await engine::NextFrame{};
    }
}

void UIButton::RunKeys() {
    // The key that enabled this button (by opening its menu) must not also press it.
    if (engine::Time::FrameCount() == enabledFrame) return;
    // The task can start before Start has found the menu manager, so a null one just skips the
    // frame.
    if (!uiMenuManager || uiMenuManager->DontDetectInputBecauseOfTransition()) return;
    // While a popup is showing, the key works only for buttons on the popup layer, so a button
    // underneath doesn't answer it.
    if (enableKeyCode && (GetGameObject()->GetLayer() == LayerManager::uiPopupLayer || !UIPopupMananger::IsShowingPopup())) {
        if (engine::Input::GetKeyDown(keyCode)) Fire(onDownEvent, onDownSound.Get());
        if (engine::Input::GetKeyUp(keyCode)) Fire(onUpEvent, onUpSound.Get());
    }
    if (enableKeyAxes) {
        // The axis gives a level and not an edge, so accessWasOn remembers that it was on and
        // yields one up event afterwards. Readings of 0.4, 0.7 and 0 in successive frames fire
        // down, down and up.
        if (engine::Input::GetAxis(accessName) > 0.0f) {
            accessWasOn = true;
            Fire(onDownEvent, onDownSound.Get());
        } else if (accessWasOn) {
            accessWasOn = false;
            Fire(onUpEvent, onUpSound.Get());
        }
    }
}

}  // namespace zorvik
