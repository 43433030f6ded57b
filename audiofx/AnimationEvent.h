#pragma once

#include <vector>

#include "engine/particles/ParticleSystemModules.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace zorvik {

class SoundEffectDefinition;

// Receives the animation events of its object's clips: a particle burst and two sounds.
class AnimationEvent : public engine::Behaviour {
public:
    // A random count from the system's first burst: minimum included, maximum excluded.
    void Emit();
    void PlaySound();
    // The index is not used.
    void OnFootstep(int index);

    void Awake() override;

    // Scene data.
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<SoundEffectDefinition> soundEffect;
    engine::Ref<SoundEffectDefinition> footstepSound;

    std::vector<engine::ParticleBurst> bursts;
};

}  // namespace zorvik
