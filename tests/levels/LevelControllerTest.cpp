/*
 * Checks the level registry, the choice of the current level and the events that mark a level's
 * start and end. Creating a controller fills the registry from the content records and, if the
 * scene has a hero and a start location, starts the level in the same call. The first group of
 * tests works on the registry and the stores beneath it: unlock and completion flags, the global
 * data with high scores and the stored selection, and the stat counters. The second group adds a
 * hero and a start location and listens to the level events. Registry, selection and events are
 * static, so the order in which a test clears, stores and creates things matters.
 */
#include "levels/LevelController.h"

#include <iterator>
#include <set>
#include <string>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/InitialisationController.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/StartLocation.h"
#include "engine/io/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/RichText.h"
#include "levels/LevelDefinition.h"
#include "screens/ActionCallout.h"
#include "support/EngineTest.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::LevelController;
using zorvik::LevelDefinition;
using zorvik::LevelType;
using zorvik::UnlockablesManager;

// No controller is made in a SetUp, because some tests must register records or listeners before
// its creation uses them.
class LevelControllerTest : public testing_support::EngineTest {
protected:
    // A level controller as a scene creates one: it builds the registry and hooks the save events.
    static LevelController* CreateController() {
        return engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    }
    // Callers use the result without a check, so the name has to belong to a loaded record.
    static LevelDefinition* Level(const std::string& name) { return LevelController::GetLevelDefinition(name); }
    // Reads the counter itself and not LevelController's own count, so a test can hold one against
    // the other.
    static int MissionsStat() {
        return zorvik::StatCounter::GetStatCounter(zorvik::StatID::UniqueMissionsCompleted)->IntValue();
    }
};

TEST_F(LevelControllerTest, TheContentRecordsFillTheRegistryInSceneOrder) {
    CreateController();
    const std::vector<LevelDefinition*> levels = LevelController::LevelDefinitions();
    // An ASSERT, because front and back below need a list that is not empty.
    ASSERT_EQ(levels.size(), 57u);
    EXPECT_FALSE(Logged("Level definition", engine::LogLevel::Error));
    for (size_t i = 0; i < levels.size(); ++i) {
        // Both indexes run without a gap and stay 3 apart: the first level has index 0 and scene
        // 3, the last index 56 and scene 59.
        EXPECT_EQ(levels[i]->sceneIndex, static_cast<int>(i) + 3);
        EXPECT_EQ(levels[i]->LevelIndex(), static_cast<int>(i));
        EXPECT_GE(levels[i]->difficulty, 0);
        EXPECT_LE(levels[i]->difficulty, 3);
    }
    EXPECT_EQ(levels.front()->levelNameId(), "Beach01");
    EXPECT_EQ(levels.front()->levelType, LevelType::Tutorial);
    EXPECT_TRUE(levels.front()->IsUnlocked());
    // Beach02 closes the list although its name sorts near the first level. Later tests use it as
    // the level that has no successor.
    EXPECT_EQ(levels.back()->levelNameId(), "Beach02");
    EXPECT_EQ(levels.back()->levelType, LevelType::FinalCutScene);
    EXPECT_EQ(Level("OceanBriefing01")->levelType, LevelType::Briefing);
    EXPECT_EQ(Level("Jungle04")->world, zorvik::World::Jungle);
    EXPECT_EQ(Level("Jungle04")->displayIndex, 4);
    EXPECT_TRUE(Level("MoonBoss01")->isBossMission);
    EXPECT_TRUE(Level("MoonBoss01")->isFinalBoss);
    // Fifty of the 57 levels count towards the medals, with three each.
    EXPECT_EQ(LevelController::GetMedalTotal(), 3 * 50);

    // Every name key the records use is in the language file.
    std::string text;
    // The language file is read as plain JSON and not through a lookup of texts, so a key that is
    // absent shows up as absent.
    ASSERT_TRUE(engine::Resources::LoadText("Languages/en", text));
    engine::JsonValue root;
    ASSERT_TRUE(engine::JsonValue::Parse(text, root));
    std::set<std::string> keys;
    // The entries may be the root array itself or sit under "list" in a root object; both forms
    // are taken.
    const engine::JsonValue* list = root.IsArray() ? &root : root.Find("list");
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < list->Size(); ++i) keys.insert(list->At(i)["key"].AsString());
    for (const LevelDefinition* level : levels)
        for (const std::string& key : {level->nameStringId, level->subTextStringId, level->worldNameStringId})
            EXPECT_TRUE(keys.count(key)) << level->levelNameId() << " names " << key;
}

