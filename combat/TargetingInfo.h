#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Shootable;

// What a shot is aimed at, and the lead maths that projectiles steer by. A plain value: every
// hand-over copies it. The aim point rides on the target through `targetPointOffset`; a target that
// is gone makes the record behave as if it had none.
struct TargetingInfo {
    engine::Ref<Shootable> targetedShootable;
    engine::Vector3 targetPoint;
    engine::Vector3 targetPointOffset;
    engine::Vector3 initialVelocity;
    float initialTargetingTime = 0.0f;
    int32_t targetingIndex = 0;
    bool heroForcePredictPosition = false;
    bool staticVelocity = false;

    // The all-zero record.
    TargetingInfo() = default;
    // Aimed at `targetPoint` on `target` (or none) at the current game time.
    TargetingInfo(const engine::Vector3& targetPoint, const Shootable* target, bool heroForcePredictPosition);

    bool AddInterceptVelocity() const;
    bool PredictPosition() const;
    // A copy aimed at `newPoint` that still rides on the same target; this record is unchanged.
    TargetingInfo MoveTargetingPoint(const engine::Vector3& newPoint) const;
    engine::Vector3 GetInitialTargetPosition() const { return targetPoint; }
    engine::Vector3 GetCurrentTargetPosition() const;
    engine::Vector3 GetCurrentTargetVelocity() const;
    // The point to aim at for a flight time (a negative time counts as 0).
    engine::Vector3 GetTargetingPosition(float timeToIntercept) const;
    // The targeter's velocity does not enter.
    engine::Vector3 GetTargetingPosition(float timeToIntercept, const engine::Vector3& targeterVelocity) const;
    // The aim point for the interception time of a projectile at `position` moving at `velocity`.
    engine::Vector3 GetTargetingPosition(const engine::Vector3& position, const engine::Vector3& velocity) const;
    engine::Vector3 GetRelativeVelocity(const engine::Vector3& velocity) const;
    // The closing speed of a projectile at `position` moving at `velocity`.
    float GetRelativeSpeed(const engine::Vector3& position, const engine::Vector3& velocity) const;
    // The flight time until a projectile meets the target; 0 when it is not closing on it.
    float GetInterceptionTime(const engine::Vector3& position, const engine::Vector3& velocity, int iterations) const;
};

}  // namespace zorvik
