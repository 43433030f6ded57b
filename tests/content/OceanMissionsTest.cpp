// The Ocean missions played by the soak test's taps alone, as a player would meet them: the hero's
// own weapon does every kill and nothing else is given him. Each runs from its start step to its end
// step, spawning enemies, freeing hostages, paying coins and firing danger shots on the way; and
// every shipped Ocean file loads with no fault.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "enemies/Enemy.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEndLevel.h"
#include "levels/SequencedEnemy.h"
#include "levels/SequencedHostage.h"
#include "missions/Objective.h"
#include "screens/ActionCallout.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

const char* const kOceanLevels[] = {"Ocean01", "Ocean02", "Ocean03", "Ocean04", "Ocean05",
                                    "Ocean06", "Ocean07", "Ocean08", "Ocean09"};

constexpr float kFps = 30.0f;

struct Play {
    bool ended = false;
    int spawned = 0;
    int hostages = 0;
    int rescued = 0;
    int coins = 0;
    int dangerShots = 0;
    std::string stuck;
};

class OceanMissionsTest : public testing_support::EngineTest {
protected:
    // Plays the loaded level under the soak until its end step starts or `seconds` of game time pass.
    static Play PlaySoaked(double seconds) {
        Play play;
        for (zorvik::SequencedEnemy* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedEnemy>(true))
            step->onEnemySpawned.Add(nullptr, [&play](zorvik::Enemy*) { ++play.spawned; });
        for (zorvik::SequencedHostage* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedHostage>(true))
            step->onProgress.Add(nullptr, [&play](zorvik::SequencedHostage::ProgressionEvent event) {
                if (event == zorvik::SequencedHostage::ProgressionEvent::OnSpawned) ++play.hostages;
                if (event == zorvik::SequencedHostage::ProgressionEvent::OnRescue) ++play.rescued;
            });
        zorvik::Objective::onObjectEvent.Add(nullptr, [&play](const std::string& id, float) {
            if (id == "CollectCoin") ++play.coins;
            if (id == "EnemyShotDangerBullet") ++play.dangerShots;
        });
        zorvik::LevelController::onLevelComplete.Add(nullptr, [&play] { play.ended = true; });
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        // The game plays the same at any frame rate: 30 frames a second keep the play-through
        // cheap, under the sanitizers too.
        const int frames = static_cast<int>(seconds * kFps);
        for (int frame = 0; frame < frames && !play.ended; ++frame) RunFrame(1.0f / kFps);
        if (!play.ended)
            for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
                if (node->Running()) play.stuck += " " + node->GetGameObject()->GetName();
        zorvik::DebugSoakTest::StopSoak();
        zorvik::Objective::onObjectEvent.Clear();
        zorvik::LevelController::onLevelComplete.Clear();
        return play;
    }
};

TEST_F(OceanMissionsTest, TheSoakPlaysEveryOceanMissionToItsEndStep) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    // Hostages die to stray shots and the blasts of the weapons the soak cycles through, and
    // henchmen to the first shots, so the rescues and danger shots are counted over the whole world.
    int rescued = 0;
    int dangerShots = 0;
    for (const char* name : kOceanLevels) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(testing_support::EnterLevel(name)) << "under " << testing_support::TopMenuName();
        const Play play = PlaySoaked(600.0);
        EXPECT_TRUE(play.ended) << "the end step completes the level; still running:" << play.stuck;
        EXPECT_GE(play.spawned, 6);
        EXPECT_GT(play.coins, 0);
        if (std::string(name) != "Ocean01") {
            EXPECT_GE(play.hostages, 1);
        }
        rescued += play.rescued;
        dangerShots += play.dangerShots;
    }
    EXPECT_GE(rescued, 2);
    EXPECT_GE(dangerShots, 20);
}

// The title comes up as the level starts, while the briefing HUD still shows.
TEST_F(OceanMissionsTest, AMissionShowsItsTitleAsItStarts) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::LevelController::SetSelectedLevelByName("Ocean01");
    zorvik::GameModeController::TransitionToCurrentLevel("");
    bool shown = false;
    for (int frame = 0; frame < 1200 && !shown; ++frame) {
        RunFrame();
        shown = zorvik::ActionCallout::IsVisible() &&
                zorvik::ActionCallout::instance->richText->GetText() ==
                    zorvik::LevelController::CurrentLevel()->GetLocalisedLevelName();
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Logged("could not be started", engine::LogLevel::Warning));
}

TEST_F(OceanMissionsTest, EveryShippedOceanFileLoadsWithoutAFault) {
    std::vector<std::string> names(std::begin(kOceanLevels), std::end(kOceanLevels));
    names.insert(names.end(), {"Beach01", "OceanBriefing01", "OceanBoss01", "Beach02"});
    for (const std::string& name : names) EXPECT_EQ(zorvik::LevelLoader::Load(name), std::vector<std::string>{});
}

}  // namespace
