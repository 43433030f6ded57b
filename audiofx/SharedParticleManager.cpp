#include "audiofx/SharedParticleManager.h"

#include "engine/core/Statics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
engine::Ref<SharedParticleManager> managerInstance;
const engine::ClassRegistration<SharedParticleManager> registration{"SharedParticleManager"};
const engine::Statics::Registration reset{"SharedParticleManager", [] { managerInstance.Reset(); }};
}  // namespace

SharedParticleManager* SharedParticleManager::GetInstance() { return managerInstance.Get(); }

void SharedParticleManager::Awake() { managerInstance = this; }

void SharedParticleManager::ClearParticles() {
    SharedParticleManager* manager = GetInstance();
    if (!manager) return;
    for (const engine::Ref<engine::ParticleSystem>& system : manager->particleSystems) {
        if (!system) continue;
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Clear(true);
    }
}

}  // namespace zorvik
