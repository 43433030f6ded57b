/*
 * Checks the components that move an objective's value: event trackers with their requirements,
 * trackers that follow a stat counter, and restarts that clear progress. The last part checks the
 * helper that turns level start and level completion into objective events. A tracker works from
 * the activation of its objective until completion or abort, and the tests drive it by raising bus
 * events, changing counters or raising the LevelController events. Counters, selected level, game
 * mode and equipped weapon are shared static state, so each test sets what it depends on before it
 * raises anything.
 */
#include "missions/ObjectiveTrackerEvent.h"

#include <string>
#include <vector>

#include "combat/WeaponGroup.h"
#include "core/save/StatCounter.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "engine/scene/GameObject.h"
#include "items/LoadoutManager.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/LevelObjectivesHelper.h"
#include "missions/ObjectiveRestartOnEvent.h"
#include "missions/ObjectiveRestartOnLevelStart.h"
#include "missions/ObjectiveStatChangeTracker.h"
#include "missions/ObjectiveStatTotalTracker.h"
#include "tests/missions/ObjectiveFixture.h"

namespace {

using missions_test::ObjectiveTest;
using missions_test::ValueMethod;
using zorvik::Objective;
using zorvik::StatCounter;
using zorvik::StatID;

class ObjectiveTrackerTest : public ObjectiveTest {
protected:
    // The hero wears a single armour piece, the kevlar, and is linked to its armour controller by
    // hand. A test takes the armour off by resetting that one entry.
    static zorvik::Hero* MakeHero() {
        engine::GameObject* go = engine::GameObject::Create("Hero");
        auto* armour = go->AddComponent<zorvik::HeroArmourController>();
        // The array is indexed by the numeric value of the piece id.
        armour->armourPieces[static_cast<size_t>(zorvik::ArmourPieceId::Kevlar)] =
            engine::GameObject::Create("Kevlar")->AddComponent<zorvik::ArmourPiece>();
        auto* hero = go->AddComponent<zorvik::Hero>();
        hero->ArmourController = armour;
        return hero;
    }
    // Dereferences without a check, so the id must be one that has a counter.
    static StatCounter& Stat(StatID id) { return *StatCounter::GetStatCounter(id); }
};

TEST_F(ObjectiveTrackerTest, ValueMethodsMoveTheProgress) {
    struct Case {
        ValueMethod method;
        std::vector<float> values;
        float expected;
    };
    // EventCount ignores the value, so three raises give 3 even with 0 and -2 among them.
    // AccumulateValue leaves out negative values: 2.5 + 1 = 3.5, with the -4 skipped.
    // OverwriteValue keeps the last value, negative or not.
    const Case cases[] = {
        {ValueMethod::EventCount, {0, 5, -2}, 3},
        {ValueMethod::AccumulateValue, {2.5f, -4, 1}, 3.5f},
        {ValueMethod::OverwriteValue, {7, -3}, -3},
    };
    for (const Case& c : cases) {
        // The target lies far above every expected value, so the objective does not complete
        // halfway and stop its tracker.
        Objective* objective = MakeObjective("Goal", 100);
        AddTracker(objective, "Step", c.method);
        objective->Activate();
        for (float v : c.values) Raise("Step", v);
        Raise("step", 50);  // ids match exactly
        EXPECT_FLOAT_EQ(objective->value, c.expected) << static_cast<int>(c.method);
        engine::Object::DestroyImmediate(objective->GetGameObject());
    }
}

TEST_F(ObjectiveTrackerTest, TrackersListenOnlyWhileActive) {
    Objective* objective = MakeObjective("Goal", 3);
    objective->Initialise();
    auto* tracker = AddTracker(objective, "Kill");
    Raise("Kill");
    EXPECT_EQ(objective->value, 0.0f) << "disabled";
    objective->Activate();
    EXPECT_TRUE(tracker->IsTracking());
    Raise("Kill");
    Raise("Kill");
    // The third raise reaches the target of 3, which completes the objective and stops the
    // tracker. The fourth raise is therefore lost and the value stays at 3.
    Raise("Kill");
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_FALSE(tracker->IsTracking());
    Raise("Kill");
    EXPECT_EQ(objective->value, 3.0f) << "complete";
}

// An aborted objective used to go on counting while Disabled and resumed from that count.
TEST_F(ObjectiveTrackerTest, AnAbortedObjectiveCountsNothingUntilActivatedAgain) {
    Objective* objective = MakeObjective("Goal", 5);
    objective->Initialise();  // trackers added now wake when the objective first activates
    auto* tracker = AddTracker(objective, "Kill");
    auto* stat = objective->GetGameObject()->AddComponent<zorvik::ObjectiveStatChangeTracker>();
    stat->statToTrack = StatID::LevelHenchmanKills;
    objective->Activate();
    Raise("Kill");
    objective->Abort();
    EXPECT_FALSE(tracker->IsTracking());
    EXPECT_FALSE(stat->IsTracking());
    Raise("Kill");
    Raise("Kill");
    // The counter moves as well while the objective is disabled, so both kinds of tracker are
    // shown to be silent.
    Stat(StatID::LevelHenchmanKills).Add(2.0f);
    EXPECT_EQ(objective->value, 0.0f);
    objective->Activate();
    // Counting starts again from 0. One raise gives 1, so neither the two lost events nor the
    // counter's change of 2 is made up for.
    Raise("Kill");
    EXPECT_EQ(objective->value, 1.0f);
}

TEST_F(ObjectiveTrackerTest, RequirementsDropEventsInOrder) {
    zorvik::Hero* hero = nullptr;
    Objective* objective = MakeObjective("Goal", 100);
    // The tracker is live from here on and its fields change between raises, so the requirements
    // are read again for each event. Each one is shown refusing, then met, and most are removed
    // before the next is tried.
    auto* tracker = AddTracker(objective, "Kill");
    objective->Activate();
    // Raises one event and tells whether it moved the value, which works because EventCount adds 1
    // for each event let through.
    auto counted = [&] {
        const float before = objective->value;
        Raise("Kill");
        return objective->value > before;
    };

    tracker->requiresShitlessHero = true;
    EXPECT_FALSE(counted()) << "no hero";
    hero = MakeHero();
    EXPECT_FALSE(counted()) << "kevlar still on";
    hero->ArmourController->armourPieces[static_cast<size_t>(zorvik::ArmourPieceId::Kevlar)].Reset();
    EXPECT_TRUE(counted());
    tracker->requiresShitlessHero = false;

    tracker->requiresHeroOnVehicle = true;
    EXPECT_FALSE(counted());
    hero->IsRidingVehicle(true);
    EXPECT_TRUE(counted());
    tracker->requiresHeroOnVehicle = false;

    auto* group = engine::GameObject::Create("Rifles")->AddComponent<zorvik::WeaponGroup>();
    group->weapons = {zorvik::WeaponId::M4, zorvik::WeaponId::MP5};
    tracker->requiredWeapons = group;
    tracker->requiredGameplayState = zorvik::HeroGamePlayState::RunNGun;
    // The M4 belongs to the group, so the refusal below can only come from the gameplay state.
    hero->ActiveWeaponId(zorvik::WeaponId::M4);
    EXPECT_FALSE(counted()) << "wrong gameplay state";
    hero->GamePlayState(zorvik::HeroGamePlayState::RunNGun);
    EXPECT_TRUE(counted());
    hero->ActiveWeaponId(zorvik::WeaponId::Pistol);
    EXPECT_FALSE(counted()) << "weapon outside the group";
    // The group gives way to a single weapon id. The gameplay state stays required to the end, and
    // the hero stays in it, so it blocks none of the later checks.
    tracker->requiredWeapons.Reset();
    tracker->specificWeaponId = zorvik::WeaponId::Pistol;
    EXPECT_TRUE(counted());
    tracker->specificWeaponId = zorvik::WeaponId::None;

    tracker->requiredWorldId = zorvik::World::Jungle;
    // Without a current level the world is not known, and an unknown world fails the requirement.
    EXPECT_FALSE(counted()) << "no current level";
    engine::GameObject::Create("LevelController")->AddComponent<zorvik::LevelController>();
    // This level lies in the required world, so the same raise is now let through.
    zorvik::LevelController::SetSelectedLevel(zorvik::LevelController::GetLevelDefinition("Jungle01"));
    EXPECT_TRUE(counted());
    tracker->requiredWorldId = zorvik::World::None;

    tracker->requiredGameMode = zorvik::GameMode::Survival;
    EXPECT_FALSE(counted());
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    EXPECT_TRUE(counted());
}

TEST_F(ObjectiveTrackerTest, StatTrackersFollowTheirCounter) {
    StatCounter& coins = Stat(StatID::ModeRunCoins);
    StatCounter& missions = Stat(StatID::UniqueMissionsCompleted);
    coins.SetFloatValue(40);
    missions.SetFloatValue(4);

    Objective* earned = MakeObjective("Earned", 100);
    // Initialised before the tracker is added, so that the tracker wakes on activation with its
    // stat id already set. The other two objectives follow the same order.
    earned->Initialise();
    earned->GetGameObject()->AddComponent<zorvik::ObjectiveStatChangeTracker>()->statToTrack = StatID::ModeRunCoins;
    Objective* total = MakeObjective("Total", 5);
    total->Initialise();
    total->GetGameObject()->AddComponent<zorvik::ObjectiveStatTotalTracker>()->statToTrack = StatID::UniqueMissionsCompleted;
    Objective* reached = MakeObjective("Reached", 3);
    reached->Initialise();
    reached->GetGameObject()->AddComponent<zorvik::ObjectiveStatTotalTracker>()->statToTrack = StatID::UniqueMissionsCompleted;

    earned->Activate();
    total->Activate();
    reached->Activate();
    // A change tracker starts from 0 even though the counter already stands at 40, while a total
    // tracker takes over the counter's value.
    EXPECT_EQ(earned->value, 0.0f);
    EXPECT_EQ(total->value, 4.0f) << "equal to the counter from activation";
    EXPECT_TRUE(reached->IsComplete()) << "the counter already reaches the target";

    // The counter goes from 40 to 50, to 0 and to 5. Only the rises are added, 10 + 5 = 15, and
    // the fall of 50 is ignored.
    coins.Add(10.0f);
    coins.SetFloatValue(0);  // a reset adds nothing
    coins.Add(5.0f);
    EXPECT_EQ(earned->value, 15.0f);
    // Takes the counter from 4 to 5, which is the target of this objective.
    missions.Increment();
    EXPECT_TRUE(total->IsComplete());
}

TEST_F(ObjectiveTrackerTest, RestartsClearProgressButNotACompletion) {
    Objective* onEvent = MakeObjective("Unharmed", 3);
    AddTracker(onEvent, "Kill");
    onEvent->GetGameObject()->AddComponent<zorvik::ObjectiveRestartOnEvent>()->restartEvent = "HeroDamage";
    Objective* onLevel = MakeObjective("OneLevel", 3);
    AddTracker(onLevel, "Kill");
    onLevel->GetGameObject()->AddComponent<zorvik::ObjectiveRestartOnLevelStart>();
    onEvent->Activate();
    onLevel->Activate();

    Raise("Kill");
    Raise("Kill");
    // Clears only the objective that names this event. The other one keeps its 2 until a level
    // starts.
    Raise("HeroDamage");
    EXPECT_EQ(onEvent->value, 0.0f);
    EXPECT_EQ(onLevel->value, 2.0f);
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_EQ(onLevel->value, 0.0f);

    // Both objectives stand at 0 here, so three kills complete both of them.
    for (int i = 0; i < 3; ++i) Raise("Kill");
    EXPECT_TRUE(onEvent->IsComplete());
    onEvent->Restart();  // a direct restart still clears the value, a tracker's does not
    Raise("HeroDamage");
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_TRUE(onEvent->IsComplete());
    EXPECT_TRUE(onLevel->IsComplete());
    // The restart components leave a complete objective alone, so the level start just raised does
    // not clear the value.
    EXPECT_EQ(onLevel->value, 3.0f);
}

// Records each event on the bus as "id=value" in the order raised, so a test can compare the whole
// sequence and notice an extra event as well as a lacking one.
class LevelObjectivesHelperTest : public ObjectiveTrackerTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, before objects are created and the recorder is
        // subscribed.
        ObjectiveTrackerTest::SetUp();
        engine::GameObject::Create("LevelController")->AddComponent<zorvik::LevelController>();
        engine::GameObject::Create("Helper")->AddComponent<zorvik::LevelObjectivesHelper>();
        Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            heard.push_back(id + "=" + std::to_string(static_cast<int>(value)));
        });
    }
    std::vector<std::string> heard;
};