TEST_F(LevelControllerTest, MedalsFollowTheHighScore) {
    CreateController();
    LevelDefinition* level = Level("Ocean01");
    // Only the first target is set here; the rows expect 3000 and 5000 as the second and third.
    level->targetScore1 = 1000;
    // A target is reached when the score equals it: 999 earns nothing, 1000 the first medal. 3200
    // has passed 1000 and 3000, so it has two medals and index 2, the target 5000. With three
    // medals the index is -1 and the next target reads as the high score itself, 7000 for 7000.
    struct Case {
        int highScore;
        int medals;
        int nextIndex;
        int nextTarget;
    };
    for (const Case& c : {Case{0, 0, 0, 1000}, Case{999, 0, 0, 1000}, Case{1000, 1, 1, 3000}, Case{3200, 2, 2, 5000},
                          Case{5000, 3, -1, 5000}, Case{7000, 3, -1, 7000}}) {
        // The scores only rise from row to row, so no row depends on how a lower score would be
        // taken.
        level->SetHighScore(c.highScore);
        EXPECT_EQ(level->GetHighScore(), c.highScore);
        EXPECT_EQ(level->CompletedMedalCount(), c.medals) << c.highScore;
        EXPECT_EQ(level->NextScoreTargetIndex(), c.nextIndex) << c.highScore;
        EXPECT_EQ(level->NextScoreTarget(), c.nextTarget) << c.highScore;
        EXPECT_EQ(level->MedalsComplete(), c.medals == 3) << c.highScore;
    }
    EXPECT_TRUE(GlobalDataManager::ContainsKey("LEVEL_HIGHSCORE_Story_Ocean01"));
    // Ocean01 ended on 7000 with its three medals and no other level was given a score, so the sum
    // over the levels is 3.
    EXPECT_EQ(LevelController::GetMedalEarnedCount(), 3);
}

TEST_F(LevelControllerTest, FlagsAndTheCompletionCount) {
    CreateController();
    LevelDefinition* ocean = Level("Ocean01");
    EXPECT_FALSE(ocean->IsUnlocked());
    // Takes the level just played and unlocks the one after it in scene order, which for
    // OceanBriefing01 is Ocean01.
    LevelController::UnlockNextLevel(Level("OceanBriefing01"));
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("LEVEL_UNLOCK_Ocean01"));
    EXPECT_TRUE(ocean->IsUnlocked());
    LevelDefinition::UnlockFromSceneName("Ocean02");
    EXPECT_TRUE(Level("Ocean02")->IsUnlocked());

    ocean->MarkAsComplete();
    Level("OceanBriefing01")->MarkAsComplete();  // not a mission: not counted
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("LEVEL_COMPLETED_Ocean01"));
    EXPECT_TRUE(ocean->HasBeenCompleted());
    EXPECT_EQ(LevelController::GetMissionsCompletedCount(), 1);
    // The stat is up to date as soon as a level is marked, with no save or load in between.
    EXPECT_EQ(MissionsStat(), 1);
    EXPECT_TRUE(zorvik::SaveStatsManager::GetMergeMethod("UniqueMissionsCompleted").has_value());

    EXPECT_EQ(LevelController::GetNextLevel(Level("Beach01")), Level("OceanBriefing01"));
    // The last level and a null level both have null as their next, so a caller must check the
    // result before using it.
    EXPECT_EQ(LevelController::GetNextLevel(Level("Beach02")), nullptr);
    EXPECT_EQ(LevelController::GetNextLevel(nullptr), nullptr);
    // The number of unlocked ids is taken before and after, which shows that unlocking past the
    // end adds nothing and does not fail.
    const size_t unlocked = UnlockablesManager::UnlockedIds().size();
    LevelController::UnlockNextLevel(Level("Beach02"));
    EXPECT_EQ(UnlockablesManager::UnlockedIds().size(), unlocked);
}

