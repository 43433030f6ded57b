// The Ocean missions and its boss played by the soak test's taps alone, as a player would meet them:
// the hero's own weapon does every kill and nothing else is given him. Each runs from its start step
// to its end step, spawning enemies, freeing hostages, paying coins and firing danger shots on the
// way (a failed mission is played again, as a player would; the first ones never need it), and the
// boss falls to the shots of its own fight; every shipped Ocean file loads with no fault.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayThrough.h"
#include "combat/Health.h"
#include "enemies/BossBear.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelLoader.h"
#include "levels/SequencedBoss.h"
#include "screens/ActionCallout.h"
#include "support/MenuWaits.h"

namespace {

const char* const kOceanLevels[] = {"Ocean01", "Ocean02", "Ocean03", "Ocean04", "Ocean05",
                                    "Ocean06", "Ocean07", "Ocean08", "Ocean09"};

// The game plays the same at any frame rate: 30 frames a second keep the play-through cheap, under
// the sanitizers too.
constexpr float kFps = 30.0f;

using OceanMissionsTest = play_through::PlayThroughTest;

TEST_F(OceanMissionsTest, TheSoakPlaysEveryOceanMissionToItsEndStep) {
    ASSERT_TRUE(BootForPlay());
    // Hostages die to stray shots and the blasts of the weapons the soak cycles through, and
    // henchmen to the first shots, so the rescues and danger shots are counted over the whole world.
    int rescued = 0;
    int dangerShots = 0;
    for (const char* name : kOceanLevels) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(testing_support::EnterLevel(name)) << "under " << testing_support::TopMenuName();
        const play_through::Play play = PlaySoaked(600.0, kFps);
        EXPECT_TRUE(play.ended) << "the end step completes the level; still running:" << play.stuck;
        EXPECT_EQ(play.endScene, std::string(name)) << "failed " << play.failed << " times";
        // The danger shots hurt, but a player who shoots them down comes through the first missions
        // at the first try. Ocean03's crowd fires past its own men, so he may need another there.
        if (name == std::string("Ocean01") || name == std::string("Ocean02")) {
            EXPECT_EQ(play.failed, 0) << "died " << play.deaths << " times";
        }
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

// The bear stands in view, so the soak's taps find its parts; they take no hurt before the fight
// (the guards' fight comes first), and each falls to a shot while the bear's own fight runs.
TEST_F(OceanMissionsTest, TheSoakBeatsTheOceanBossInItsOwnFight) {
    ASSERT_TRUE(BootForPlay());
    ASSERT_TRUE(testing_support::EnterLevel("OceanBoss01")) << "under " << testing_support::TopMenuName();
    const auto bears = engine::GameObject::FindObjectsOfType<zorvik::BossBear>(true);
    const auto steps = engine::GameObject::FindObjectsOfType<zorvik::SequencedBoss>(true);
    ASSERT_EQ(bears.size(), 1u);
    ASSERT_EQ(steps.size(), 1u);
    zorvik::BossBear* bear = bears.front();
    const zorvik::SequencedBoss* fight = steps.front();
    std::vector<zorvik::Health*> parts;
    for (const auto& arm : bear->punchingArms) parts.push_back(arm.Get());
    for (const auto& beam : bear->beamWeapons) parts.push_back(beam.Get());
    for (const auto& turret : bear->turrets) parts.push_back(turret ? turret->health.Get() : nullptr);
    ASSERT_EQ(parts.size(), 5u);
    int fallenInTheFight = 0;
    for (zorvik::Health* part : parts) {
        ASSERT_NE(part, nullptr);
        part->onDeath.Add(nullptr, [&fallenInTheFight, fight] {
            if (fight->Running()) ++fallenInTheFight;
        });
    }
    const play_through::Play play = PlaySoaked(600.0, kFps);
    EXPECT_TRUE(play.ended) << "the end step completes the level; still running:" << play.stuck;
    EXPECT_EQ(play.failed, 0) << "the hero lives through the fight";
    EXPECT_EQ(play.endScene, "OceanBoss01");
    EXPECT_GE(play.spawned, 4) << "the guards come before the bear";
    EXPECT_GE(play.hostages, 1);
    EXPECT_EQ(fallenInTheFight, 5) << "every part is shot off while the bear fights";
    // Taps that find the parts end the level in about 20 s of game time; a slog means they do not.
    EXPECT_LT(play.seconds, 120.0);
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
