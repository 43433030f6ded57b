/*
 * Flies a lobbed shot by formula rather than by physics. The launch settles speed, aim point,
 * start and flight time once; each update then asks TrajectoryCalculator for the position at the
 * elapsed time and faces along the step just made, so a target that moves later does not bend the
 * arc. Hits are looked for only once the flight time runs out. Detonate uses the transform's
 * current pose, so the position must be set before it is called.
 */
#include "combat/ArcingBullet.h"

#include <algorithm>

#include "combat/TrajectoryCalculator.h"
#include "combat/Warhead.h"
#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ArcingBullet> registration{"ArcingBullet"};

constexpr float kArrivalBackOff = 5.0f;
constexpr float kArrivalRadius = 0.3f;
constexpr float kArrivalLength = 15.0f;
constexpr float kOvershootStretch = 1.25f;
}  // namespace

float ArcingBullet::GetInterceptionTime() {
    const engine::Transform* transform = GetTransform();
    return projectileInfo.targetingInfo.GetInterceptionTime(transform->GetPosition(), transform->Forward() * speed, 3);
}

void ArcingBullet::OnProjectileLaunched(WeaponProjectileInfo shot) {
    speed = shot.speed;
    const float maxRange = range.Lerp(rangeSpeed.GetT(speed));
    engine::Transform* transform = GetTransform();
    const engine::Vector3 start = transform->GetPosition();
    TargetingInfo aim = shot.targetingInfo;
    engine::Vector3 toTarget = aim.GetCurrentTargetPosition() - start;
    // A rangeSpeed maximum at or below the shot's speed lifts the limit. Otherwise, with a
    // maxRange of 40, a target 100 away is replaced by the point 40 along the same line.
    if (rangeSpeed.Max() > speed && toTarget.Magnitude() > maxRange) {
        toTarget = toTarget.Normalized() * maxRange;
        aim = aim.MoveTargetingPoint(start + toTarget);
    }
    direction = toTarget.Normalized();
    if (speedMultiplierOverTargetDistance.Length() > 0)
        speed *= speedMultiplierOverTargetDistance.Evaluate(toTarget.Magnitude());
    // A seeker aims at where the target is now, other shots at the predicted point. The lead uses
    // the speed before the target's own is added below.
    target = shot.isSeeker ? aim.GetCurrentTargetPosition() : aim.GetTargetingPosition(start, direction * speed);
    if (aim.AddInterceptVelocity()) speed += aim.GetCurrentTargetVelocity().Magnitude();
    const engine::Vector3 toAim = target - start;
    if (toAim.SqrMagnitude() > 0.0f) direction = toAim.Normalized();
    SetForward(direction);
    // The muzzle offset stops at the aim point: with a length of 1 and a target 0.4 away, the shot
    // starts on it.
    startPosition = start + transform->Forward() * std::min(toAim.Magnitude(), length);
    transform->SetPosition(startPosition);
    startDistance = engine::Vector3::Distance(startPosition, target);
    // A shot without speed never arrives; its life time ends it.
    flightTime = speed > 0.0f ? startDistance / speed : 0.0f;
    currentTime = 0.0f;
}

void ArcingBullet::OnProjectileUpdate() {
    const float delta = engine::Time::DeltaTime();
    if (delta <= 0.0f) return;
    // True in the frame that steps over the flight time, such as 0.49 plus a delta of 0.02 against
    // 0.50.
    const bool arriving = currentTime < flightTime && flightTime < currentTime + delta;
    currentTime += delta;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 previous = transform->GetPosition();
    const engine::Vector3 next = TrajectoryCalculator::GetCurrentPosition(startPosition, target, flightTime, currentTime);
    const engine::Vector3 step = next - previous;
    SetForward(step);
    transform->SetPosition(next);
    const uint32_t mask = warhead_aim::MaskOf(LayerManager::heroShootableLayerMask);
    engine::RaycastHit hit;
    if (arriving) {
        const engine::Vector3 shotDirection = projectileInfo.shotRay.direction.Normalized();
        // The probe follows the original shot ray, from 5 units before the aim point to 10 past
        // it.
        if (engine::Physics::SphereCast(target - shotDirection * kArrivalBackOff, kArrivalRadius, shotDirection, hit,
                                        kArrivalLength, mask)) {
            transform->SetPosition(target);
            Detonate();
            return;
        }
    }
    // Also reached in the arrival frame when the probe above finds nothing.
    if (currentTime > flightTime) {
        const float stepLength = step.Magnitude();
        if (stepLength > engine::Vector3::kEpsilon &&
            engine::Physics::Raycast(previous, step / stepLength, hit, stepLength * kOvershootStretch, mask)) {
            transform->SetPosition(hit.point);
            Detonate();
            return;
        }
    }
    if (currentTime >= maxLifeTime) DestroyMe();
}

void ArcingBullet::Detonate() {
    if (Warhead* warhead = projectileInfo.warhead.Get()) {
        const engine::Transform* transform = GetTransform();
        warhead->Detonate(projectileInfo, transform->GetPosition(), transform->GetRotation());
    }
    DestroyMe();
}

}  // namespace zorvik
