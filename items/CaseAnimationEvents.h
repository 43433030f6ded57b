#pragma once

#include <vector>

#include "engine/particles/ParticleSystemModules.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// Clip events of a case model: a burst when it opens, bursts and the explode sound when it goes.
class CaseAnimationEvents : public engine::Behaviour {
public:
    void Awake() override;
    void Open();
    void Death();

    // Scene data.
    engine::Ref<engine::ParticleSystem> open;
    engine::Ref<engine::ParticleSystem> death;
    engine::Ref<engine::ParticleSystem> death2;
    std::vector<engine::ParticleBurst> bursts;
    engine::Ref<SoundEffectDefinition> unlock_crate_explode;

private:
    // Emits a random count from the system's first burst, at least its minimum, below its maximum.
    void Burst(engine::ParticleSystem* system);
};

}  // namespace zorvik
