#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace zorvik {

// The particle systems shared by many emitters. For now only the reclaim that every scene load runs.
class SharedParticleManager : public engine::Behaviour {
public:
    // Stops every shared system and clears its particles at once; nothing without a manager.
    static void ClearParticles();
    static SharedParticleManager* GetInstance();

    void Awake() override;

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};

}  // namespace zorvik
