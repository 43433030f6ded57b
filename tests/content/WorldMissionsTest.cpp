// The worlds after the Ocean as a player meets them: the soak's taps alone play each mission from its
// start step to its end step (the hero's own weapon does every kill), every scene of each world loads
// whole and without a fault, and each pair of worlds between them places every enemy, shot, heavy
// enemy, vehicle and prop the game has, and its bosses.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayThrough.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "levels/DifficultyManager.h"
#include "levels/LevelController.h"
#include "levels/LevelLoader.h"
#include "levels/SequencedEndLevel.h"
#include "levels/SequencedStartLevel.h"
#include "levels/StartLocation.h"
#include "support/MenuWaits.h"

namespace {

std::vector<std::string> Missions(const std::string& world) {
    std::vector<std::string> names;
    for (int index = 1; index <= 9; ++index) names.push_back(world + "0" + std::to_string(index));
    return names;
}

std::vector<std::string> Scenes(const std::string& world) {
    std::vector<std::string> names = Missions(world);
    names.push_back(world + "Briefing01");
    names.push_back(world + "Boss01");
    return names;
}

class WorldMissionsTest : public play_through::PlayThroughTest {
protected:
    // The world's nine missions and then its boss level, each to its end step.
    static void PlayWorld(const std::string& world) {
        ASSERT_TRUE(BootForPlay());
        std::vector<std::string> names = Missions(world);
        names.push_back(world + "Boss01");
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(testing_support::EnterLevel(name)) << "under " << testing_support::TopMenuName();
            const play_through::Play play = PlaySoaked(600.0, 60.0f);
            EXPECT_TRUE(play.ended) << "the end step completes the level; still running:" << play.stuck;
            EXPECT_EQ(play.endScene, std::string(name)) << "failed " << play.failed << " times";
            if (name == world + "Boss01") continue;
            EXPECT_GE(play.spawned, 6);
            EXPECT_GT(play.coins, 0);
            if (name != world + "01") {
                EXPECT_GE(play.hostages, 1);
            }
        }
    }
};

TEST_F(WorldMissionsTest, TheSoakPlaysEveryJungleMissionAndItsBossToTheEndStep) {
    PlayWorld("Jungle");
}

TEST_F(WorldMissionsTest, TheSoakPlaysEveryAlpineRailMissionAndItsBossToTheEndStep) {
    PlayWorld("AlpineRail");
}

TEST_F(WorldMissionsTest, TheSoakPlaysEveryRocketbaseMissionAndItsBossToTheEndStep) {
    PlayWorld("Rocketbase");
}

TEST_F(WorldMissionsTest, TheSoakPlaysEveryMoonMissionAndItsBossToTheEndStep) {
    PlayWorld("Moon");
}

// Each scene entered as the game enters it: no fault or warning, and the parts every level needs.
void EnterEach(const std::vector<std::string>& names) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::Log::Clear();
        ASSERT_TRUE(testing_support::EnterLevel(name)) << "under " << testing_support::TopMenuName();
        std::string warnings;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            if (entry.level >= engine::LogLevel::Warning) warnings += "\n  " + entry.text;
        EXPECT_TRUE(warnings.empty()) << "logged while entering:" << warnings;
        EXPECT_FALSE(engine::GameObject::FindObjectsOfType<zorvik::LevelController>(true).empty());
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<zorvik::DifficultyManager>(true).size(), 1u);
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<zorvik::StartLocation>(true).size(), 1u);
        EXPECT_FALSE(engine::GameObject::FindObjectsOfType<zorvik::SequencedStartLevel>(true).empty());
        EXPECT_FALSE(engine::GameObject::FindObjectsOfType<zorvik::SequencedEndLevel>(true).empty());
    }
}

// Every template named by `templates` that no file of `names` names: one the player never meets there.
std::vector<std::string> Unplaced(const std::vector<std::string>& names, const std::vector<std::string>& templates) {
    std::string all;
    for (const std::string& name : names) {
        std::string text;
        EXPECT_TRUE(engine::Resources::LoadText(std::string(zorvik::LevelLoader::Folder) + "/" + name, text)) << name;
        all += text;
    }
    std::vector<std::string> missing;
    for (const std::string& name : templates)
        if (all.find("\"" + name + "\"") == std::string::npos) missing.push_back(name);
    return missing;
}

std::vector<std::string> Both(const std::string& first, const std::string& second) {
    std::vector<std::string> names = Scenes(first);
    for (const std::string& name : Scenes(second)) names.push_back(name);
    return names;
}

// What each pair of worlds must place between them, besides its bosses.
const std::vector<std::string> kPlaced = {
    "Henchman", "GunnerHenchman", "HattedHenchman", "MissileHenchman", "MortarHenchman", "GrenadierHenchman",
    "Projectiles.EnemyDangerBullet", "Projectiles.EnemyDangerArcingBullet", "Projectiles.EnemyDangerGrenade",
    "Projectiles.EnemyDangerHomingMissile", "Tank", "AttackHelicopter", "JetpackHenchman", "EnemyBike",
    "EnemyZodiac", "HijackedRider", "Motorcycle", "ArmouredCar", "Props.ExplosiveBarrel", "Props.Debris",
    "Props.SmashableWindow", "BeamEmitter", "Hostage"};

TEST_F(WorldMissionsTest, EveryJungleAndAlpineSceneLoadsWholeWithoutAFault) {
    EnterEach(Both("Jungle", "AlpineRail"));
}

TEST_F(WorldMissionsTest, EveryRocketbaseAndMoonSceneAndTheFinaleLoadWholeWithoutAFault) {
    std::vector<std::string> names = Both("Rocketbase", "Moon");
    names.push_back("Beach02");
    EnterEach(names);
}

TEST_F(WorldMissionsTest, EachPairOfWorldsPlacesEveryEnemyShotVehicleAndPropAndItsBosses) {
    std::vector<std::string> jungleAndAlpine = kPlaced;
    jungleAndAlpine.insert(jungleAndAlpine.end(), {"Bosses.Tankasaurus", "Bosses.TrainBoss"});
    EXPECT_TRUE(Unplaced(Both("Jungle", "AlpineRail"), jungleAndAlpine).empty())
        << "named by no Jungle or Alpine file: " << ::testing::PrintToString(Unplaced(Both("Jungle", "AlpineRail"), jungleAndAlpine));
    EXPECT_TRUE(Unplaced(Both("Rocketbase", "Moon"), kPlaced).empty())
        << "named by no Rocketbase or Moon file: " << ::testing::PrintToString(Unplaced(Both("Rocketbase", "Moon"), kPlaced));
}

}  // namespace