TEST_F(LevelControllerTest, TheStartSelectionFallsBackToTheHighestUnlockedLevel) {
    // A fresh save: only the tutorial is unlocked.
    CreateController();
    // Nothing is stored and nothing was selected, so creating the controller has to make the
    // choice itself.
    EXPECT_EQ(LevelController::CurrentLevel(), Level("Beach01"));
    EXPECT_FALSE(GlobalDataManager::ContainsKey(LevelController::CURRENT_SELECTED_LEVEL)) << "nothing is written back";

    // The highest unlocked level, but never the final cut scene.
    LevelController::SetSelectedLevel(nullptr);
    // With the selection emptied and the stored name cleared, Initialise has neither to go by and
    // must look at the unlock flags.
    GlobalDataManager::ClearAllGlobalData();
    Level("Ocean03")->Unlock();
    // Beach02 lies beyond Ocean03, so it would win if the choice went by position alone. Only the
    // lookup that includes the cut scene returns it.
    Level("Beach02")->Unlock();
    LevelController::Initialise();
    EXPECT_EQ(LevelController::CurrentLevel(), Level("Ocean03"));
    EXPECT_EQ(LevelController::GetHighestUnlockedLevelIncludingCutScene(), Level("Beach02"));

    // A stored name that matches no record.
    LevelController::SetSelectedLevel(nullptr);
    // Nothing has been cleared since the last block, so Ocean03 is still unlocked and is the
    // answer again.
    GlobalDataManager::SetString(LevelController::CURRENT_SELECTED_LEVEL, "Ocean99");
    LevelController::Initialise();
    EXPECT_EQ(LevelController::CurrentLevel(), Level("Ocean03"));

    // With the last level complete the first is chosen.
    LevelController::SetSelectedLevel(nullptr);
    GlobalDataManager::ClearAllGlobalData();
    Level("Beach02")->MarkAsComplete();
    LevelController::Initialise();
    EXPECT_EQ(LevelController::CurrentLevel(), Level("Beach01"));

    // A stored selection is restored as it is.
    LevelController::SetSelectedLevel(nullptr);
    // Ocean02 has not been unlocked in this test and is taken all the same: Initialise does not
    // hold a stored level against the unlock flags. After a save load that is different, and a
    // locked level gives way.
    GlobalDataManager::SetString(LevelController::CURRENT_SELECTED_LEVEL, "Ocean02");
    LevelController::Initialise();
    EXPECT_EQ(LevelController::CurrentLevel(), Level("Ocean02"));
}

TEST_F(LevelControllerTest, SelectingStoresTheNameAndAnUnknownNameClearsTheSelection) {
    CreateController();
    // Set to true first, so the check below proves that selecting a level clears it.
    LevelController::SelectedLevelCompleted(true);
    Level("Beach02")->SelectLevel();
    EXPECT_EQ(GlobalDataManager::GetString(LevelController::CURRENT_SELECTED_LEVEL), "Beach02");
    EXPECT_FALSE(LevelController::ShowLevelTitle) << "the cut scene shows no title";
    EXPECT_FALSE(LevelController::SelectedLevelCompleted());

    // Title flag and stored name are worked out anew with each selection, so the title is back on
    // after the cut scene.
    LevelController::SetSelectedLevelByScene(zorvik::Scene::Jungle02);
    EXPECT_EQ(LevelController::CurrentLevel(), Level("Jungle02"));
    EXPECT_TRUE(LevelController::ShowLevelTitle);

    LevelController::SetSelectedLevelByName("NoSuchLevel");
    EXPECT_EQ(LevelController::CurrentLevel(), nullptr);
    EXPECT_FALSE(LevelController::ShowLevelTitle);
    // The unknown name empties the selection but leaves the store at the last level that was
    // found, which a later Initialise can restore.
    EXPECT_EQ(GlobalDataManager::GetString(LevelController::CURRENT_SELECTED_LEVEL), "Jungle02");
}

