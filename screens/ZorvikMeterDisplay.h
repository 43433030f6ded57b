#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Renderer;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class SharedParticleEmitter;
class SoundEffectDefinition;
class SoundEffectInstance;

// The Zorvik meter as a bar with its points and target, redrawn each time it is shown. A full bar
// with every case slot taken says so instead of the numbers.
class ZorvikMeterDisplay : public engine::Behaviour {
public:
    void SetZorvikMeter(float current, float target);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::Transform> barFill;
    engine::Ref<engine::Renderer> barFillRenderer;
    engine::Ref<engine::RichText> barText;
    engine::Ref<SoundEffectDefinition> barChargeSound;
    engine::Ref<SoundEffectDefinition> targetReachedSound;
    engine::Ref<SharedParticleEmitter> particles;
    engine::Ref<SharedParticleEmitter> targetReachedReachedParticles;

    // This display's own copy of the fill material, so cropping touches only this bar.
    engine::Ref<engine::Material> barFillMaterial;
    engine::Ref<SoundEffectInstance> chargeSource;
};

}  // namespace zorvik
