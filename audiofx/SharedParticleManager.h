#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Owner of the particle systems that emitters share. For now it only clears them on scene changes.
class SharedParticleManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    static SharedParticleManager* GetInstance();
    // Stops every shared system and drops its particles at once; nothing without a manager.
    static void ClearParticles();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zorvik
