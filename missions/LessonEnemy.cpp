/*
 * Adjusts a staged enemy, either the live one together with its spawn record or the step's request
 * for it.
 */
#include "missions/LessonEnemy.h"

#include "combat/Health.h"
#include "enemies/Enemy.h"
#include "engine/animation/AnimationClip.h"
#include "levels/SequencedEnemy.h"

namespace zorvik::LessonEnemy {

void SetInvincible(Enemy& enemy, const bool invincible) {
    enemy.SpawnParameters.invincible = invincible;
    if (Health* own = enemy.health.Get()) own->Invincible = invincible;
}

float SpawnSeconds(const Enemy* enemy) {
    // No enemy or no clip gives 0, so a caller has nothing to wait for.
    const engine::AnimationClip* clip = enemy ? enemy->SpawnParameters.spawnAnimation.Get() : nullptr;
    return clip ? clip->GetLength() : 0.0f;
}

void HoldAttack(SequencedEnemy& step) {
    EnemySpawnParameters& request = step.enemyParameters;
    const Enemy* authored = request.enemyTemplate.Get();
    // The step's own idle loop comes first, then the template's default, and an empty clip if
    // there is no template.
    request.attackAnimation =
        request.idleLoopAnimation ? request.idleLoopAnimation
                                  : (authored ? authored->defaultParameters.idleLoopAnimation : engine::Ref<engine::AnimationClip>());
    request.invincible = true;
}

}  // namespace zorvik::LessonEnemy
