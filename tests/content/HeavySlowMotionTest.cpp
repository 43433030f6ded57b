// The helicopter and the tank of the missions, shot down by the soak's taps: each slows the game for
// its crash or explosions, and when it leaves the level inside that moment (an early despawn sends it
// back to its pool) the game comes back to full speed all the same and plays on at it.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "PlayThrough.h"
#include "combat/Health.h"
#include "core/time/TimeController.h"
#include "engine/time/Time.h"

namespace {

using HeavySlowMotionTest = play_through::PlayThroughTest;

constexpr int kTries = 8;

TEST_F(HeavySlowMotionTest, AHeavyEnemyRemovedInItsSlowMomentLeavesTheGameAtFullSpeed) {
    struct Case {
        const char* level;
        const char* step;
    };
    // Each stands in a wave with more to come, so the level plays on once it is gone.
    const Case cases[] = {{"Ocean06", "Helicopter"}, {"Moon07", "Heavy"}};
    ASSERT_TRUE(BootForPlay());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::Ref<zorvik::Enemy> heavy;
        // A try ends with the level. The soak's taps may miss the heavy on one, or bring it down while
        // the hero holds a hero-time weapon, whose own time control keeps the game at full speed; a
        // player then plays the level again.
        bool slowed = false;
        for (int attempt = 0; attempt < kTries && !slowed; ++attempt) {
            heavy.Reset();
            ASSERT_TRUE(testing_support::EnterLevel(c.level)) << "under " << testing_support::TopMenuName();
            const engine::GameObject* stepObject = engine::GameObject::Find(c.step);
            const engine::Ref<zorvik::SequencedEnemy> step(stepObject ? stepObject->GetComponent<zorvik::SequencedEnemy>() : nullptr);
            ASSERT_TRUE(step);
            bool over = false;
            const uint64_t killed = step->onEnemyKilled.Add(nullptr, [&heavy](zorvik::Enemy* enemy) { heavy = enemy; });
            const uint64_t completed = zorvik::LevelController::onLevelComplete.Add(nullptr, [&over] { over = true; });
            const uint64_t failed = zorvik::LevelController::onLevelFailed.Add(nullptr, [&over] { over = true; });
            zorvik::DebugSoakTest::StartGameplaySoak(false);
            for (int frame = 0; frame < 600 * 30 && !heavy && !over && step; ++frame) RunFrame(1.0f / 30.0f);
            zorvik::DebugSoakTest::StopSoak();
            if (step) step->onEnemyKilled.Remove(killed);
            zorvik::LevelController::onLevelComplete.Remove(completed);
            zorvik::LevelController::onLevelFailed.Remove(failed);
            if (heavy) {
                RunFrames(3, 1.0f / 30.0f);
                slowed = zorvik::TimeController::timeScaleTarget == 0.3f;
            } else if (over) {
                testing_support::RunUntilMenu(zorvik::Constants::Menus::ArmouryMenu, 60 * 60);
                zorvik::GameModeController::ResetRunState();  // a new run, as from the map
            }
        }
        ASSERT_TRUE(heavy) << "the soak's taps shoot it down";
        ASSERT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.3f) << "its slow moment runs";
        bool won = false;
        const uint64_t completed = zorvik::LevelController::onLevelComplete.Add(nullptr, [&won] { won = true; });
        heavy->DestroyMe();
        RunSeconds(1.0, 1.0f / 30.0f);
        zorvik::LevelController::onLevelComplete.Remove(completed);
        EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        // The heavy may have been the level's last enemy, whose end then follows at once.
        EXPECT_TRUE(won || testing_support::TopMenuName() == "HUDMenu") << "the level plays on, under "
                                                                        << testing_support::TopMenuName();
    }
}

}  // namespace
