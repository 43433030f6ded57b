/*
 * Turns the first pointer sample into aiming, firing, reloading and the matching animator values.
 * Update settles ground state, then jump or roll, and then takes exactly one of two paths: Aiming,
 * which finds the target and drives the trigger, or NotAiming, which lets the pose fade. Both work
 * on the shared shootingTimer, aimingWeight and reloadWait, which in turn decide when Update may
 * start a reload. AfterFrameAiming later turns the weapon parts toward the point that Aiming
 * stored.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/Shootable.h"
#include "combat/Weapon.h"
#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/CameraZoom.h"
#include "hero/Hero.h"
#include "hero/HeroActiveJump.h"
#include "hero/HeroActiveRoll.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudioController.h"
#include "hero/HeroCamera.h"
#include "screens/Crosshair.h"

namespace zorvik {

namespace {

// How far along the ray the target point lies when nothing is hit.
constexpr float kMissDistance = 55.0f;
constexpr float kLedgeDrop = 0.3f;
constexpr float kAimHeight = 0.65f;
constexpr int kWeaponLayer = static_cast<int>(HeroAnimationLayers::Weapon);
constexpr int kAimLayer = static_cast<int>(HeroAnimationLayers::AimMixer);
// Share of the reload clip's length that Aiming subtracts from the delay before a reload.
constexpr float kReloadCompletePercent = 0.55f;

uint32_t Param(HeroAnimationProperty property) { return HeroAnimationHelper::Hash(property); }

// A missing proxy gives 0, a mask that selects no layer.
uint32_t Mask(const engine::Ref<ProxyLayerMask>& proxy) { return proxy ? proxy->layerMask : 0u; }

bool IgnoredBody(const engine::RaycastHit& hit, const engine::Rigidbody* ignored) {
    return ignored && hit.rigidbody == ignored;
}

Shootable* ShootableOf(const engine::Collider* collider) {
    return collider ? collider->GetGameObject()->GetComponent<Shootable>() : nullptr;
}

// Returns the target itself once it is within one step, so the value neither overshoots nor
// oscillates. From 1.0 toward 0 with step 0.16 it gives 0.84.
float MoveTowards(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

void Hero::Update() {
    const float dt = engine::Time::DeltaTime();
    const bool grounded = Grounded();
    const float height = GetTransform()->GetPosition().y;
    engine::Animator* model = animator.Get();

    // The landing test must come before lastGroundedHeight is overwritten, since it compares the
    // new height with the old one. A kinematic hero keeps the height current but makes no landing
    // sound.
    if (grounded || isKinematic) {
        if (grounded && !isKinematic && lastGroundedHeight > height + kLedgeDrop)
            if (HeroAudioController* audio = heroAudio.Get())
                audio->OnLanded(controller ? controller->GetVelocity().y : 0.0f);
        lastGroundedHeight = height;
    }
    if (model) {
        model->SetBool(Param(HeroAnimationProperty::Grounded), grounded);
        model->SetBool(Param(HeroAnimationProperty::BelowLastGroundedHeight), lastGroundedHeight > height + kLedgeDrop);
    }
    if (DebugTarloZorvik::IsDebugBuild()) DebugKeys();
    // In the air the aim position keeps its last grounded value while airTime adds up.
    if (isKinematic || grounded) {
        airTime = 0.0f;
        if (const engine::Transform* origin = aimOrigin.Get()) lastGroundedAimPosition = origin->GetPosition();
    } else {
        airTime += dt;
    }
    if (model) model->SetFloat(Param(HeroAnimationProperty::AirTime), airTime);

    zorvik::Weapon* active = ActiveWeapon();
    const std::vector<InputData*>& samples = InputManager::inputData();
    bool fireAllowed = false;
    // Exactly two pointer samples or the second mouse button also ask for a jump. A frame that
    // takes the jump or roll branch leaves fireAllowed false, even if the try fails.
    if (canJump && (engine::Input::GetKeyDown(engine::KeyCode::W) || samples.size() == 2 || engine::Input::GetMouseButton(1))) {
        TryJump();
    } else if (canRoll && engine::Input::GetKeyDown(engine::KeyCode::S)) {
        TryRoll();
    } else {
        // A weapon in mid-reload may still fire if it has ammo; Aiming then cancels the reload.
        fireAllowed = CanShoot && active && (!active->Reloading() || active->HasAmmo());
    }

    InputData* sample = samples.empty() ? nullptr : samples.front();
    bool aiming = fireAllowed && sample && !sample->processed && active->CanAim();
    // Swipes can hold back a shot only when no shooting pose is running. While shootingTimer is
    // above zero, firing goes on regardless of the gesture flags.
    if (aiming && shootingTimer <= 0.0f) {
        const bool releaseWeapon = active->triggerType == zorvik::TriggerType::TriggerReleased;
        // A weapon that fires on release may keep aiming during a swipe and is stopped only in the
        // Ended phase, when the release would reach it. Other weapons are stopped for as long as
        // the gesture is processing.
        for (const bool gesture : {canJump && HeroActiveJump::Processing(), canRoll && HeroActiveRoll::Processing()})
            if (gesture && (!releaseWeapon || sample->phase == engine::TouchPhase::Ended)) aiming = false;
    }
    if (NonInteractable) aiming = false;

    // Taking the larger delta keeps the pose from lasting longer in slow motion: at time scale 0.5
    // a 0.016 s frame has a scaled delta of 0.008, and 0.016 is subtracted. The result may be
    // negative here; Aiming sets the timer anew and NotAiming clamps it to zero.
    shootingTimer -= std::max(dt, engine::Time::UnscaledDeltaTime());
    if (aiming)
        Aiming(*active);
    else
        NotAiming(active);

    recoil = MoveTowards(recoil, 0.0f, 10.0f * dt);

    // The countdown to a reload stands still until reloadWait has drained, which happens in
    // NotAiming, so a reload does not begin while the weapon is still held up.
    if (!IsReloading() && !triggerReload && reloadWait <= 0.0f) {
        reloadTimer -= std::max(dt, engine::Time::UnscaledDeltaTime());
        if (reloadTimer < 0.0f) triggerReload = true;
    }
    const zorvik::Weapon* held = weapon.Get();
    if (!aiming && triggerReload) {
        // A request that can't be met is dropped rather than kept for later, and the weapon layer
        // blends back to idle.
        if (!held || held->Hidden() || !held->CanReload() || !CanReload || IsReloading()) {
            triggerReload = false;
            if (model) model->CrossFade(HeroAnimationHelper::Hash(HeroAnimationStates::WeaponIdle), 0.1f, kWeaponLayer);
        } else {
            StartReload();
        }
    }

    muzzleFlashLightStength = MoveTowards(muzzleFlashLightStength, 0.0f, 10.0f * dt);
    // This writes to the shared material, so whatever else uses that material shows the same flash
    // strength.
    if (engine::SkinnedMeshRenderer* body = bodyRenderer.Get())
        if (engine::Material* material = body->GetSharedMaterial())
            material->SetFloat(Constants::ShaderProperties::MuzzleLightStrength, muzzleFlashLightStength);
}

// Finds the aim point in up to three passes: a ray against the always-hit layers, a ray against
// the shootable layers if the first met nothing, and a sphere cast if assistance is on and no
// direct hit was made. The caller's ray is changed too: its direction comes back normalized toward
// the chosen point.
TargetingInfo Hero::GetTargetingInfo(engine::Ray& ray, zorvik::Weapon* activeWeapon, bool autoAimEnabled,
                                     const engine::Rigidbody* ignoredBody) {
    const engine::Vector3 direction = ray.direction.Normalized();
    engine::Vector3 point = ray.origin + direction * kMissDistance;
    const zorvik::Shootable* target = nullptr;
    bool direct = false;
    float hitDistance = std::numeric_limits<float>::infinity();

    engine::RaycastHit hit;
    bool alwaysHit = false;
    if (engine::Physics::Raycast(ray.origin, direction, hit, engine::Physics::Infinity,
                                 Mask(LayerManager::autoAimAlwaysHitLayerMask))) {
        alwaysHit = true;
        if (!IgnoredBody(hit, ignoredBody)) {
            point = hit.point;
            target = ShootableOf(hit.collider);
            direct = true;
            hitDistance = hit.distance;
        }
    }
    if (!alwaysHit) {
        if (engine::Physics::Raycast(ray.origin, direction, hit, engine::Physics::Infinity,
                                     Mask(LayerManager::heroShootableLayerMask)) &&
            !IgnoredBody(hit, ignoredBody)) {
            point = hit.point;
            target = ShootableOf(hit.collider);
            // A hit on a layer outside the auto-aim mask, such as scenery, sets the point but is
            // not direct, so the sphere cast below may still replace it.
            direct = hit.collider &&
                     LayerMaskUtility::Contains(Mask(LayerManager::autoAimLayerMask), hit.collider->GetGameObject()->GetLayer());
            hitDistance = hit.distance;
        }
    }

    if (autoAimEnabled && !direct) {
        float radius = autoAimRadius * platformAutoAimScalar();
        // The weapon scales the radius first and then adds to it: a radius of 1.0 with scalar 1.5
        // and addition 0.2 becomes 1.7.
        if (activeWeapon) radius = radius * activeWeapon->autoAimScalar + activeWeapon->autoAimAddition;
        const int count = PhysicsNoAllocHelper::SphereCastAll(ray.origin, radius, direction, engine::Physics::Infinity,
                                                              Mask(LayerManager::autoAimLayerMask));
        const engine::RaycastHit* picked = nullptr;
        float best = -std::numeric_limits<float>::infinity();
        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit& candidate = PhysicsNoAllocHelper::raycastResults[static_cast<size_t>(i)];
            if (IgnoredBody(candidate, ignoredBody)) continue;
            // The dot product of unit vectors grows as the angle shrinks, so the winner is the
            // candidate closest to the line of aim, not the nearest one. Starting from minus
            // infinity lets even a candidate behind the origin be picked.
            const float facing = engine::Vector3::Dot((candidate.point - ray.origin).Normalized(), direction);
            if (facing > best) {
                best = facing;
                picked = &candidate;
            }
        }
        // Assistance must not reach past what the plain ray hit. With no hit, hitDistance is
        // infinite and any finite distance passes.
        if (picked && picked->distance < hitDistance) {
            // The point stays on the original ray, only at the candidate's distance. With the
            // origin at zero, aiming along z, a candidate at (3, 0, 4) gives (0, 0, 5), while
            // target still names the candidate's own Shootable.
            point = ray.origin + direction * (picked->point - ray.origin).Magnitude();
            target = ShootableOf(picked->collider);
        }
    }

    ray.direction = (point - ray.origin).Normalized();
    return TargetingInfo(point, target, TargetPrediction);
}

float Hero::platformAutoAimScalar() const {
    if (engine::Input::MousePresent()) return PCAutoAimScalar;
    // A screen taller than three inches is a tablet; a screen that reports no density is a phone.
    const float dpi = engine::Screen::Dpi();
    // Pixels divided by density give inches: 750 / 326 is about 2.3, a phone; 2048 / 264 is about
    // 7.8, a tablet. Testing dpi first avoids a division by zero.
    if (dpi > 0.0f && static_cast<float>(engine::Screen::Height()) / dpi > 3.0f) return tabletAutoAimScalar;
    return phoneAutoAimScalar;
}

// The aim state is tested first, so NoAim and GrenadeAim keep the layer off even during a reload.
// Otherwise reloadWait props the layer up while the aim fades: 0.2 + 0.15 gives 0.35.
float Hero::GetWeaponLayerWeight() const {
    if (weaponAimState == zorvik::WeaponAimState::NoAim || weaponAimState == zorvik::WeaponAimState::GrenadeAim) return 0.0f;
    if (IsReloading()) return 1.0f;
    return std::clamp((AlwaysAim ? 1.0f : aimingWeight) + reloadWait, 0.0f, 1.0f);
}

// Points the attachments at aimDirection at once and in full, whereas AfterFrameAiming blends by
// weight. The parent's up vector keeps the weapon's roll in line with the body.
void Hero::AimWeapon() {
    if (IsGrenadeActive()) return;
    zorvik::Weapon* held = weapon.Get();
    if (!held) return;
    const auto look = [this](engine::Transform* part) {
        const engine::Transform* parent = part->GetParent();
        part->SetRotation(engine::Quaternion::LookRotation(aimDirection, parent ? parent->Up() : engine::Vector3::Up()));
    };
    if (engine::Transform* primary = held->primaryAttachment.Get(); primary && held->PrimaryTriggerActive()) look(primary);
    if (engine::Transform* dual = held->dualPrimaryAttachment.Get(); dual && held->SecondaryTriggerActive()) look(dual);
}

// Needs at least one pointer sample, because front() on an empty vector is undefined; Update calls
// it only when it has one.
void Hero::Aiming(zorvik::Weapon& active) {
    InputData& sample = *InputManager::inputData().front();
    engine::Animator* model = animator.Get();
    zorvik::Weapon* held = weapon.Get();
    if (IsReloading()) CancelReload();

    const HeroCamera* rig = HeroCamera::Instance();
    const engine::Camera* view = rig ? rig->cameraNode.Get() : nullptr;
    const engine::Camera* aimCamera = rig ? rig->aimCamera.Get() : nullptr;
    // Each camera falls back to the next: the rig's own, then the main camera for the view, and
    // the view for aiming. With no view at all the frame ends here and no trigger call is made.
    if (!view) view = engine::Camera::Main();
    if (!aimCamera) aimCamera = view;
    if (!view) return;
    engine::Ray ray = view->ScreenPointToRay(sample.position);
    TargetingInfo info = GetTargetingInfo(ray, &active, true, nullptr);
    // The zoom focus is found without assistance, so the scope follows the pointer and not a
    // target picked by the sphere cast. It needs its own ray because GetTargetingInfo rewrites the
    // one it gets.
    engine::Ray focusRay = aimCamera->ScreenPointToRay(sample.position);
    const engine::Vector3 focus = GetTargetingInfo(focusRay, &active, false, nullptr).targetPoint;

    // AfterFrameAiming clears this flag and works out the direction again from the stored point.
    shootingLateUpdate = true;
    shootingTargetingPoint = info.targetPoint;
    const engine::Vector3 origin = aimOrigin ? aimOrigin->GetPosition() : GetTransform()->GetPosition();
    aimDirection = (info.targetPoint - (origin + engine::Vector3(0.0f, kAimHeight, 0.0f))).Normalized();

    const engine::Vector3 up = rootNode ? rootNode->Up() : engine::Vector3::Up();
    const float vertical = engine::Vector3::Dot(up, aimDirection);
    engine::Vector3 flat = {aimDirection.x, 0.0f, aimDirection.z};
    flat = flat.Normalized();
    if (active.adjustAimAngle > 1.0f) flat = engine::Quaternion::AngleAxis(active.adjustAimAngle * mirror, engine::Vector3::Up()) * flat;
    // k is the cosine of the heading angle and s its side, so (1 - k) * s is 0 straight ahead, 1
    // at a right angle to the right, -0.5 at 60 degrees to the left and near 2 in size behind the
    // hero. Multiplying by mirror flips the side for a mirrored pose.
    const float k = engine::Vector3::Dot(GetTransform()->Forward(), flat);
    const float s = engine::Vector3::Dot(GetTransform()->Right(), flat) < 0.0f ? -1.0f : 1.0f;

    // Has to be set before GetWeaponLayerWeight reads it below.
    aimingWeight = 1.0f;
    if (model) {
        if (!debugDisableGunAnimation) model->SetLayerWeight(kWeaponLayer, GetWeaponLayerWeight());
        if (!debugDisableAim) {
            model->SetLayerWeight(kAimLayer, AlwaysAim ? 1.0f : aimingWeight);
            model->SetFloat(Param(HeroAnimationProperty::AimHorizontal), (1.0f - k) * s * mirror);
            model->SetFloat(Param(HeroAnimationProperty::AimVertical), vertical + recoil);
        }
    }

    zorvik::TriggerAction action = zorvik::TriggerAction::Held;
    // A trigger that is still up turns any phase into Pressed, so a touch whose first frame was
    // held back by a swipe still starts with a press. Ended becomes Released only when the trigger
    // was already down.
    if (sample.phase == engine::TouchPhase::Began || active.TriggerAction() == zorvik::TriggerAction::Released)
        action = zorvik::TriggerAction::Pressed;
    else if (sample.phase == engine::TouchPhase::Ended)
        action = zorvik::TriggerAction::Released;

    if (sample.wasTap && held && held->automatic) automaticWeaponTutorialTrigger += 1;
    // A press sets the full pose time; holding only keeps it from falling below
    // shootingPoseTimeHeld. If that is 0.2, a timer at 0.4 stays at 0.4 and one at 0.1 rises to
    // 0.2.
    shootingTimer = action == zorvik::TriggerAction::Pressed ? shootingPoseTimePressed : std::max(shootingPoseTimeHeld, shootingTimer);
    if (model) {
        model->SetBool(Param(HeroAnimationProperty::Shooting), shootingTimer > 0.0f);
        model->SetFloat(Param(HeroAnimationProperty::ShootingFloat), shootingTimer * inverseShootingPoseTimeHeld);
        if (action == zorvik::TriggerAction::Pressed) {
            model->Play(HeroAnimationHelper::Hash(HeroAnimationStates::Aim), kWeaponLayer, 0.0f);
            model->SetTrigger(Param(HeroAnimationProperty::Aim));
        }
    }
    // Taken before the trigger calls, so the reload block further down judges the ammo as it was
    // before them.
    const bool willFire = active.WillFire(action) && active.HasAmmo();

    if (active.foreshortenAiming) {
        const engine::Vector3 c = GetTransform()->GetPosition() - view->GetTransform()->GetPosition();
        const engine::Vector3 along = ray.direction.Normalized();
        if (engine::Vector3::Dot(along, c.Normalized()) > 0.0f) {
            // Pulls the target point back toward the camera by a third of its extra distance
            // beyond the hero, at most 10. With the hero 10 away and the target 22 away, it moves
            // back 12 * 0.33 = 3.96; a target nearer than the hero is not moved. The stored
            // shootingTargetingPoint keeps the full distance.
            const float d = std::clamp(((info.targetPoint - ray.origin).Magnitude() - c.Magnitude()) * 0.33f, 0.0f, 10.0f);
            info.targetPoint = info.targetPoint - along * d;
            info.targetPointOffset = info.targetPointOffset - along * d;
        }
    }

    const bool noScope = weaponAimState != zorvik::WeaponAimState::WeaponSelected ||
                         gamePlayState == HeroGamePlayState::RunNGun || gamePlayState == HeroGamePlayState::Vehicle ||
                         gamePlayState == HeroGamePlayState::Climbing || gamePlayState == HeroGamePlayState::Revive ||
                         gamePlayState == HeroGamePlayState::Podium;
    // Half speed goes only with the scope; in the states without a scope a heroTime weapon blends
    // back to normal speed.
    float targetScale = 1.0f;
    if (noScope) {
        CameraZoom::StopZoom();
    } else if (held) {
        CameraZoom::SetZoomTarget(focus, held->ScopeZoom, held->ScopeTime, held->ScopeCanMove);
        targetScale = 0.5f;
    }
    if (held && held->heroTime) TimeController::BlendToTimeScale(targetScale, 0.3f);

    // An empty weapon gets no wait, so the reload countdown is not held up by the pose.
    reloadWait = held && held->HasAmmo() ? std::max(shootingTimer, 0.15f) : 0.0f;

    switch (action) {
        case zorvik::TriggerAction::Pressed:
            Crosshair::Show();
            active.OnTriggerPressed(ray, info);
            break;
        case zorvik::TriggerAction::Held: active.OnTriggerHeld(ray, info); break;
        case zorvik::TriggerAction::Released: active.OnTriggerReleased(ray, info); break;
    }

    // Each shot withdraws a pending reload and restarts the countdown. HasAmmo is asked again
    // after the trigger calls, so a magazine they left empty takes reloadDelayEmpty.
    if (willFire && held && !held->infiniteAmmo) {
        triggerReload = false;
        const float delay = held->HasAmmo() ? reloadDelay : reloadDelayEmpty;
        const float clip = held->reloadAnimation ? held->reloadAnimation->GetLength() / active.reloadSpeed * kReloadCompletePercent : 0.0f;
        // At 2 bullets per second with a delay of 0.3 and a 2 s clip at speed 1, this is 0.5 - 1.1
        // = -0.6. A negative timer triggers the reload on the first frame the countdown may run.
        reloadTimer = std::max(1.0f / held->bulletsPerSecond, delay) - clip;
    }
    if (action == zorvik::TriggerAction::Pressed && IsGrenadeActive()) onGrenadeAim.Raise();
}

// Lets go of the trigger and lowers the weapon step by step, but only after the shooting pose has
// run out.
void Hero::NotAiming(zorvik::Weapon* active) {
    engine::Animator* model = animator.Get();
    const zorvik::Weapon* held = weapon.Get();
    const float dt = engine::Time::DeltaTime();
    if (active) {
        // A trigger still down is cancelled before the idle call, so the weapon sees the press end
        // without a release.
        if (active->TriggerAction() != zorvik::TriggerAction::Released) active->OnCancelTrigger();
        active->OnTriggerIdle();
    }
    shootingTimer = std::clamp(shootingTimer, 0.0f, shootingPoseTimePressed);
    if (model) {
        model->SetBool(Param(HeroAnimationProperty::Shooting), shootingTimer > 0.0f);
        model->SetFloat(Param(HeroAnimationProperty::ShootingFloat), shootingTimer * inverseShootingPoseTimeHeld);
    }
    const bool instant = active && active->instantDescope;
    if (instant) {
        CameraZoom::StopZoom();
        if (held && held->heroTime) TimeController::BlendToTimeScale(1.0f, 0.3f);
    }
    const bool heldHasAmmo = held && held->HasAmmo();
    // Without ammo, or without a weapon, the pose ends early, as soon as no more than
    // shootingPoseTimeHeld is left.
    if (shootingTimer <= 0.0f || (!heldHasAmmo && shootingTimer <= shootingPoseTimeHeld)) {
        if (!instant) {
            CameraZoom::StopZoom();
            if (held && held->heroTime) TimeController::BlendToTimeScale(1.0f, 0.3f);
        }
        // The floor of 0.1 prevents a division by zero and limits the fade: at a frame of 0.02 s
        // the weight drops by 0.2 at most.
        aimingWeight = std::clamp((AlwaysAim ? 1.0f : aimingWeight) - dt / std::max(0.1f, AttachOffsetBlendTime), 0.0f, 1.0f);
        if (AlwaysAim) aimingWeight = 1.0f;
        reloadWait = std::clamp(reloadWait - dt * (held ? held->reloadSpeed : 1.0f), 0.0f, 1.0f);
    }
    if (model) {
        if (!debugDisableGunAnimation) model->SetLayerWeight(kWeaponLayer, GetWeaponLayerWeight());
        if (!debugDisableAim) model->SetLayerWeight(kAimLayer, AlwaysAim ? 1.0f : aimingWeight);
    }
}

void Hero::DebugKeys() {
    using engine::Input;
    using engine::KeyCode;
    // Remembers the last spline, so the R key can put the hero back on it after followSpline has
    // been emptied.
    if (followSpline) debugSpline = followSpline;
    if (Input::GetKeyDown(KeyCode::R)) {
        const bool zeroG = currentState == HeroAnimationStates::ZeroG || currentState == HeroAnimationStates::ZeroGCover;
        TriggerAnimationState(zeroG ? HeroAnimationStates::ZeroG : HeroAnimationStates::Run, 0.0f, 0.2f);
        SetFollowSpline(debugSpline.Get());
    }
    if (Input::GetKeyDown(KeyCode::D))
        if (HeroArmourController* armour = ArmourController.Get()) armour->Damage();
    if (Input::GetKeyDown(KeyCode::Clear)) engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->GetName());
    if (Input::GetKeyDown(KeyCode::G) && !IsGrenadeActive() && CanThrowGrenade) ActivateGrenade();
    if (Input::GetKeyDown(KeyCode::T)) {
        // Without an animator nothing is toggled and the result is false, so the key then blends
        // to normal speed.
        const bool on = animator && HeroAnimationHelper::ToggleBool(*animator, Param(HeroAnimationProperty::Herotime));
        TimeController::BlendToTimeScale(on ? 0.5f : 1.0f, 0.3f);
    }
    if (Input::GetKeyDown(KeyCode::P)) debugSpeedZero = !debugSpeedZero;
}

// Must run after Update, which sets the flag, point and weight used here. On frames without Aiming
// the last aimDirection stays in force while the weight fades.
void Hero::AfterFrameAiming() {
    if (shootingLateUpdate) {
        shootingLateUpdate = false;
        const engine::Vector3 origin = aimOrigin ? aimOrigin->GetPosition() : GetTransform()->GetPosition();
        aimDirection = (shootingTargetingPoint - origin).Normalized();
    }
    zorvik::Weapon* active = ActiveWeapon();
    if (!active) return;
    active->WeaponLateUpdate();
    if (!active->lookAtTarget || debugDisableGunRotation) return;
    const float weight = AlwaysAim ? 1.0f : aimingWeight;
    const auto turn = [this, weight](engine::Transform* part) {
        // Starting from the rest pose makes the weight absolute: 0 leaves the part at rest, 1
        // faces it fully along aimDirection. Without the reset, each frame would blend on from the
        // last one and creep to the target at any weight above zero.
        part->SetLocalRotation(engine::Quaternion::Identity());
        const engine::Transform* parent = part->GetParent();
        const engine::Quaternion target =
            engine::Quaternion::LookRotation(aimDirection, parent ? parent->Up() : engine::Vector3::Up());
        part->SetRotation(engine::Quaternion::Slerp(part->GetRotation(), target, weight));
    };
    if (engine::Transform* primary = active->primaryAttachment.Get(); primary && active->PrimaryTriggerActive()) turn(primary);
    if (engine::Transform* dual = active->dualPrimaryAttachment.Get(); dual && active->SecondaryTriggerActive()) turn(dual);
}

}  // namespace zorvik
