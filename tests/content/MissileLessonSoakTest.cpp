// The missile lesson in its mission, played by the soak test's taps alone: the enemy fires on the
// lesson's command, the soak shoots a missile down and the lesson ends with its flag set.
#include <gtest/gtest.h>

#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelController.h"
#include "missions/MissileTutorial.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

class MissileLessonSoakTest : public testing_support::EngineTest {};

TEST_F(MissileLessonSoakTest, TheSoakShootsAMissileDownAndTheLessonSetsItsFlag) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean05"));
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<zorvik::MissileTutorial>(true).size(), 1u);
    bool ended = false;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
    engine::Random::InitState(3);  // the soak's taps from a known seed, as the other lesson tests draw them
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < 600 * 60 && !ended; ++frame) RunFrame();
    zorvik::DebugSoakTest::StopSoak();
    zorvik::LevelController::onLevelComplete.Clear();
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(zorvik::MissileTutorial::kFlag));
    EXPECT_TRUE(ended) << "the mission plays on to its end step";
}

}  // namespace
