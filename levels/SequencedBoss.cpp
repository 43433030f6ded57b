/*
 * Drives a boss fight as a coroutine that alternates between waiting on stateTimer and choosing
 * the next attack. The start event launches BossSequence, and the end and reset events stop it
 * through the fight handle. Damaged is called from the parts' death events and works on the loop
 * only by rewriting stateTimer, which the loop reads again each frame. CanPlay decides both which
 * attacks may be chosen and, through IsAlive, whether the fight goes on.
 */
#include "levels/SequencedBoss.h"

#include "combat/DamageEffect.h"
#include "combat/Health.h"
#include "enemies/BossBear.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedBoss> registration{"SequencedBoss", [](auto& c) {
    c.Field("waitBetweenStates", &SequencedBoss::waitBetweenStates)
        .Records("attackState", &SequencedBoss::attackState,
                 [](auto& r) {
                     r.Field("animation", &AnimationHealthPair::animation)
                         .Field("healths", &AnimationHealthPair::healths)
                         .Field("requiredType", &AnimationHealthPair::requiredType);
                 })
        .Field("animator", &SequencedBoss::animator)
        .Field("damaged", &SequencedBoss::damaged)
        .Field("damageEffect", &SequencedBoss::damageEffect)
        .Field("boss", &SequencedBoss::boss);
}};
const engine::EnumRegistration<AnimationHealthPairType> pairTypeNames{
    "AnimationHealthPairType",
    {{"AllAlive", AnimationHealthPairType::AllAlive}, {"OneAlive", AnimationHealthPairType::OneAlive}}};

// An attack state without a clip holds the loop this long.
constexpr float kNoClipPause = 10.0f;
}  // namespace

// The two modes treat gaps differently. An empty reference is skipped under OneAlive but fails
// AllAlive. With an empty list OneAlive gives false, while AllAlive gives true, so such a state
// stays playable and keeps IsAlive true.
bool AnimationHealthPair::CanPlay() const {
    if (requiredType == AnimationHealthPairType::OneAlive) {
        for (const engine::Ref<Health>& part : healths)
            if (const Health* health = part.Get(); health && health->IsAlive()) return true;
        return false;
    }
    for (const engine::Ref<Health>& part : healths) {
        const Health* health = part.Get();
        if (!health || !health->IsAlive()) return false;
    }
    return true;
}

SequencedBoss::SequencedBoss() { Hook(); }

// The fight handle is not copied, so a copy made during a fight starts without a running task of
// its own.
SequencedBoss::SequencedBoss(const SequencedBoss& other)
    : LevelSequence(other),
      waitBetweenStates(other.waitBetweenStates),
      attackState(other.attackState),
      animator(other.animator),
      damaged(other.damaged),
      damageEffect(other.damageEffect),
      boss(other.boss),
      stateTimer(other.stateTimer) {
    Hook();
}

void SequencedBoss::Hook() {
    onSequenceStart.Add(this, &SequencedBoss::StartBoss);
    onSequenceEnd.Add(this, &SequencedBoss::StopBoss);
    onSequenceReset.Add(this, &SequencedBoss::StopBoss);
}

bool SequencedBoss::IsAlive() const {
    for (const AnimationHealthPair& state : attackState)
        if (state.CanPlay()) return true;
    return false;
}

void SequencedBoss::StartBoss(LevelSequence* /*sequence*/) {
    if (!animator) engine::Log::Error(GetGameObject()->GetName() + " has no boss animator to play", GetGameObject());
    // Stops a loop left from an earlier start; two loops would both count down stateTimer and
    // trigger attacks.
    StopTask(fight);
    fight = StartTask(BossSequence());
}

void SequencedBoss::StopBoss(LevelSequence* /*sequence*/) { StopTask(fight); }

void SequencedBoss::SetActivated(bool activated) {
    if (BossBear* bear = boss.Get()) bear->BossActivated = activated;
}

void SequencedBoss::Trigger(const engine::AnimationClip* clip) {
    // Without an animator the fight still keeps its timing, since waits come from the clip's
    // length and not from the animator.
    if (engine::Animator* own = animator.Get(); own && clip) own->SetTrigger(clip->GetName());
}

engine::Task SequencedBoss::BossSequence() {
    for (const AnimationHealthPair& state : attackState) {
        for (const engine::Ref<Health>& part : state.healths) {
            Health* health = part.Get();
            if (!health) continue;
            // Once per part however often the fight starts.
            health->onDeath.Remove(this, &SequencedBoss::Damaged);
            health->onDeath.Add(this, &SequencedBoss::Damaged);
            health->Invincible = false;
        }
    }
    SetActivated(true);
    while (true) {
        // The timer is tested again after each frame, so a value written by Damaged takes effect
        // on the next pass.
        while (stateTimer > 0.0f) {
            stateTimer -= engine::Time::DeltaTime();
            co_await engine::NextFrame{};
        }
        if (IsAlive()) {
            // Collects indices into attackState, so the random pick is spread over playable states
            // alone. With states 0 and 2 playable, playable is {0, 2} and a pick of 1 selects
            // attackState[2]. The list cannot be empty here, because IsAlive has just found a
            // playable state.
            std::vector<size_t> playable;
            for (size_t i = 0; i < attackState.size(); ++i)
                if (attackState[i].CanPlay()) playable.push_back(i);
            const AnimationHealthPair& chosen =
                attackState[playable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(playable.size())))]];
            if (const engine::AnimationClip* clip = chosen.animation.Get()) {
                Trigger(clip);
                // Adding keeps the overshoot of the last wait. A timer at 0.02 after a 0.03 second
                // frame stands at -0.01; a 2 second clip with a 1 second pause then gives 2.99.
                stateTimer += clip->GetLength() + waitBetweenStates.RandomRange();
            } else {
                stateTimer = kNoClipPause;
            }
        }
        // Evaluated outside the branch above, so a boss with no playable state, or with an empty
        // attackState, also comes here, is deactivated and ends the step.
        const bool alive = IsAlive();
        SetActivated(alive);
        if (!alive) {
            EndSequence();
            co_return;
        }
        // A clip of no length must not spin the loop within one frame.
        if (stateTimer <= 0.0f) co_await engine::NextFrame{};
    }
}

// Drops what is left of the current attack and its pause, then waits for the reaction alone. With
// 3 seconds left and a 1.5 second reaction, the timer becomes 1.5. After the last part's death the
// loop waits this out too before it finds the boss beaten.
void SequencedBoss::Damaged() {
    stateTimer = 0.0f;
    if (const engine::AnimationClip* reaction = damaged.Get()) {
        Trigger(reaction);
        stateTimer += reaction->GetLength();
    }
    if (DamageEffect* flash = damageEffect.Get()) flash->PlayEffect();
}

std::string SequencedBoss::EditorLabel() const {
    if (!attackState.empty() && !attackState.front().healths.empty())
        if (const Health* first = attackState.front().healths.front().Get())
            return "SequencedBossState_" + first->GetGameObject()->GetName();
    return "SequencedBossState";
}

}  // namespace zorvik
