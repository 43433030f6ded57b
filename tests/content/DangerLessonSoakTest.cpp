// The danger-shot lesson in the first mission, played by the soak test's taps alone: the shooter
// fires warned shots until one is avoided, the soak kills it and the mission plays on to its end.
#include <vector>

#include <gtest/gtest.h>

#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelController.h"
#include "missions/DangerShotTutorial2.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

class DangerLessonSoakTest : public testing_support::EngineTest {};

TEST_F(DangerLessonSoakTest, TheSoakGetsThroughTheLessonAndTheMissionEnds) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean01"));
    const std::vector<zorvik::DangerShotTutorial2*> lessons =
        engine::GameObject::FindObjectsOfType<zorvik::DangerShotTutorial2>(true);
    ASSERT_EQ(lessons.size(), 1u);
    const engine::Ref<zorvik::DangerShotTutorial2> lesson = lessons.front();
    bool ended = false;
    bool slowed = false;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < 600 * 60 && !ended; ++frame) {
        RunFrame();
        slowed = slowed || (lesson && lesson->slowMotion);
    }
    zorvik::DebugSoakTest::StopSoak();
    zorvik::LevelController::onLevelComplete.Clear();
    EXPECT_TRUE(slowed) << "a shot left in slow motion";
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(zorvik::DangerShotTutorial2::kFlag));
    EXPECT_TRUE(ended) << "the mission plays on to its end step";
    EXPECT_FALSE(zorvik::TimeController::Paused());
}

}  // namespace
