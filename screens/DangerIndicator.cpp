/*
 * Projects a world point from the main camera onto the UI camera and holds one shared mark there.
 * Show stamps the time and switches the object on; LateUpdate then projects the remembered point
 * again or, once the stamp is too old, switches the object off. Awake has to run first, since Show
 * does nothing without instance.
 */
#include "screens/DangerIndicator.h"

#include "core/util/CameraExtensions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

engine::Ref<DangerIndicator> DangerIndicator::instance;
float DangerIndicator::indicatorDepth = 0.0f;
float DangerIndicator::dangerTime = 0.0f;
engine::Vector3 DangerIndicator::lastWorldPosition;

namespace {
const engine::ClassRegistration<DangerIndicator> registration{"DangerIndicator"};
const engine::Statics::Registration reset{"DangerIndicator", [] {
    DangerIndicator::instance.Reset();
    DangerIndicator::indicatorDepth = 0.0f;
    DangerIndicator::dangerTime = 0.0f;
    DangerIndicator::lastWorldPosition = engine::Vector3::Zero();
}};

float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

void DangerIndicator::Show(const engine::Vector3& worldPosition) {
    DangerIndicator* indicator = instance.Get();
    if (!indicator || !CameraExtensions::WorldPointInViewport(engine::Camera::Main(), worldPosition)) return;
    SetUIPosition(worldPosition);
    dangerTime = Now();
    engine::GameObject* object = indicator->GetGameObject();
    // A mark that is already on only gets its new place and time; going further would restart the
    // animation on each call.
    if (object->ActiveSelf()) return;
    if (engine::Animator* animator = indicator->animator.Get()) animator->SetEnabled(true);
    object->SetActive(true);
    if (engine::Animator* animator = indicator->animator.Get(); animator && indicator->dangerAnimation)
        animator->Play(indicator->dangerAnimation->GetName(), -1, 0.0f);
}

void DangerIndicator::SetUIPosition(const engine::Vector3& worldPosition) {
    // Stored before the checks below, because LateUpdate projects this point again after the
    // camera has moved.
    lastWorldPosition = worldPosition;
    const DangerIndicator* indicator = instance.Get();
    const engine::Camera* main = engine::Camera::Main();
    if (!indicator || !main || !indicator->uiCamera) return;
    const engine::Camera* ui = indicator->uiCamera.Get();
    const engine::Vector3 viewport = main->WorldToViewportPoint(worldPosition);
    const engine::Vector3 point = ui->ViewportToWorldPoint(engine::Vector3(viewport.x, viewport.y, indicatorDepth));
    engine::Transform* transform = indicator->GetTransform();
    transform->SetPosition(point);
    const engine::Vector3 look = point - ui->GetTransform()->GetPosition();
    // A zero direction gives nothing to look along, so the mark then keeps its rotation.
    if (look.SqrMagnitude() > 0.0f) transform->SetRotation(engine::Quaternion::LookRotation(look));
}

void DangerIndicator::Deactivate() {
    if (animator) animator->SetEnabled(false);
    GetGameObject()->SetActive(false);
}

void DangerIndicator::Awake() {
    instance = this;
    if (!uiCamera) uiCamera = UIMenuManager::UICamera();
    // A UI camera at local z -10 gives a depth of 10.
    if (const engine::Camera* ui = uiCamera.Get()) indicatorDepth = -ui->GetTransform()->GetLocalPosition().z;
    GetGameObject()->SetActive(false);
}

void DangerIndicator::LateUpdate() {
    // In the frame of a Show call the age is 0 and the mark stays. At 60 frames a second the next
    // frame comes about 0.017 s later, past the 0.01 s limit, so one frame without a call ends it.
    if (Now() >= dangerTime + minDangerTime)
        Deactivate();
    else
        SetUIPosition(lastWorldPosition);
}

void DangerIndicator::OnDestroy() {
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