TEST_F(LevelControllerTest, ASaveLoadKeepsTheSelectionPlayable) {
    CreateController();
    // The stored level is kept only if it has a record and is unlocked: Ocean02 stays when
    // unlocked and gives way to Ocean05 when locked, as does the unknown Ocean99.
    struct Case {
        const char* stored;
        bool unlockStored;
        const char* expected;
    };
    // Ocean05 is the highest unlocked level in every case.
    for (const Case& c : {Case{"Ocean02", true, "Ocean02"}, Case{"Ocean02", false, "Ocean05"}, Case{"Ocean99", false, "Ocean05"},
                          Case{"", false, "Ocean05"}}) {
        // Flags set by an earlier row would otherwise leave Ocean02 unlocked in the row that needs
        // it locked.
        UnlockablesManager::ClearAllUnlockableData();
        Level("Ocean05")->Unlock();
        // The flag is true only for a name that has a record; for an unknown one there would be no
        // level to unlock.
        if (c.unlockStored) Level(c.stored)->Unlock();
        // Selecting a level can write its name to the store, so the row's name goes in afterwards.
        // Jungle01 is not expected by any row, so a selection that the load left alone would fail.
        LevelController::SetSelectedLevel(Level("Jungle01"));
        GlobalDataManager::SetString(LevelController::CURRENT_SELECTED_LEVEL, c.stored);
        Level("Ocean01")->MarkAsComplete();
        // The counter is wiped while Ocean01 keeps its completion flag. A value of 1 after the
        // load shows that the count is taken again from the flags.
        zorvik::StatCounter::GetStatCounter(zorvik::StatID::UniqueMissionsCompleted)->SetIntValue(0);

        // Stands for a finished load: no save is read, only the handler hooked by the controller
        // runs.
        zorvik::LoadSaveManager::onPostLoad.Raise();

        ASSERT_NE(LevelController::CurrentLevel(), nullptr) << c.stored;
        EXPECT_EQ(LevelController::CurrentLevel()->levelNameId(), c.expected) << c.stored;
        EXPECT_EQ(MissionsStat(), 1) << c.stored;
    }
}

TEST_F(LevelControllerTest, ACloudMergeKeepsTheLargerHighScore) {
    CreateController();
    // This key goes into both records, the next one only into the merged record.
    const std::string key = Level("Ocean01")->highScoreId();
    const std::string onlyLocal = Level("Ocean02")->highScoreId();
    struct Case {
        int primary;
        int merged;
        int expected;
    };
    // The rows swap the sides of the larger score, so a handler that always took the same side
    // would fail one of them.
    for (const Case& c : {Case{700, 900, 900}, Case{900, 700, 900}}) {
        // Both records are new for each row, so no key is carried from one merge to the next.
        zorvik::PrivateSaveData primary;
        zorvik::PrivateSaveData merged;
        primary.globalData.SetValueForKey(key, GlobalDataManager::ToJson(c.primary));
        merged.globalData.SetValueForKey(key, GlobalDataManager::ToJson(c.merged));
        merged.globalData.SetValueForKey(onlyLocal, GlobalDataManager::ToJson(300));
        // The result is written to the merged record: 700 against 900 gives 900 whichever side
        // holds it. The primary record still has its single key afterwards.
        zorvik::LoadSaveManager::onCustomMerge.Raise(primary, merged);
        EXPECT_EQ(GlobalDataManager::FromJson<int>(merged.globalData.GetValueForKey(key)), c.expected);
        EXPECT_EQ(GlobalDataManager::FromJson<int>(merged.globalData.GetValueForKey(onlyLocal)), 300);
        EXPECT_EQ(primary.globalData.keys.size(), 1u) << "a key of one record is left to the store's merge";
    }
}

