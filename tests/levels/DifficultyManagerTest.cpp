/*
 * Checks that DifficultyManager's two static scalars are read from its curves at the difficulty of
 * the mission being started. Each case selects a level and a mode, starts the mission and compares
 * both scalars; before the first start they are 1.
 */
#include "levels/DifficultyManager.h"

#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"

namespace {

using zorvik::DifficultyManager;
using zorvik::GameMode;
using zorvik::LevelController;

class DifficultyManagerTest : public testing_support::EngineTest {
protected:
    // Curves that give back the difficulty they are read at (and twice it).
    static DifficultyManager* MakeManager() {
        auto* manager = engine::GameObject::Create("Difficulty")->AddComponent<DifficultyManager>();
        // Linear from (0, 0) to (3, 3), so the result is the difficulty itself; the second curve
        // ends at 6 and so cannot be confused with this one.
        manager->EnemyTargetingPerScalarPerDifficultyLevel = engine::AnimationCurve::Linear(0.0f, 0.0f, 3.0f, 3.0f);
        manager->EnemyDangerShotChanceScalarPerDifficultyLevel = engine::AnimationCurve::Linear(0.0f, 0.0f, 3.0f, 6.0f);
        return manager;
    }
};

TEST_F(DifficultyManagerTest, TheScalarsFollowTheLevelsDifficultyOrThreeInSurvival) {
    // The controllers must exist before the static calls below, which work through them.
    engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    engine::GameObject::Create("GameModeController")->AddComponent<zorvik::GameModeController>();
    MakeManager();
    EXPECT_EQ(DifficultyManager::EnemyTargetingTimeScalar(), 1.0f) << "before any level start";
    EXPECT_EQ(DifficultyManager::EnemyDangerShotChanceScalar(), 1.0f);

    struct Case {
        const char* level;
        int difficulty;
        GameMode mode;
        float expected;
    };
    // Survival ignores the level's own difficulty: 1 is set, yet the curves are read at 3, giving
    // 3 and 6.
    const Case cases[] = {
        {"Ocean03", 2, GameMode::Story, 2.0f},
        {"Ocean03", 0, GameMode::Story, 0.0f},
        {"Ocean03", 1, GameMode::Survival, 3.0f},
        {"", 0, GameMode::Story, 0.0f},
    };
    for (const Case& c : cases) {
        zorvik::LevelDefinition* level = LevelController::GetLevelDefinition(c.level);
        // The empty name may yield no definition; selecting null then counts as difficulty 0.
        if (level) level->difficulty = c.difficulty;
        LevelController::SetSelectedLevel(level);
        zorvik::GameModeController::SelectedMode(c.mode);
        // Comes last, because the scalars take up the selected level and mode when the mission
        // starts.
        LevelController::StartMission();
        EXPECT_NEAR(DifficultyManager::EnemyTargetingTimeScalar(), c.expected, 1e-4f) << c.level << " " << c.difficulty;
        EXPECT_NEAR(DifficultyManager::EnemyDangerShotChanceScalar(), 2.0f * c.expected, 1e-4f);
    }
}

}  // namespace
