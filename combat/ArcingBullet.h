#pragma once

#include "combat/Projectile.h"
#include "core/util/MinMaxValue.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace zorvik {

// A shot lobbed on a ballistic arc that meets its aim point after the straight-line distance over
// its speed. Slow shots may be range-limited and fall short. It detonates where it reaches the aim
// point with something hittable there, or where its path runs into something hittable once past
// the flight time; a shot that meets nothing returns to the pool after `maxLifeTime`.
class ArcingBullet : public Projectile {
public:
    float GetInterceptionTime() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;

    // The record's warhead at the current pose (when it names one), then back to the pool.
    void Detonate();

    // Scene data.
    float speed = 50.0f;
    MinMaxValue range{0.0f, 0.0f};
    MinMaxValue rangeSpeed{0.0f, 0.0f};
    // A curve without keys leaves the speed alone.
    engine::AnimationCurve speedMultiplierOverTargetDistance;
    float length = 1.0f;
    // Seconds of game time a flight lasts at most.
    float maxLifeTime = 10.0f;

    engine::Vector3 target;
    engine::Vector3 direction = engine::Vector3::Forward();
    engine::Vector3 startPosition;
    float startDistance = 0.0f;
    float currentTime = 0.0f;
    float flightTime = 0.0f;
};

}  // namespace zorvik
