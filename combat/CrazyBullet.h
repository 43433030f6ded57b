#pragma once

#include "combat/Projectile.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class SphereCollider;
}

namespace zorvik {

// A wobbling, accelerating shot: a path point runs toward the predicted aim point while the shown
// projectile swings around it on smooth noise. The swing fades in over the first 5 units and out
// over the last 5 before the aim point. It may home, detonate by itself on arrival or look for a
// hit around the aim point, and goes back to the pool quietly when its life time runs out.
class CrazyBullet : public Projectile {
public:
    float GetInterceptionTime() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;

    // The record's warhead at the current pose (when it names one), then back to the pool.
    void Detonate();

    // Scene data.
    float speed = 50.0f;
    float acceleration = 0.0f;
    float maxSpeed = 200.0f;
    float length = 1.0f;
    float maxLifeTime = 10.0f;
    bool selfDetonate = false;
    engine::Vector3 amplitude;
    engine::Vector3 frequency{1.0f, 1.0f, 1.0f};
    // Its radius sizes the hit test around a passed aim point.
    engine::Ref<engine::SphereCollider> sphereCollider;

    engine::Vector3 target;
    engine::Vector3 direction = engine::Vector3::Forward();
    engine::Vector3 position;
    engine::Vector3 startPosition;
    float lifeTimeLeft = 0.0f;
    float oldDistancetoImpact = 1000.0f;

private:
    bool PassedTargetHit() const;
    void Move(const engine::Vector3& aimPoint, float step, float delta);
};

}  // namespace zorvik
