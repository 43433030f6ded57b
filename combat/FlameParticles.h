#pragma once

#include "combat/Projectile.h"
#include "core/util/MinMaxValue.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class SharedParticleEmitter;

// A flame that travels in a straight line from the muzzle to the aim point fixed at launch, in a
// time that grows with the distance, drawn by a jet burst at launch and a plume that grows along
// the way. It detonates the warhead on each collision-effect surface it touches and at its end.
class FlameParticles : public Projectile {
public:
    // The flight time a launch from here would get.
    float GetInterceptionTime() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;

    // The record's warhead at the current pose (when it names one), then back to the pool.
    void Detonate();

    // Scene data.
    MinMaxValue lifeTime{0.3f, 2.0f};
    MinMaxValue lifeTimeScaleDistance{5.0f, 100.0f};
    engine::Ref<SharedParticleEmitter> jetEmitter;
    engine::Ref<SharedParticleEmitter> jetPlumeEmitter;

    engine::Vector3 target;
    float lifeTimeLeft = 0.0f;
    float startLifeTime = 0.0f;
    engine::Vector3 startPosition;
    float speed = 1.0f;

private:
    float FlightTimeFor(float distance) const { return lifeTime.Lerp(lifeTimeScaleDistance.GetT(distance)); }
    void UpdatePlume();
};

}  // namespace zorvik
