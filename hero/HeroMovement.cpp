/*
 * Moves the hero once per frame, after aiming and state bookkeeping. `Movement` works out a
 * displacement, along the followed spline or towards the transform the hero is attached to, adds
 * jump, gravity and outside pushes, turns the hero, and then sends it through `Move` or writes the
 * position itself. `TryJump` and `AddVelocity` leave requests in `jumpped` and
 * `additionalVelocity`, which the next `Movement` uses up. The collision and trigger callbacks
 * push bodies, notify environment triggers and switch sounds.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/Weapon.h"
#include "core/runtime/GlobalSettings.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "debug/DebugSoakTest.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroAudio.h"
#include "hero/HeroAudioController.h"
#include "hero/ProxyHeroAudio.h"
#include "levels/HeroEnvironmentTrigger.h"
#include "levels/SplineExtentions.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {

// Shorter splines are ignored, since the search window is divided by the length.
constexpr float kMinSplineLength = 0.01f;
constexpr float kAutoJumpReach = 0.3f;
constexpr float kPushDownLimit = -0.3f;
// Both turn rates are in degrees per second: at 60 frames per second 720 allows 12 degrees a
// frame, 9 only 0.15.
constexpr float kTurnRate = 720.0f;
constexpr float kNodeTurnRate = 9.0f;
constexpr int kWeaponLayer = static_cast<int>(HeroAnimationLayers::Weapon);
constexpr int kAimLayer = static_cast<int>(HeroAnimationLayers::AimMixer);

uint32_t Param(HeroAnimationProperty property) { return HeroAnimationHelper::Hash(property); }

float Horizontal(const engine::Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

engine::Vector3 Flat(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void Hero::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    // With time stopped nothing is used up: a pending jump and added velocity wait for the next
    // moving frame.
    if (dt <= 0.0f) return;
    AfterFrameAiming();
    StateBookkeeping();
    Movement(dt);
}

void Hero::Movement(float dt) {
    engine::Transform* transform = GetTransform();
    engine::CharacterController* characterController = controller.Get();
    const double now = engine::Time::GameTime();
    const bool grounded = Grounded();
    float speed = debugSpeedZero ? 0.0f : Speed();

    engine::Vector3 moveDirection = engine::Vector3::Right();
    engine::Vector3 facing = moveDirection;
    engine::Vector3 up = engine::Vector3::Up();
    if (isKinematic) moveDirection = facing = transform->Forward();

    engine::Transform* attachPoint = AttachedToTransform();
    engine::Vector3 base = attachPoint ? attachPoint->GetPosition() : transform->GetPosition();

    if (PlaceOnGround) {
        const engine::Vector3 centre = characterController ? characterController->GetCenter() : engine::Vector3::Zero();
        const float radius = characterController ? characterController->GetRadius() - 0.1f : 0.4f;
        const engine::Vector3 origin = base + transform->GetRotation() * centre;
        const int count = PhysicsNoAllocHelper::SphereCastAll(origin, radius, engine::Vector3::Down(), 10.0f,
                                                              LayerManager::GetGroundLayerMask());
        const engine::RaycastHit* nearest = nullptr;
        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit& hit = PhysicsNoAllocHelper::raycastResults[static_cast<size_t>(i)];
            // Skips the hero's own controller, trigger volumes and hits at distance 0, which a
            // cast reports for colliders it already overlaps at its start.
            if (!hit.collider || hit.collider == characterController || hit.distance <= 0.0f || hit.collider->IsTrigger())
                continue;
            if (!nearest || hit.distance < nearest->distance) nearest = &hit;
        }
        if (nearest) {
            // The ground height only reaches the goal of an attached, kinematic hero; reparenting
            // to the ground happens for a free one as well.
            base.y = nearest->point.y;
            if (attachToGround && nearest->transform) transform->SetParent(nearest->transform, true);
        }
    }

    const float blend = AttachOffsetBlendTime > 0.0f
                            ? std::clamp(static_cast<float>((now - attachOffsetChangedTime) / AttachOffsetBlendTime), 0.0f, 1.0f)
                            : 1.0f;
    attachOffsetBlended = engine::Vector3::Lerp(lastAttachOffset, attachOffset, blend) * AttachOffsetTriggerScalar;
    if (engine::Animator* model = animator.Get()) model->GetTransform()->SetLocalPosition(attachOffsetBlended);

    engine::Spline* spline = followSpline.Get();
    if (spline && spline->Length() < kMinSplineLength) {
        if (!loggedShortSpline) engine::Log::Warning(spline->GetGameObject()->GetName() + " is too short to follow", spline);
        loggedShortSpline = true;
        spline = nullptr;
    }
    const bool nodeRotation = spline && spline->rotationMode == engine::SplineRotationMode::Node;

    engine::Vector3 movement;
    if (!attachPoint) {
        // In the air the hero keeps at least the horizontal speed it already has, so a lower
        // target speed does not brake a jump.
        if (IsAlive() && !isKinematic && !grounded && characterController)
            speed = std::max(speed, Horizontal(characterController->GetVelocity()));
        if (spline) {
            // The window is the share of the spline covered in 0.3 seconds, with speeds under 1
            // counted as 1. At speed 10 on a spline of length 100 it is 0.03, so from 0.50 the
            // search covers 0.47 to 0.53.
            const float window = std::max(1.0f, speed) * 0.3f / spline->Length();
            float lo = std::clamp(lastClosestPointParam - window, 0.0f, 1.0f);
            float hi = std::clamp(lastClosestPointParam + window, 0.0f, 1.0f);
            if (lastClosestPointParam < 0.0f) {
                lo = 0.0f;
                hi = 1.0f;
            }
            const engine::Ray down{transform->GetPosition(), engine::Vector3::Down()};
            const float param = SplineExtentions::GetClosestPointParamToRayOptimised(*spline, down, 1, lo, hi, (hi - lo) * 0.1f);
            lastClosestPointParam = param;
            const float ahead = std::min(param + window, 1.0f);
            // Heading for a point ahead rather than along the tangent draws a hero that drifted
            // sideways back to the path.
            const engine::Vector3 aheadPoint = spline->GetPosition(ahead);
            moveDirection = aheadPoint - transform->GetPosition();
            // The tangent stands in where the point ahead gives no good direction: when standing,
            // near the end, and when the point is closer than one step. Once the point ahead
            // passes 0.99, a moving hero also stops.
            if (speed < 0.01f) {
                moveDirection = spline->GetTangent(param);
            } else if (ahead > 0.99f) {
                moveDirection = spline->GetTangent(ahead);
                speed = 0.0f;
            } else if (moveDirection.Magnitude() < speed * dt) {
                moveDirection = spline->GetTangent(ahead);
            }
            // Height along the spline counts only for an airborne kinematic hero without
            // `PlaceOnGround`; the others follow the path flat.
            if (!isKinematic || grounded || PlaceOnGround) moveDirection.y = 0.0f;
            moveDirection = moveDirection.Normalized();
            facing = moveDirection;
            up = engine::Vector3::Up();
            if (nodeRotation) {
                const float at = SplineExtentions::GetClosestPointParamOptimised(*spline, transform->GetPosition(), 0, lo, hi,
                                                                                 0.1f / spline->Length());
                const engine::Quaternion q = spline->GetOrientation(at);
                facing = q * engine::Vector3::Forward();
                up = q * engine::Vector3::Up();
            }
        }
        movement = moveDirection * speed * dt;
    } else {
        engine::Vector3 target = base;
        // Climbing adds up from frame to frame relative to the attach point; leaving the ladder
        // states drops it to zero at once.
        if (heroSpeedState == zorvik::HeroSpeedState::LadderClimb || heroSpeedState == zorvik::HeroSpeedState::LadderStopped)
            climbOffset.y += speed * dt;
        else
            climbOffset = engine::Vector3::Zero();
        // The offset from the attach point shrinks to nothing over the blend time: 0.25 seconds
        // into 0.5 leaves half of it. A time of 0 or less skips the blend and the division.
        const float slide = AttachedPositionBlendTime > 0.0f
                                ? std::clamp(static_cast<float>((now - attachTime) / AttachedPositionBlendTime), 0.0f, 1.0f)
                                : 1.0f;
        engine::Vector3 goal = target + engine::Vector3::Lerp(blendToAttachPointOffset, engine::Vector3::Zero(), slide) + climbOffset;
        if (!isKinematic) goal.y = transform->GetPosition().y;
        movement = goal - transform->GetPosition();
        moveDirection = facing = attachPoint->Right();
        up = engine::Vector3::Up();
    }

    if (!isKinematic) {
        if (DebugSoakTest::IsEnabled()) {
            // Stored positions are flat, so the height is removed here too. The jump is asked for
            // before `jumpped` is read below, so it starts in this frame.
            const engine::Vector3 flat = Flat(transform->GetPosition());
            for (const engine::Vector3& position : autoJumpPositions)
                if ((position - flat).Magnitude() < kAutoJumpReach) TryJump();
        }
        movement += additionalVelocity * dt;
        // The controller's last velocity carries the fall over, and gravity times dt squared adds
        // to it each frame, so falling speeds up. On the ground an upward leftover is cut to 0.
        float vy = characterController ? characterController->GetVelocity().y : 0.0f;
        if (grounded) vy = std::min(vy, 0.0f);
        // A jump replaces the vertical part, pushes included. With power 6, gravity scale 1 and
        // 0.02 seconds it gives 0.5 * 6 * 0.02 * 2 = 0.12, before gravity is added.
        if (jumpped)
            movement.y = 0.5f * JumpPower() * dt * (1.0f + PhysicsManager::GravityScale());
        else
            movement.y += vy * dt;
        movement += engine::Physics::GetGravity() * dt * dt;
    }

    // `RotateTowards` takes its limit in radians, and a zero result is skipped below because it
    // gives no direction to look in.
    const float rate = (nodeRotation ? kNodeTurnRate : kTurnRate) * dt * engine::Mathf::Deg2Rad;
    const engine::Vector3 forward = transform->Forward();
    const engine::Vector3 turned = engine::Vector3::RotateTowards(forward, facing, rate, 0.0f);
    if (turned.SqrMagnitude() > 0.0f) transform->SetRotation(engine::Quaternion::LookRotation(turned, up));

    if ((isKinematic || grounded) && InheritGlobalMovement) movement += GlobalSettings::GlobalMovement * dt;

    const bool ladder =
        heroSpeedState == zorvik::HeroSpeedState::LadderClimb || heroSpeedState == zorvik::HeroSpeedState::LadderStopped;
    const bool placeDirectly = isKinematic && (ladder || currentState == HeroAnimationStates::Hang ||
                                               currentState == HeroAnimationStates::Climb || !spline);
    // Direct placement skips collisions. Syncing lets physics see the new position before the
    // empty `Move`, which still refreshes the animator's velocity when the controller is usable.
    if (placeDirectly) {
        transform->SetPosition(transform->GetPosition() + movement);
        engine::Physics::SyncTransforms();
        Move(engine::Vector3::Zero());
    } else {
        Move(movement);
    }

    // The timer gives a grace period: off the ground it runs down from `jumpTimeout`, and
    // `TryJump` still accepts while it is above 0. A jump sets it to 0, so the rest of the grace
    // cannot be spent on another one.
    if (jumpped) {
        Jump();
        jumpped = false;
        jumpTimeoutTimer = 0.0f;
    } else {
        jumpTimeoutTimer -= dt;
        if (Grounded()) jumpTimeoutTimer = jumpTimeout;
    }
    // Pushes last one frame, so a lasting one has to be added again for each frame.
    additionalVelocity = engine::Vector3::Zero();
}

void Hero::Move(const engine::Vector3& movement) {
    engine::CharacterController* characterController = controller.Get();
    // Without a usable controller the position is written directly, without collisions, and the
    // animator's velocity stays as it was.
    if (characterController && characterController->GetGameObject()->ActiveInHierarchy() && characterController->IsEnabled()) {
        characterController->Move(movement);
        if (engine::Animator* model = animator.Get())
            model->SetFloat(Param(HeroAnimationProperty::Velocity),
                            IgnoreZeroVelocity || debugSpeedZero ? 1.0f : Horizontal(characterController->GetVelocity()));
    } else {
        GetTransform()->SetPosition(GetTransform()->GetPosition() + movement);
    }
    if (IsAlive() && gamePlayState == HeroGamePlayState::RunNGun)
        Objective::TriggerObjectiveEvent("HeroRunDistance", movement.Magnitude());
}

// True means the jump is queued, not yet made; `Movement` lifts a non-kinematic hero and calls
// `Jump` afterwards.
bool Hero::TryJump() {
    if (NonInteractable || DisableJump || !canJump) return false;
    if (!isKinematic && !Grounded() && jumpTimeoutTimer <= 0.0f) return false;
    shootingTimer = 0.0f;
    if (engine::Animator* model = animator.Get()) model->SetTrigger(Param(HeroAnimationProperty::Jump));
    jumpped = true;
    return true;
}

bool Hero::TryRoll() {
    if (NonInteractable || DisableDodge || !canRoll) return false;
    shootingTimer = 0.0f;
    if (engine::Animator* model = animator.Get()) model->SetTrigger(Param(HeroAnimationProperty::Roll));
    onRoll.Raise();
    return true;
}

void Hero::Jump() {
    if (AlwaysAim || aimingWeight > 0.0f) {
        if (zorvik::Weapon* held = weapon.Get()) held->HideMuzzleEffect();
        shootingTimer = 0.0f;
        aimingWeight = 0.0f;
        recoil = 0.0f;
        if (engine::Animator* model = animator.Get()) {
            model->SetBool(Param(HeroAnimationProperty::Shooting), false);
            model->SetFloat(Param(HeroAnimationProperty::ShootingFloat), 0.0f);
            if (!debugDisableGunAnimation) model->SetLayerWeight(kWeaponLayer, GetWeaponLayerWeight());
            if (!debugDisableAim) model->SetLayerWeight(kAimLayer, GetWeaponLayerWeight());
        }
    }
    onJump.Raise();
    Objective::TriggerObjectiveEvent("Jump", 1.0f);
}

void Hero::AddVelocity(const engine::Vector3& velocity) { additionalVelocity += velocity; }

void Hero::RegisterAutoJumpPosition(const engine::Vector3& position) {
    const engine::Vector3 flat = Flat(position);
    // Registering works as a toggle: a second call within 0.3 of a stored point removes that
    // point, newest first, instead of adding one.
    for (auto it = autoJumpPositions.rbegin(); it != autoJumpPositions.rend(); ++it)
        if ((*it - flat).Magnitude() < kAutoJumpReach) {
            // `std::next(it).base()` is the forward iterator to the same element. The loop ends
            // here because erasing invalidates its iterators.
            autoJumpPositions.erase(std::next(it).base());
            return;
        }
    autoJumpPositions.push_back(flat);
}

void Hero::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Collider* collider = hit.collider;
    // Contact can be reported again on each move, so only a change of collider counts; touching
    // the same one again does nothing until another has been hit.
    if (!collider || collider == lastHeroHitCollider.Get()) return;
    lastHeroHitCollider = collider;
    if (HeroEnvironmentTrigger* trigger = collider->GetGameObject()->GetComponent<HeroEnvironmentTrigger>())
        trigger->OnControllerColliderEnter(controller.Get());
    // A move pointing down more steeply than -0.3 is taken as standing on the body, which is then
    // not pushed.
    if (engine::Rigidbody* body = hit.GetRigidbody(); body && !body->IsKinematic() && hit.moveDirection.y >= kPushDownLimit)
        body->SetVelocity(engine::Vector3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * pushPower);
}

// A sound zone the hero walks into sets its environment sounds.
void Hero::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const ProxyHeroAudio* zone = other->GetGameObject()->GetComponent<ProxyHeroAudio>();
    // A collider without a zone leaves the current sounds alone.
    if (HeroAudioController* audio = heroAudio.Get(); zone && audio) audio->SetEnvironmentAudio(zone->heroAudio.Get());
}

}  // namespace zorvik
