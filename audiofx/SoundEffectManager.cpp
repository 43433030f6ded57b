#include "audiofx/SoundEffectManager.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

engine::Ref<SoundEffectManager> SoundEffectManager::instance;

namespace {
const engine::ClassRegistration<SoundEffectManager> registration{"SoundEffectManager"};
}

SoundEffectManager* SoundEffectManager::GetInstance() { return instance.Get(); }

void SoundEffectManager::Awake() {
    if (!instance) instance = this;
}

void SoundEffectManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

SoundEffectInstance* SoundEffectManager::Play(SoundEffectDefinition* definition, engine::GameObject* source,
                                              float delay, float depth) {
    SoundEffectManager* manager = instance.Get();
    if (!definition || !manager) return nullptr;
    if (manager->playing.size() >= kVoices) manager->playing.pop_front();
    manager->playing.push_back({definition, source ? source : manager->GetGameObject(), delay, depth});
    return &manager->playing.back();
}

}  // namespace zorvik
