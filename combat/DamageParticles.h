#pragma once

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Health;
class SharedParticleEmitter;

// Smoke or sparks that follow a Health: the emitter runs while the health fraction lies in a tuned
// range and stops at death; after death the emission slows down over a tuned time until it stops.
// This component is enabled only while that slow-down runs.
class DamageParticles : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Scene data.
    engine::Ref<zorvik::Health> health;
    engine::Ref<SharedParticleEmitter> particles;
    MinMaxValue emitInHealthRange{0.0f, 1.0f};
    // Negative switches the slow-down off.
    float durationAfterDeath = 10.0f;
    float endInterval = 1.0f;

    // Runtime.
    float startInterval = 0.0f;
    bool registered = false;
    float deathTime = 0.0f;

private:
    void OnHealthChanged();
    void OnReset();
    void OnDeath();
    void SetEmitting(bool on);
};

}  // namespace zorvik