TEST_F(LevelControllerTest, BadRecordsAreLoggedAndSkipped) {
    // The text is parsed when the lambda is called, not here. It holds its own copies of name and
    // text, so it does not depend on this call's arguments.
    const auto add = [](const std::string& name, std::string json) {
        engine::Resources::Register("LevelDefinitions", name, [name, json] { return LevelDefinition::FromJson(name, json); });
    };
    add("AAA", "not json");
    add("Ocean04", R"({"levelType": "Mission"})");
    // The record has its other fields, with a word for the difficulty where a number belongs, so
    // the fault is reported for that field and not for a missing one.
    add("Ocean05", R"({"levelType": "Mission", "requiredMedals": 0, "difficulty": "hard", "levelEnergyCost": 1,
        "displayIndex": 1, "nameStringId": "ID_MISSION", "subTextStringId": "ID_OCEAN", "worldNameStringId": "ID_OCEAN",
        "world": "Ocean", "isBossMission": false, "isFinalBoss": false, "unlockedByDefault": false,
        "showLevelTitle": true, "showAuomatedMap": true, "sceneIndex": 9, "targetScore1": 0})");
    std::string copy;
    // The copy is a sound record, so the entries made from it below can only fail through their
    // name or a repeated scene index. It is read before Ocean06 is registered again.
    ASSERT_TRUE(engine::Resources::LoadText("LevelDefinitions/Ocean06", copy));
    add("Mars01", copy);                 // no scene of that name
    add("OceanBoss01", copy);            // repeats Ocean06's index 10; its scene is 14
    add("Ocean06Copy", copy);            // not a scene either
    add("Ocean06", copy);

    CreateController();
    // Ocean04, Ocean05 and OceanBoss01 drop out, which leaves 54. AAA, Mars01 and Ocean06Copy were
    // never among the 57, so skipping them does not lower the count.
    EXPECT_EQ(LevelController::LevelDefinitions().size(), 57u - 3u);
    for (const char* fragment : {"AAA skipped: not a JSON record", "Ocean04 skipped: field requiredMedals is missing",
                                 "Ocean05 skipped: field difficulty", "Mars01 skipped: no scene",
                                 "OceanBoss01 skipped: scene index 10"})
        EXPECT_TRUE(Logged(fragment, engine::LogLevel::Error)) << fragment;
    // Levels behind a gap keep the scene index of their record and do not move up: Beach02 is
    // still 59 although the list is three shorter.
    EXPECT_EQ(Level("Ocean07")->sceneIndex, 11);
    EXPECT_EQ(Level("Beach02")->sceneIndex, 59);
}

TEST_F(LevelControllerTest, TheStartNotificationShowsTheSelectedLevelsTitle) {
    CreateController();
    LevelDefinition::ShowLevelStartNotification();
    // Beach01 is the current level at this point, so it is the lack of a callout and not of a
    // level that keeps the title away.
    EXPECT_EQ(zorvik::ActionCallout::displayedText, "") << "no callout, nothing shown";

    auto* callout = engine::GameObject::Create("Callout")->AddComponent<zorvik::ActionCallout>();
    // The subtitle component sits on an object of its own and is linked by hand; the last check
    // reads the subtext back from it.
    callout->subtitleText = engine::GameObject::Create("Subtitle")->AddComponent<engine::RichText>();
    // The reverse of the first check: now there is a callout but no selected level.
    LevelController::SetSelectedLevel(nullptr);
    LevelDefinition::ShowLevelStartNotification();
    EXPECT_EQ(zorvik::ActionCallout::displayedText, "");

    Level("Ocean03")->SelectLevel();
    EXPECT_EQ(Level("Ocean03")->GetLocalisedLevelIndex(), "3");
    LevelDefinition::ShowLevelStartNotification();
    EXPECT_EQ(zorvik::ActionCallout::displayedText, Level("Ocean03")->GetLocalisedLevelName());
    EXPECT_EQ(callout->subtitleText->GetText(), Level("Ocean03")->GetLocalisedSubText());
}

}  // namespace

