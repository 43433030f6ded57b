#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "levels/LevelSequence.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace zorvik {

class BossBear;
class DamageEffect;
class Health;

enum class AnimationHealthPairType : int32_t { AllAlive = 0, OneAlive = 1 };

// One attack state of a boss: the clip whose name is its animator trigger, and the parts it needs.
struct AnimationHealthPair {
    engine::Ref<engine::AnimationClip> animation;
    std::vector<engine::Ref<Health>> healths;
    AnimationHealthPairType requiredType = AnimationHealthPairType::AllAlive;

    // AllAlive: every part lives (no parts counts as all); OneAlive: at least one does.
    bool CanPlay() const;
};

// Runs a boss fight: it keeps picking at random one of the attack states whose parts still stand,
// triggers its clip and waits for it and a random pause; a part's death plays the damaged reaction
// and cuts the attack short. When no state can play any more the boss is beaten, deactivated and the
// step ends.
class SequencedBoss : public LevelSequence {
public:
    SequencedBoss();
    SequencedBoss(const SequencedBoss& other);

    void StartBoss(LevelSequence* sequence);
    engine::Task BossSequence();
    void Damaged();
    bool IsAlive() const;
    std::string EditorLabel() const;

    // Authored fields.
    MinMaxValue waitBetweenStates;
    std::vector<AnimationHealthPair> attackState;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> damaged;
    engine::Ref<DamageEffect> damageEffect;
    engine::Ref<BossBear> boss;
    // Seconds of game time until the next attack is chosen.
    float stateTimer = 0.0f;

private:
    void Hook();
    void StopBoss(LevelSequence* sequence);
    void SetActivated(bool activated);
    void Trigger(const engine::AnimationClip* clip);

    engine::TaskHandle fight;
};

}  // namespace zorvik
