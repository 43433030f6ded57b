/*
 * Each handler looks up its enemy at the moment of the call and drops the event if the reference
 * is empty. The registration exposes the three handlers by name, so renaming one means changing
 * its string as well.
 */
#include "enemies/EnemyAnimator.h"

#include "audiofx/SoundEffectDefinition.h"
#include "enemies/Enemy.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyAnimator> registration{"EnemyAnimator", [](auto& c) {
    c.Method("PrepareShot", &EnemyAnimator::PrepareShot)
        .Method("PlayFoleySound", &EnemyAnimator::PlayFoleySound)
        .Method("PlayVoiceSound", &EnemyAnimator::PlayVoiceSound);
}};
const engine::ClassRegistration<EnemyPreAllocator> preAllocatorRegistration{"EnemyPreAllocator"};
}  // namespace

void EnemyAnimator::PrepareShot(int index) {
    if (Enemy* target = enemy.Get()) target->PrepareShot(index);
}

void EnemyAnimator::PlayFoleySound(SoundEffectDefinition* definition) {
    // A missing sound is logged against this object but does not stop the call: the enemy's method
    // still receives the null.
    if (!definition) engine::Log::Error("Not sound set", this);
    if (Enemy* target = enemy.Get()) target->PlayFoleySound(definition);
}

void EnemyAnimator::PlayVoiceSound(SoundEffectDefinition* definition) {
    if (!definition) engine::Log::Error("Not sound set", this);
    if (Enemy* target = enemy.Get()) target->PlayVoiceSound(definition);
}

}  // namespace zorvik
