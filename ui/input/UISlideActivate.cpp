/*
 * Turns the per-frame movement of a held touch into progress along a set direction and fires the
 * activate event when that progress passes a threshold. OnInputDown starts a touch with no
 * progress, OnInputMoved adds or takes away, and Activate lets the event through once per touch
 * unless repeats are allowed. Update is a separate path for a key or axis, which fires the event
 * without touching the progress or the once-per-touch flag.
 */
#include "ui/input/UISlideActivate.h"

#include "core/startup/InitialisationController.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIElementInputData.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UISlideActivate> registration{"UISlideActivate", [](auto& c) {
    c.Method("OnInputDown", &UISlideActivate::OnInputDown)
        .Method("OnInputCanceled", &UISlideActivate::OnInputCanceled)
        .Method("OnInputMoved", &UISlideActivate::OnInputMoved)
        .Method("OnInputStationary", &UISlideActivate::OnInputStationary)
        .Method("OnInputUp", &UISlideActivate::OnInputUp)
        .Method("OnInputTapped", &UISlideActivate::OnInputTapped)
        .Method("OnInputHoverBegin", &UISlideActivate::OnInputHoverBegin)
        .Method("OnInputHoverEnd", &UISlideActivate::OnInputHoverEnd)
        .Method("Activate", &UISlideActivate::Activate)
        .Method("OnPostLoad", &UISlideActivate::OnPostLoad);
}};
}  // namespace

void UISlideActivate::Start() {
    InitialisationController::RegisterPostLoadMessageObject(this, &UISlideActivate::OnPostLoad);
    uiMenuManager = UIMenuManager::GetInstance();
    activateDirection = activateDirection.Normalized();
}

void UISlideActivate::OnDestroy() {
    // Pairs with the registration in Start, so post-load is not sent to a destroyed object.
    InitialisationController::UnregisterPostLoadMessageObject(this, &UISlideActivate::OnPostLoad);
}

void UISlideActivate::OnPostLoad() {
    for (Invoker* invoker : {&onActivateEvent, &onCanceledEvent, &onStationaryEvent, &onMovedEvent})
        invoker->InitialiseInvokers();
}

void UISlideActivate::FireEvent(Invoker& invoker) {
    if (!debugEvents) {
        invoker.Fire();
        return;
    }
    engine::Log::Info(GetClassName() + " " + GetGameObject()->GetName() + " fired " + invoker.name + ".");
    invoker.Fire(true);
}

void UISlideActivate::OnInputDown(UIElementInputData* /*input*/) {
    if (!IsEnabled()) return;
    // Progress and the fired flag belong to one touch; without this reset a second slide would
    // start part-way or be refused.
    accumulator = 0.0f;
    fired = false;
}

void UISlideActivate::OnInputCanceled(UIElementInputData* /*input*/) {
    if (IsEnabled()) FireEvent(onCanceledEvent);
}

void UISlideActivate::OnInputStationary(UIElementInputData* /*input*/) {
    if (IsEnabled()) FireEvent(onStationaryEvent);
}

void UISlideActivate::OnInputMoved(UIElementInputData* input) {
    if (!IsEnabled() || !input) return;
    FireEvent(onMovedEvent);
    // p is the distance moved along the direction, not a cosine, so both thresholds are in the
    // units of deltaPosition. Normalising again covers a direction changed after Start.
    const float p = engine::Vector3::Dot(activateDirection.Normalized(), input->deltaPosition);
    const float m = input->deltaPosition.Magnitude();
    if (p >= directionDotThreshold) {
        // Moving (3, 4, 0) with the direction straight up gives p = 4 and m = 5, so 20 is added,
        // enough to pass a threshold of 10 in one frame.
        accumulator += p * m;
        input->processed = true;
    } else if (p <= cancelDotThreshold) {
        accumulator += p * m;
        // Sliding back undoes progress but never goes below zero, so a new forward slide has no
        // debt to repay.
        if (accumulator < 0.0f) accumulator = 0.0f;
    }
    if (accumulator > inputOnMoveMovementThreshold) {
        // Holding the value at the threshold means that, with repeats allowed, the next forward
        // movement fires again.
        accumulator = inputOnMoveMovementThreshold;
        Activate();
    }
}

void UISlideActivate::Activate() {
    if (fired && !allowMultipleActivations) return;
    fired = true;
    FireEvent(onActivateEvent);
}

void UISlideActivate::Update() {
    // Keys and axes do not come through touch routing, so the menu transition has to be checked
    // here.
    if (uiMenuManager && uiMenuManager->DontDetectInputBecauseOfTransition()) return;
    if (enableKeyCode && engine::Input::GetKeyDown(keyCode)) FireEvent(onActivateEvent);
    if (!enableKeyAxes) return;
    if (engine::Input::GetAxis(accessName) > 0.0f) {
        accessWasOn = true;
        FireEvent(onActivateEvent);
    } else if (accessWasOn) {
        accessWasOn = false;
    }
}

}  // namespace zorvik
