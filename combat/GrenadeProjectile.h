#pragma once

#include "combat/Projectile.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace zorvik {

// A lobbed grenade flown by the physics engine: thrown at launch with the velocity that lands it on
// the aim point after `flightTime`, carried on the bullet-travel layer until shortly before then,
// set off by touching an auto-aim target or a combo prop, or in any case `extraDetonationTime`
// after it was due to land.
class GrenadeProjectile : public Projectile {
public:
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileLateUpdate() override { UpdateTimedEvents(); }

    void UpdateTimedEvents();
    // Back on its own layer: full collisions.
    void DetectCollisions();
    // The record's warhead at the current pose (when it names one), then back to the pool.
    void Detonate();

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Scene data.
    float flightTime = 1.5f;
    float extraDetonationTime = 0.5f;
    float fullCollisionTime = 0.3f;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::TrailRenderer> trailRenderer;

    int defaultLayer = 0;
    // Negative: not running.
    float detonateTimer = -1.0f;
    float detectCollisionTimer = -1.0f;
};

}  // namespace zorvik
