#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Keeps a particle system at the pace of real time while game time runs slower: each frame it adds
// what the capped real delta exceeds the game delta by.
class RealTimeParticles : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace zorvik