TEST_F(LevelObjectivesHelperTest, LevelStartRaisesTheWeaponAndMissionEvents) {
    auto& weapon = *engine::GameObject::Create("M4")->AddComponent<zorvik::WeaponItem>();
    weapon.ItemId = "M4";
    weapon.tier = zorvik::ItemRarity::Elite;
    // Level 4 counts as the maximum for this Elite weapon, so UseWeaponLevelMax is expected as
    // well. At level 2 further down it is not.
    weapon.ItemLevelCounter().SetIntValue(4);
    zorvik::LoadoutManager::equippedWeapon = &weapon;
    // The level is selected before the start is raised, because the events depend on it: this one
    // adds Astronaut, Ocean01 does not.
    zorvik::LevelController::SetSelectedLevelByName("Rocketbase08");
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"UseWeaponLevel=4", "UseWeaponLevelMax=1", "MissionStart=1", "Astronaut=1"}));

    heard.clear();
    weapon.ItemLevelCounter().SetIntValue(2);
    zorvik::LevelController::SetSelectedLevelByName("Ocean01");
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"UseWeaponLevel=2", "MissionStart=1"}));
}

TEST_F(LevelObjectivesHelperTest, LevelCompletionRaisesWhatTheLevelStatsShow) {
    struct Case {
        const char* level;
        // Lists just the counters that matter to the case. The rest are set to 0 before each run.
        std::vector<std::pair<StatID, int>> stats;
        std::vector<std::string> expected;
    };
    // A group with no members does not count as finished, so the first case raises nothing for
    // henchmen or hostages. In the second, all 4 henchmen, both hostages and all 3 bonus henchmen
    // count, but 1 of 2 hats raises nothing and 1 damage rules out FinishedUnharmed. In the third,
    // the briefing level raises BriefingComplete in place of MissionComplete.
    const Case cases[] = {
        // No hostages, no bonus henchmen, unharmed.
        {"Ocean01", {}, {"FinishedUnharmed=1", "MissionComplete=1"}},
        {"Ocean01",
         {{StatID::LevelHenchman, 4}, {StatID::LevelHenchmanKills, 4}, {StatID::LevelHats, 2}, {StatID::LevelHatsHit, 1},
          {StatID::LevelHostages, 2}, {StatID::LevelRescuedHostages, 2}, {StatID::LevelHeroDamage, 1},
          {StatID::LevelBonusHenchmen, 3}, {StatID::LevelBonusHenchmenKilled, 3}},
         {"KilledAllHenchmen=1", "RescueAllHostages=1", "KillAllBonusHenchmen=1", "MissionComplete=1"}},
        {"MoonBriefing01", {{StatID::LevelHostages, 1}, {StatID::LevelHostageKills, 1}, {StatID::LevelHeroDamage, 2}},
         {"KilledAllHostages=1", "BriefingComplete=1", "CrashVehicle=1"}},
    };
    for (const Case& c : cases) {
        // Clears the level counters so that no number from the case before leaks into this one.
        for (int id = 1; id < static_cast<int>(StatID::LevelStatsEnd); ++id) Stat(static_cast<StatID>(id)).SetIntValue(0);
        for (const auto& [id, value] : c.stats) Stat(id).SetIntValue(value);
        zorvik::LevelController::SetSelectedLevelByName(c.level);
        // Emptied right before the completion, so the comparison covers that one raise.
        heard.clear();
        zorvik::LevelController::onLevelComplete.Raise();
        EXPECT_EQ(heard, c.expected) << c.level;
    }
}

}  // namespace
