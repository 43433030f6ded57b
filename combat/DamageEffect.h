#pragma once

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

class Health;
class ProxyCurve;

// Flashes a renderer when its Health is hurt: one shader property follows a tuned curve from the
// hit for the curve's length, then goes back to 0. It writes through a property block, so the
// renderer's material is never copied. Enabled only while a flash runs.
class DamageEffect : public engine::Behaviour {
public:
    // Starts the flash again from the curve's beginning; nothing in cinematic mode.
    void PlayEffect();
    void EndEffect();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<zorvik::Health> health;
    engine::Ref<ProxyCurve> damageAnimation;
    bool playWhenDead = true;
    engine::Ref<engine::Renderer> renderer;

    // Runtime.
    engine::MaterialPropertyBlock propertyBlock;
    float damageTime = 0.0f;
    float duration = 0.0f;
    float lastDamageStrength = 0.0f;

    static constexpr const char* strengthProperty = "_DamageColorStrength";

private:
    void OnDamaged();
    void OnDeath();
    void WriteStrength(float strength);
};

}  // namespace zorvik
