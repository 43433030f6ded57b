#include "audiofx/SharedParticleManager.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
engine::Ref<SharedParticleManager> instance;
const engine::ClassRegistration<SharedParticleManager> registration{"SharedParticleManager"};
const engine::Statics::Registration reset{"SharedParticleManager", [] { instance = nullptr; }};
}  // namespace

SharedParticleManager* SharedParticleManager::GetInstance() { return instance.Get(); }

void SharedParticleManager::Awake() { instance = this; }

void SharedParticleManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void SharedParticleManager::ClearParticles() {
    SharedParticleManager* manager = instance.Get();
    if (!manager) return;
    for (const auto& ref : manager->particleSystems) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            system->Clear(true);
        }
    }
}

}  // namespace zorvik
