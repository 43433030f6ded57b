#pragma once

#include "combat/Projectile.h"
#include "engine/math/Vector3.h"

namespace zorvik {

// The plain straight-flying shot: leaves the muzzle a little ahead at the record's speed, flies
// along its heading toward the (re-predicted) aim point every frame on game time, sweeps the
// collision-effect surfaces it passes and detonates the warhead where it arrives. It may home.
class Bullet : public Projectile {
public:
    float GetInterceptionTime() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;

    // The record's warhead at the current pose (when it names one), then back to the pool.
    void Detonate();

    // Scene data.
    float speed = 50.0f;
    float length = 1.0f;
    bool isSeeker = false;

    engine::Vector3 target;

private:
    engine::Vector3 AimPoint() const;
};

}  // namespace zorvik
