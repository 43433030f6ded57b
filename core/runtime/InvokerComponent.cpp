/*
 * Holds back one invoker's set-up until the post-load message: Awake subscribes OnPostLoad,
 * OnDestroy withdraws the same object and method pair, and the message itself runs
 * InitialiseInvokers.
 */
#include "core/runtime/InvokerComponent.h"

#include "core/startup/InitialisationController.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<InvokerComponent> registration{"InvokerComponent", [](auto& c) {
    c.Method("Fire", &InvokerComponent::Fire).Method("FireDebug", &InvokerComponent::FireDebug);
}};
}  // namespace

void InvokerComponent::Awake() {
    InitialisationController::RegisterPostLoadMessageObject(this, &InvokerComponent::OnPostLoad);
}

void InvokerComponent::OnDestroy() {
    InitialisationController::UnregisterPostLoadMessageObject(this, &InvokerComponent::OnPostLoad);
}

void InvokerComponent::OnPostLoad() { invoker.InitialiseInvokers(); }

}  // namespace zorvik
