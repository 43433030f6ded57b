/*
 * Records where a shot was aimed and works out where to aim as the target moves. Position and
 * velocity are read through two functions that choose between the live target and the stored
 * values; the aiming functions build on these, adding a lead of velocity times flight time where
 * one is asked for.
 */
#include "combat/TargetingInfo.h"

#include <algorithm>

#include "combat/Shootable.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

using engine::Vector3;

TargetingInfo::TargetingInfo(const Vector3& targetPoint_, const Shootable* target, bool heroForcePredictPosition_)
    : targetedShootable(target),
      targetPoint(targetPoint_),
      initialTargetingTime(static_cast<float>(engine::Time::GameTime())),
      targetingIndex(-1),
      heroForcePredictPosition(heroForcePredictPosition_),
      staticVelocity(true) {
    // Without a target the index stays -1, unlike the 0 of a default record.
    if (!target) return;
    targetingIndex = target->TargetingIndex;
    staticVelocity = !target->IsMovingTarget();
    // Aiming at (0, 2, 10) on a target at (0, 1, 10) stores (0, 1, 0); once the target is at (4,
    // 1, 10), the current position is (4, 2, 10).
    targetPointOffset = targetPoint - target->TargetingPosition();
    initialVelocity = target->Velocity();
}

bool TargetingInfo::AddInterceptVelocity() const {
    const Shootable* target = targetedShootable.Get();
    return target && target->forceAddInterceptVelocity;
}

bool TargetingInfo::PredictPosition() const {
    const Shootable* target = targetedShootable.Get();
    return target && target->forcePredictPosition;
}

TargetingInfo TargetingInfo::MoveTargetingPoint(const Vector3& newPoint) const {
    TargetingInfo moved = *this;
    // The offset moves by the same step as the point, measured from this record's stored point and
    // not from where the target is now.
    moved.targetPointOffset = targetPointOffset + (newPoint - targetPoint);
    moved.targetPoint = newPoint;
    return moved;
}

Vector3 TargetingInfo::GetCurrentTargetPosition() const {
    const Shootable* target = targetedShootable.Get();
    return target ? target->TargetingPosition() + targetPointOffset : targetPoint;
}

Vector3 TargetingInfo::GetCurrentTargetVelocity() const {
    const Shootable* target = targetedShootable.Get();
    // Only a live target that counted as moving when aimed at is asked again; otherwise the
    // velocity stored at that time is used.
    return !staticVelocity && target ? target->Velocity() : initialVelocity;
}

Vector3 TargetingInfo::GetTargetingPosition(float timeToIntercept) const {
    const Vector3 position = GetCurrentTargetPosition();
    const Shootable* target = targetedShootable.Get();
    if (!target) return position;
    const float t = std::max(timeToIntercept, 0.0f);
    // The target's own flag comes first and leads in full: at velocity 4 and 0.5 seconds the point
    // moves 2 units, against 1 for the hero's request.
    if (target->forcePredictPosition) return position + GetCurrentTargetVelocity() * t;
    // The hero's own request leads by half the velocity, a softer lead.
    if (heroForcePredictPosition) return position + (GetCurrentTargetVelocity() * 0.5f) * t;
    return position;
}

Vector3 TargetingInfo::GetTargetingPosition(float timeToIntercept, const Vector3& /*targeterVelocity*/) const {
    return GetTargetingPosition(timeToIntercept);
}

Vector3 TargetingInfo::GetTargetingPosition(const Vector3& position, const Vector3& velocity) const {
    return GetTargetingPosition(GetInterceptionTime(position, velocity, 3));
}

Vector3 TargetingInfo::GetRelativeVelocity(const Vector3& velocity) const { return velocity - GetCurrentTargetVelocity(); }

float TargetingInfo::GetRelativeSpeed(const Vector3& position, const Vector3& velocity) const {
    return Vector3::Dot((GetCurrentTargetPosition() - position).Normalized(), GetRelativeVelocity(velocity));
}

float TargetingInfo::GetInterceptionTime(const Vector3& position, const Vector3& velocity, int iterations) const {
    const Vector3 targetPosition = GetCurrentTargetPosition();
    const Vector3 targetVelocity = GetCurrentTargetVelocity();
    const float closing = Vector3::Dot((targetPosition - position).Normalized(), velocity - targetVelocity);
    // A projectile that is not closing never meets the target; no pass would give a usable time.
    if (closing <= 0.0f) return 0.0f;
    float distance = Vector3::Distance(position, targetPosition);
    // With `iterations` at 1 or less no pass runs and the result is plain distance over closing
    // speed: 30 units at 10 per second give 3 seconds.
    for (int pass = 1; pass < iterations; ++pass) {
        const float t = distance / closing;
        distance = Vector3::Distance(position + velocity * t, targetPosition + targetVelocity * t);
    }
    return distance / closing;
}

}  // namespace zorvik
