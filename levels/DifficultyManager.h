#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Turns the level's difficulty into the two scalars enemy attacks read: at each level start both
// curves are evaluated at 3 in survival mode, else at the selected level's difficulty.
class DifficultyManager : public engine::Behaviour {
public:
    static float EnemyTargetingTimeScalar() { return enemyTargetingTimeScalar; }
    static float EnemyDangerShotChanceScalar() { return enemyDangerShotChanceScalar; }

    void Awake() override;
    void OnDestroy() override;

    // Scene data: curves over the difficulty value.
    engine::AnimationCurve EnemyTargetingPerScalarPerDifficultyLevel;
    engine::AnimationCurve EnemyDangerShotChanceScalarPerDifficultyLevel;

    static void Reset();

private:
    void OnLevelStart();

    static float enemyTargetingTimeScalar;
    static float enemyDangerShotChanceScalar;
};

}  // namespace zorvik
