/*
 * Turns the difficulty of the starting level into two scalars for enemy behaviour. They are
 * static, so readers need no instance: both are 1 until the first level start and then keep their
 * values until the next one or a Reset. Destroying the manager only ends its subscription.
 */
#include "levels/DifficultyManager.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"

namespace zorvik {

float DifficultyManager::enemyTargetingTimeScalar = 1.0f;
float DifficultyManager::enemyDangerShotChanceScalar = 1.0f;

namespace {
const engine::ClassRegistration<DifficultyManager> registration{"DifficultyManager", [](auto& c) {
    c.Field("EnemyTargetingPerScalarPerDifficultyLevel", &DifficultyManager::EnemyTargetingPerScalarPerDifficultyLevel)
        .Field("EnemyDangerShotChanceScalarPerDifficultyLevel",
               &DifficultyManager::EnemyDangerShotChanceScalarPerDifficultyLevel);
}};
const engine::Statics::Registration reset{"DifficultyManager", [] { DifficultyManager::Reset(); }};
}  // namespace

void DifficultyManager::Reset() {
    enemyTargetingTimeScalar = 1.0f;
    enemyDangerShotChanceScalar = 1.0f;
}

void DifficultyManager::Awake() { LevelController::onLevelStart.Add(this, &DifficultyManager::OnLevelStart); }

void DifficultyManager::OnDestroy() { LevelController::onLevelStart.Remove(this, &DifficultyManager::OnLevelStart); }

// Without a selected level the difficulty is 0.
void DifficultyManager::OnLevelStart() {
    float difficulty = 0.0f;
    // Survival is tested first and counts as difficulty 3 whatever level is loaded. In other modes
    // a level of difficulty 2 has both scalars evaluated at 2.
    if (GameModeController::GetSelectedGameModeDefinition().gameMode == GameMode::Survival)
        difficulty = 3.0f;
    else if (const LevelDefinition* level = LevelController::CurrentLevel())
        difficulty = static_cast<float>(level->difficulty);
    enemyTargetingTimeScalar = EnemyTargetingPerScalarPerDifficultyLevel.Evaluate(difficulty);
    enemyDangerShotChanceScalar = EnemyDangerShotChanceScalarPerDifficultyLevel.Evaluate(difficulty);
}

}  // namespace zorvik