namespace {

using zorvik::Hero;
using zorvik::HeroMovementStateTrigger;

// Adds the hero and the start location that a level start needs. Tests must place these, and their
// listeners, before they create the controller, because its creation starts the level.
class LevelLifecycleTest : public LevelControllerTest {
protected:
    void SetUp() override {
        LevelControllerTest::SetUp();
        zorvik::InitialisationController::postLoadingCalled = true;
    }
    static Hero* MakeHero() {
        engine::GameObject* go = engine::GameObject::Create("Hero");
        go->SetActive(false);
        // Away from the start at (7, 0, 2), so a hero who was not moved would be noticed.
        go->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
        auto* armour = go->AddComponent<zorvik::HeroArmourController>();
        auto* controller = go->AddComponent<engine::CharacterController>();
        // Starts out disabled, because the tests take an enabled controller as the sign that the
        // hero has spawned.
        controller->SetEnabled(false);
        auto* hero = go->AddComponent<Hero>();
        hero->ArmourController = armour;
        hero->controller = controller;
        go->SetActive(true);
        return hero;
    }
    static HeroMovementStateTrigger* MakeStart() {
        engine::GameObject* go = engine::GameObject::Create("Start");
        go->SetActive(false);
        go->GetTransform()->SetPosition({7.0f, 0.0f, 2.0f});
        // The turn of 30 degrees keeps the start's right axis off the world axes, so a hero who
        // was not turned, or who took the forward axis, would fail the direction check.
        go->GetTransform()->SetRotation(engine::Quaternion::AngleAxis(30.0f, engine::Vector3::Up()));
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* trigger = go->AddComponent<HeroMovementStateTrigger>();
        trigger->triggerState = zorvik::HeroAnimationStates::Run;
        go->AddComponent<zorvik::StartLocation>();
        go->SetActive(true);
        return trigger;
    }
    static float Stat(zorvik::StatID id) { return zorvik::StatCounter::GetStatCounter(id)->FloatValue(); }
    // ChangeValue replaces the value and does not add to it: in the log test 56 coins followed by
    // 1 read as 1 coin.
    static void SetStat(zorvik::StatID id, float value) { zorvik::StatCounter::GetStatCounter(id)->ChangeValue(value); }
};

TEST_F(LevelLifecycleTest, ALevelLoadPlacesTheHeroAtTheStartRaisesTheStartAndThenSpawnsHim) {
    Hero* hero = MakeHero();
    HeroMovementStateTrigger* start = MakeStart();
    // Two stats of the level and one of the run are filled beforehand to show which of them a
    // level start clears.
    SetStat(zorvik::StatID::LevelScore, 500.0f);
    SetStat(zorvik::StatID::LevelBonusHenchmenKilled, 2.0f);
    SetStat(zorvik::StatID::ModeRunScore, 300.0f);
    std::string order;
    engine::Vector3 positionAtStart;
    engine::Vector3 forwardAtStart;
    // Begins as true, the opposite of what is expected, so the check also fails if the listener
    // never runs.
    bool spawnedAtStart = true;
    // Position, direction and controller are copied at the moment of the event, because the hero
    // has already spawned by the time the controller's creation returns.
    LevelController::onLevelStart.Add(nullptr, [&] {
        order += "start ";
        positionAtStart = hero->GetTransform()->GetPosition();
        forwardAtStart = hero->GetTransform()->Forward();
        spawnedAtStart = hero->controller->IsEnabled();
    });
    LevelController::onLevelStart2.Add(nullptr, [&] { order += "start2"; });

    CreateController();
    EXPECT_EQ(order, "start start2");
    EXPECT_LT(engine::Vector3::Distance(positionAtStart, {7.0f, 0.0f, 2.0f}), 1e-3f);
    EXPECT_LT(engine::Vector3::Distance(forwardAtStart, start->GetTransform()->Right()), 1e-3f) << "faces the right axis";
    EXPECT_FALSE(spawnedAtStart) << "the hero spawns after the start";
    EXPECT_TRUE(hero->controller->IsEnabled());
    // The start location's volume is entered as part of the start, so a continue has a checkpoint
    // before the hero reaches another one. His state is the one set on that volume.
    EXPECT_EQ(HeroMovementStateTrigger::Checkpoint(), start);
    EXPECT_TRUE(start->ignoreHeroIsTriggerableState);
    EXPECT_EQ(hero->CurrentState(), zorvik::HeroAnimationStates::Run);
    // Ids below LevelStatsEnd belong to the level and go back to 0. ModeRunScore is not among them
    // and keeps its 300.
    for (int id = 0; id < static_cast<int>(zorvik::StatID::LevelStatsEnd); ++id)
        EXPECT_EQ(Stat(static_cast<zorvik::StatID>(id)), 0.0f) << id;
    EXPECT_EQ(Stat(zorvik::StatID::ModeRunScore), 300.0f) << "run stats are the run's";
    EXPECT_FALSE(LevelController::FailedMission);
}

TEST_F(LevelLifecycleTest, WithoutAStartLocationOrAHeroNoLevelStarts) {
    int starts = 0;
    LevelController::onLevelStart.Add(nullptr, [&starts] { ++starts; });
    CreateController();
    EXPECT_EQ(starts, 0) << "a menu scene has no hero";

    Hero* hero = MakeHero();
    // A second controller goes through the level load again, now with a hero but still without a
    // start location. The listener from above counts for both.
    CreateController();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(hero->controller->IsEnabled()) << "without a start location the hero still spawns";
}

TEST_F(LevelLifecycleTest, EachEndRaisesItsEventThenTheResetAndKeepsTheOutcome) {
    // The ends are held as plain function pointers, which works because they are static and take
    // no arguments.
    struct Case {
        const char* name;
        void (*end)();
        bool failedBefore;
        bool failedAfter;
    };
    // The first two rows begin with the opposite outcome, so the flag has to change; the last two
    // begin with the one they must keep.
    const Case cases[] = {
        {"complete", &LevelController::CompleteLevel, true, false},
        {"fail", &LevelController::LevelFailed, false, true},
        {"restart keeps a failure", &LevelController::RestartLevel, true, true},
        {"abort keeps a success", &LevelController::AbortLevel, false, false},
    };
    std::string heard;
    bool completedSeen = false;
    bool failedSeen = true;
    // The outcome has to be settled before the event is raised: the listener reads the level as
    // completed and not failed, although the row began with a failure.
    LevelController::onLevelComplete.Add(nullptr, [&] {
        heard += "complete ";
        completedSeen = LevelController::SelectedLevelCompleted();
        failedSeen = LevelController::FailedMission;
    });
    LevelController::onLevelFailed.Add(nullptr, [&] { heard += "failed "; });
    LevelController::onLevelRestart.Add(nullptr, [&] { heard += "restart "; });
    LevelController::onLevelAbort.Add(nullptr, [&] { heard += "abort "; });
    LevelController::onLevelReset.Add(nullptr, [&] { heard += "reset"; });
    // Paired with the cases by index, so both arrays need the same order and length.
    const char* expected[] = {"complete reset", "failed reset", "restart reset", "abort reset"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        if (c.failedBefore) LevelController::LevelFailed();
        else LevelController::StartMission();
        // LevelFailed above raises events of its own, so the record is emptied before the end
        // under test.
        heard.clear();
        c.end();
        EXPECT_EQ(heard, expected[i]) << c.name;
        EXPECT_EQ(LevelController::FailedMission, c.failedAfter) << c.name;
    }
    EXPECT_TRUE(completedSeen) << "a completion listener sees the level completed";
    EXPECT_FALSE(failedSeen);
    LevelController::LevelFailed();
    // StartMission is what clears a failure; the restart row showed that a restart alone keeps it.
    LevelController::StartMission();
    EXPECT_FALSE(LevelController::FailedMission) << "until the next level start";
}

TEST_F(LevelLifecycleTest, AnEndsLogLineTellsWhatTheRunEarned) {
    SetStat(zorvik::StatID::ModeRunScore, 1234.0f);
    SetStat(zorvik::StatID::ModeRunCoins, 56.0f);
    SetStat(zorvik::StatID::ModeRunGems, 1.0f);
    SetStat(zorvik::StatID::LevelHenchmanKills, 3.0f);
    SetStat(zorvik::StatID::LevelHenchman, 5.0f);
    LevelController::CompleteLevel();
    // The unit follows the number, so it reads 56 coins but 1 gem. The kills stand before the
    // total number of henchmen.
    EXPECT_TRUE(engine::Log::Contains(" completed: score 1234, 56 coins, 1 gem, 3 of 5 henchmen down", engine::LogLevel::Info));
    SetStat(zorvik::StatID::ModeRunCoins, 1.0f);
    // With a count of 0 the gems drop out of the line altogether. Score and henchmen read as
    // before, since ending a level leaves those stats alone.
    SetStat(zorvik::StatID::ModeRunGems, 0.0f);
    LevelController::LevelFailed();
    EXPECT_TRUE(engine::Log::Contains(" failed: score 1234, 1 coin, 3 of 5 henchmen down", engine::LogLevel::Info));
}

}  // namespace
