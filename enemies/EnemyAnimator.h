#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Enemy;
class SoundEffectDefinition;

// Receives the animation events of the enemy's clips on the animated model and passes them on.
class EnemyAnimator : public engine::Behaviour {
public:
    void PrepareShot(int index);
    void PlayFoleySound(SoundEffectDefinition* definition);
    void PlayVoiceSound(SoundEffectDefinition* definition);

    engine::Ref<Enemy> enemy;
};

// Marks an enemy template the spawn steps pre-allocate; no data, no behaviour.
class EnemyPreAllocator : public engine::Behaviour {};

}  // namespace zorvik
