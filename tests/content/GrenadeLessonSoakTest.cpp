// The grenade lesson in its mission, played by the soak test's taps alone: the soak catches a
// grenade from cover, throws it back at the thrower and the lesson ends with its flag set.
#include <gtest/gtest.h>

#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelController.h"
#include "missions/GrenadeTutorial.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

class GrenadeLessonSoakTest : public testing_support::EngineTest {};

TEST_F(GrenadeLessonSoakTest, TheSoakCatchesAGrenadeThrowsItBackAndTheLessonSetsItsFlag) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean03"));
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<zorvik::GrenadeTutorial>(true).size(), 1u);
    bool ended = false;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < 600 * 60 && !ended; ++frame) RunFrame();
    zorvik::DebugSoakTest::StopSoak();
    zorvik::LevelController::onLevelComplete.Clear();
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(zorvik::GrenadeTutorial::kFlag));
    EXPECT_TRUE(ended) << "the mission plays on to its end step";
}

}  // namespace
