#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Feeds a particle system shared by many emitters. For now only the template it feeds.
class SharedParticleEmitter : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSystemTemplate;
};

}  // namespace zorvik
