#pragma once

#include "combat/Projectile.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

namespace zorvik {

// A dropped bomb flown by the physics engine: thrown along the shot ray at its own speed, nose
// along its velocity, detonating on its first contact, or gone quietly after `maxLifeTime`.
class Bomb : public Projectile {
public:
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;

    // The record's warhead at the current pose (when it names one), then back to the pool.
    void Detonate();

    void OnCollisionEnter(const engine::Collision& collision) override;

    // Scene data.
    float speed = 5.0f;
    engine::Ref<engine::Rigidbody> rigidbody;
    float maxLifeTime = 10.0f;

    float launchTime = 0.0f;
};

}  // namespace zorvik
