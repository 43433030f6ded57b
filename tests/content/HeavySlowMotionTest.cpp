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

TEST_F(HeavySlowMotionTest, AHeavyEnemyRemovedInItsSlowMomentLeavesTheGameAtFullSpeed) {
    struct Case {
        const char* level;
        const char* step;
    };
    const Case cases[] = {{"Ocean06", "Helicopter"}, {"Ocean08", "Tank"}};
    ASSERT_TRUE(BootForPlay());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_TRUE(testing_support::EnterLevel(c.level)) << "under " << testing_support::TopMenuName();
        const engine::GameObject* stepObject = engine::GameObject::Find(c.step);
        auto* step = stepObject ? stepObject->GetComponent<zorvik::SequencedEnemy>() : nullptr;
        ASSERT_NE(step, nullptr);
        engine::Ref<zorvik::Enemy> heavy;
        const uint64_t killed = step->onEnemyKilled.Add(nullptr, [&heavy](zorvik::Enemy* enemy) { heavy = enemy; });
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        for (int frame = 0; frame < 600 * 30 && !heavy; ++frame) RunFrame(1.0f / 30.0f);
        zorvik::DebugSoakTest::StopSoak();
        step->onEnemyKilled.Remove(killed);
        ASSERT_TRUE(heavy) << "the soak's taps shoot it down";
        RunFrames(3, 1.0f / 30.0f);
        ASSERT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.3f) << "its slow moment runs";
        heavy->DestroyMe();
        RunSeconds(1.0, 1.0f / 30.0f);
        EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(testing_support::TopMenuName(), "HUDMenu") << "the level plays on";
    }
}

}  // namespace
