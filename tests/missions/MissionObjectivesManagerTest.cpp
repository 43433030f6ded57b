/*
 * Drives the mission manager through frames, raised events and save hooks, and checks which
 * objectives it offers, keeps and stores. Most tests create a root object, hang objectives with
 * event trackers under it, add the manager component last and let one frame pass before they ask
 * the manager's static interface. From there a raised event completes an objective, while saving,
 * loading, a new game and a cloud merge are played by raising the LoadSaveManager events by hand.
 * The save record travels as JSON text under the key OBJECTIVES_DATA, so tests can also plant a
 * damaged or outdated one.
 */
#include "missions/MissionObjectivesManager.h"

#include <set>
#include <string>
#include <vector>

#include "core/prompts/TZNotificationManager.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/StatCounter.h"
#include "engine/io/JsonValue.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "missions/ObjectiveStatTotalTracker.h"
#include "tests/missions/ObjectiveFixture.h"

namespace {

using missions_test::ObjectiveTest;
using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;
using zorvik::MissionObjectivesManager;
using zorvik::Objective;
using Ids = std::vector<std::string>;

// Objective "O<i>" and event "Kill<i>" share the same number, and Complete depends on that
// pairing. Tests that need other ids or trackers build their objectives by hand.
class MissionObjectivesManagerTest : public ObjectiveTest {
protected:
    // A manager over `count` objectives "O0", "O1" … in that order, each completed by one "Kill<i>".
    void Build(int count) {
        // The objectives become children of the root before the manager component is added, so
        // they are all in place when the manager has its first frame.
        root = engine::GameObject::Create("MissionObjectivesManager");
        for (int i = 0; i < count; ++i) {
            Objective* objective = MakeObjective("O" + std::to_string(i), 1, false, root);
            AddTracker(objective, "Kill" + std::to_string(i));
        }
        root->AddComponent<MissionObjectivesManager>();
        // The handler is in place before the first frame, so it also counts whatever start-up
        // raises. A test that counts later changes has to set goalChanges back to zero first.
        MissionObjectivesManager::onGoalChanged.Add(nullptr, [this] { ++goalChanges; });
    }
    void BuildAndStart(int count) {
        Build(count);
        RunFrame();
    }
    // The ids come in slot order, so comparing the result checks the place of each objective as
    // well as the choice.
    static Ids CurrentIds() {
        Ids ids;
        for (const Objective* objective : MissionObjectivesManager::GetCurrentObjectives()) ids.push_back(objective->Id());
        return ids;
    }
    // This is the manager's present sort order over all objectives, which rerolls change, and not
    // the order in which Build made them.
    static Ids SortedIds() {
        Ids ids;
        for (const Objective* objective : MissionObjectivesManager::Objectives()) ids.push_back(objective->Id());
        return ids;
    }
    // An id that is not in the list gives the list's size, one past the last valid index.
    static int IndexOf(const std::string& id) {
        const Ids ids = SortedIds();
        return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    // Drops the leading letter and keeps the number, so "O12" raises "Kill12". Nothing happens to
    // an objective that is not active, because its tracker does not listen then.
    static void Complete(const std::string& id) { Raise("Kill" + id.substr(1)); }
    // Writes only the stored text. The manager takes it over when the test raises onPostLoad.
    static void Store(const std::string& record) { GlobalDataManager::SetString("OBJECTIVES_DATA", record); }

    engine::GameObject* root = nullptr;
    int goalChanges = 0;
};

TEST_F(MissionObjectivesManagerTest, AFreshPlayerGetsTheFirstThreeAuthoredObjectives) {
    BuildAndStart(6);
    EXPECT_EQ(CurrentIds(), (Ids{"O0", "O1", "O2"}));
    EXPECT_EQ(MissionObjectivesManager::ObjectivesCount(), 6);
    // With six objectives for three slots, O3 to O5 stay disabled and their game objects are
    // switched off.
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O1")->IsActive());
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O3")->IsDisabled());
    EXPECT_FALSE(MissionObjectivesManager::GetObjective("O3")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(MissionObjectivesManager::GetObjective("missing"), nullptr);
}

TEST_F(MissionObjectivesManagerTest, TheCompletingChangeRaisesGoalChangedTwiceAndQueuesOneBanner) {
    BuildAndStart(6);
    // Drops the calls made during start-up, so that the count below belongs to O1 alone.
    goalChanges = 0;
    Complete("O1");
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O1")->IsComplete());
    // A single event moves O1 from 0 to its target of 1 and completes it, and the handler is
    // expected to run twice for that one raise.
    EXPECT_EQ(goalChanges, 2);
    EXPECT_EQ(zorvik::TZNotificationManager::PendingCount(), 1u);
    EXPECT_FALSE(MissionObjectivesManager::CurrentGoalsComplete());
    // O0 and O2 are still open, so a reroll has something to replace. Once all three are complete
    // this turns false.
    EXPECT_TRUE(MissionObjectivesManager::HasObjectivesToReroll());

    Complete("O0");
    Complete("O2");
    EXPECT_TRUE(MissionObjectivesManager::CurrentGoalsComplete());
    EXPECT_FALSE(MissionObjectivesManager::HasObjectivesToReroll());
    EXPECT_EQ(CurrentIds(), (Ids{"O0", "O1", "O2"})) << "a completed set stays until a new one is chosen";
    // O0 to O2 are complete and are passed over, so the next three in order fill the slots.
    MissionObjectivesManager::SelectNewObjectives();
    EXPECT_EQ(CurrentIds(), (Ids{"O3", "O4", "O5"}));
}

TEST_F(MissionObjectivesManagerTest, RerolledObjectivesSinkTwentyPlacesPerReroll) {
    // Fifty objectives leave enough unrerolled ones behind place 22 to compare the sunk ones with.
    BuildAndStart(50);
    MissionObjectivesManager::RerollIncompleteObjectives();
    EXPECT_EQ(CurrentIds(), (Ids{"O3", "O4", "O5"}));
    // Key 0 + 20 ties with O20's plain 20 and falls back to the plain order.
    EXPECT_GT(IndexOf("O0"), IndexOf("O19"));
    EXPECT_LT(IndexOf("O0"), IndexOf("O20"));
    // O2 has the key 2 + 20 = 22, which puts it behind O21 and, by the same tie rule, just ahead
    // of O22.
    EXPECT_GT(IndexOf("O2"), IndexOf("O21"));
    EXPECT_LT(IndexOf("O2"), IndexOf("O22"));
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O0")->IsDisabled());
    Raise("Kill0");
    EXPECT_EQ(MissionObjectivesManager::GetObjective("O0")->value, 0.0f) << "a rerolled objective counts nothing";
}

TEST_F(MissionObjectivesManagerTest, TheRerolledListKeepsTheNewestThirtyIds) {
    BuildAndStart(50);
    Ids rerolled;
    // Eleven rounds of three give 33 ids, three more than the list holds. The ids are collected
    // from what was on offer before each reroll, so the test does not need to know which
    // objectives come up.
    for (int round = 0; round < 11; ++round) {
        const Ids current = CurrentIds();
        rerolled.insert(rerolled.end(), current.begin(), current.end());
        MissionObjectivesManager::RerollIncompleteObjectives();
    }
    const Ids& kept = MissionObjectivesManager::SaveData().rerolledIds;
    ASSERT_EQ(kept.size(), 30u);
    // The oldest ids are dropped first: the three from round one are gone, and the other 30 keep
    // their order from oldest to newest.
    EXPECT_EQ(kept, Ids(rerolled.begin() + 3, rerolled.end()));
}

TEST_F(MissionObjectivesManagerTest, ARerollKeepsACompletedMissionInItsSlot) {
    BuildAndStart(8);
    Complete("O1");
    MissionObjectivesManager::RerollIncompleteObjectives();
    // O1 stays in the middle slot, while O3 and O4 take the places of O0 and O2. Only the two that
    // were replaced enter the reroll list.
    EXPECT_EQ(CurrentIds(), (Ids{"O3", "O1", "O4"}));
    EXPECT_EQ(MissionObjectivesManager::SaveData().rerolledIds, (Ids{"O0", "O2"}));
}

TEST_F(MissionObjectivesManagerTest, FewObjectivesLeftFillFewerSlots) {
    BuildAndStart(4);
    for (const char* id : {"O0", "O1", "O2"}) Complete(id);
    // Three of the four objectives are complete, so a single slot is filled and the set has one
    // entry instead of three.
    MissionObjectivesManager::SelectNewObjectives();
    EXPECT_EQ(CurrentIds(), (Ids{"O3"}));
    Complete("O3");
    MissionObjectivesManager::SelectNewObjectives();
    EXPECT_TRUE(CurrentIds().empty());
    // An empty set does not count as complete, although no open goal is left in it. Neither does
    // it offer anything to reroll.
    EXPECT_FALSE(MissionObjectivesManager::CurrentGoalsComplete());
    EXPECT_FALSE(MissionObjectivesManager::HasObjectivesToReroll());
    EXPECT_EQ(MissionObjectivesManager::ObjectivesRemaining(), 0);
}

TEST_F(MissionObjectivesManagerTest, ForceCompleteSkipsCompletedMissions) {
    BuildAndStart(5);
    Complete("O0");
    // Each call completes one objective, the first open one in slot order. O0 is already done, so
    // O1 is taken and O2 stays open.
    MissionObjectivesManager::ForceCompleteObjective();
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O1")->IsComplete());
    EXPECT_FALSE(MissionObjectivesManager::GetObjective("O2")->IsComplete());
}

// A replacement used to be activated before its handlers were added, so one that completed on
// activation was never announced.
TEST_F(MissionObjectivesManagerTest, AReplacementThatCompletesOnActivationIsAnnounced) {
    // Built without the helper because the fourth objective needs a stat tracker and a target of
    // 2. Being fourth, it stays out of the first set and is the next one to be offered.
    root = engine::GameObject::Create("MissionObjectivesManager");
    for (int i = 0; i < 3; ++i) AddTracker(MakeObjective("O" + std::to_string(i), 1, false, root), "Kill" + std::to_string(i));
    Objective* ready = MakeObjective("Ready", 2, false, root);
    ready->Initialise();  // the tracker wakes with its stat id set, on activation
    ready->GetGameObject()->AddComponent<zorvik::ObjectiveStatTotalTracker>()->statToTrack = zorvik::StatID::UniqueMissionsCompleted;
    // The counter stands at Ready's target before Ready is activated, so its tracker finds 2 of 2
    // on waking and the objective completes during the replacement itself.
    zorvik::StatCounter::GetStatCounter(zorvik::StatID::UniqueMissionsCompleted)->SetIntValue(2);
    root->AddComponent<MissionObjectivesManager>();
    RunFrame();
    // Added after the first frame, so the calls counted below come from the replacement and not
    // from start-up.
    MissionObjectivesManager::onGoalChanged.Add(nullptr, [this] { ++goalChanges; });

    MissionObjectivesManager::ReplaceActiveObjective("O1");
    EXPECT_EQ(CurrentIds(), (Ids{"O0", "Ready", "O2"}));
    EXPECT_TRUE(ready->IsComplete());
    EXPECT_EQ(zorvik::TZNotificationManager::PendingCount(), 1u);
    EXPECT_GE(goalChanges, 2);
}

TEST_F(MissionObjectivesManagerTest, TheRecordRoundTripsThroughTheSave) {
    BuildAndStart(8);
    Complete("O1");
    // Set by hand so that the saved flags hold one true value, which shows that they are stored in
    // the right slot.
    MissionObjectivesManager::GetObjective("O1")->CompleteAndShown = true;
    MissionObjectivesManager::RerollIncompleteObjectives();  // O0 and O2 away, O3 and O4 in
    Objective* o3 = MissionObjectivesManager::GetObjective("O3");
    // Half of the target of 1, written directly, gives the record a fraction to carry and leaves
    // O3 active.
    o3->value = 0.5f;
    LoadSaveManager::onPreSave.Raise();
    const std::string saved = GlobalDataManager::GetString("OBJECTIVES_DATA");
    // The three arrays run parallel to the slots: slot 0 is O3 with 0.5, slot 1 is O1 with 1 and
    // its shown flag, slot 2 is O4 with 0. The comparison is on text, so field order and number
    // format count too.
    EXPECT_EQ(saved,
              R"({"content":{"values":[0.5,1,0],"completeAndShown":[false,true,false],"activeIds":["O3","O1","O4"],)"
              R"("completedIds":["O1"],"rerolledIds":["O0","O2"]}})");

    // Progress moves on and is then restored from the record.
    Complete("O4");
    o3->value = 0.0f;
    // Live state now differs from the record in two ways, O3 at 0 and O4 completed, and the load
    // has to undo both.
    LoadSaveManager::onPostLoad.Raise();
    EXPECT_EQ(CurrentIds(), (Ids{"O3", "O1", "O4"}));
    EXPECT_FLOAT_EQ(o3->value, 0.5f);
    EXPECT_TRUE(o3->IsActive());
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O1")->IsComplete());
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O1")->CompleteAndShown);
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O4")->IsActive()) << "not completed in the record";
    EXPECT_EQ(MissionObjectivesManager::ObjectivesCompletedCount(), 1);
    EXPECT_EQ(MissionObjectivesManager::SaveData().rerolledIds, (Ids{"O0", "O2"}));
    // O0 gets the key 0 + 20 = 20 from the loaded list, which is above the 7 of O7, the last
    // objective never rerolled.
    EXPECT_GT(IndexOf("O0"), IndexOf("O7")) << "the loaded rerolls sort at the next sync";
}

TEST_F(MissionObjectivesManagerTest, LoadRepairsTheRecord) {
    struct Case {
        std::string record;
        Ids expectedIds;
        const char* logged;  // an error, or nothing
    };
    // In order: a missing id is replaced in its own slot, so Gone becomes O1; a fourth id is cut
    // off; a record with absent fields and an unknown completed id still loads, and its single
    // active id is not topped up to three; an empty active list gets a new set.
    const Case cases[] = {
        {R"({"content":{"values":[0,0,0],"completeAndShown":[false,false,false],"activeIds":["O0","Gone","O2"],"completedIds":[],"rerolledIds":[]}})",
         {"O0", "O1", "O2"}, "Objective does not exist. Replacing objective"},
        {R"({"content":{"values":[0,0,0],"completeAndShown":[false,false,false],"activeIds":["O4","O3","O2","O1"],"completedIds":[],"rerolledIds":[]}})",
         {"O4", "O3", "O2"}, "More than max allowed active goals!"},
        {R"({"content":{"activeIds":["O1"],"completedIds":["O0","Removed"]}})", {"O1"}, nullptr},
        {R"({"content":{"activeIds":[]}})", {"O0", "O1", "O2"}, nullptr},
    };
    for (const Case& c : cases) {
        // Each case builds its own manager, so the static state and the handlers left by the case
        // before must go first.
        engine::Statics::ResetAll();
        BuildAndStart(6);
        Store(c.record);
        // Cleared after the build, so that a message found below was logged by the load.
        engine::Log::Clear();
        LoadSaveManager::onPostLoad.Raise();
        EXPECT_EQ(CurrentIds(), c.expectedIds) << c.record;
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged, engine::LogLevel::Error)) << c.record;
        }
        // The array has one entry for each of the three slots, even when the record has no values
        // or names a single active id.
        EXPECT_EQ(MissionObjectivesManager::SaveData().values.size(), 3u);
        for (const Objective* objective : MissionObjectivesManager::GetCurrentObjectives()) EXPECT_TRUE(objective->IsActive());
    }
}

TEST_F(MissionObjectivesManagerTest, AnUnreadableRecordLoadsAsANewOne) {
    BuildAndStart(6);
    // Live progress that the load must throw away: O0 is expected to be active again afterwards,
    // not complete.
    Complete("O0");
    Store("{not json");
    LoadSaveManager::onPostLoad.Raise();
    EXPECT_TRUE(Logged("unreadable value for key OBJECTIVES_DATA", engine::LogLevel::Warning));
    EXPECT_EQ(CurrentIds(), (Ids{"O0", "O1", "O2"}));
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O0")->IsActive());
    EXPECT_TRUE(MissionObjectivesManager::SaveData().completedIds.empty());
}

TEST_F(MissionObjectivesManagerTest, NewGameStartsOverAndAbortedMissionsStopCounting) {
    BuildAndStart(6);
    MissionObjectivesManager::RerollIncompleteObjectives();
    // At this point O3 is complete while O4 and O5 are active and open, so the new game has to
    // reset both kinds.
    Complete("O3");
    LoadSaveManager::onNewGame.Raise();
    EXPECT_EQ(CurrentIds(), (Ids{"O0", "O1", "O2"}));
    EXPECT_TRUE(MissionObjectivesManager::SaveData().rerolledIds.empty());
    EXPECT_TRUE(MissionObjectivesManager::GetObjective("O3")->IsDisabled());
    // O4 was active when the new game began. The raise must not reach it, and its value is read
    // after another selection so that a stray count would show.
    Raise("Kill4");
    MissionObjectivesManager::SelectNewObjectives();
    EXPECT_EQ(MissionObjectivesManager::GetObjective("O4")->value, 0.0f);
}

TEST_F(MissionObjectivesManagerTest, CloudMergeKeepsTheRecordWithMoreCompletedMissions) {
    BuildAndStart(3);
    // Both sides are written by the same ToJson call, so equal data gives equal text and the
    // merged result can be compared as a string.
    auto record = [](const Ids& completed) {
        MissionObjectivesManager::ObjectivesSaveData data;
        data.completedIds = completed;
        return GlobalDataManager::ToJson(data);
    };
    struct Case {
        Ids cloud;
        Ids local;
        bool cloudWins;
    };
    // Two completed against one takes the cloud record, one against two keeps the local one. On a
    // tie of one each the local record stays, even though the ids differ.
    const Case cases[] = {{{"O0", "O1"}, {"O0"}, true}, {{"O0"}, {"O1"}, false}, {{"O0"}, {"O1", "O2"}, false}};
    for (const Case& c : cases) {
        zorvik::PrivateSaveData cloud;
        zorvik::PrivateSaveData patch;
        cloud.globalData.SetValueForKey("OBJECTIVES_DATA", record(c.cloud));
        patch.globalData.SetValueForKey("OBJECTIVES_DATA", record(c.local));
        // The handler receives both saves and leaves the winning record in the patch.
        LoadSaveManager::onCustomMerge.Raise(cloud, patch);
        EXPECT_EQ(patch.globalData.GetValueForKey("OBJECTIVES_DATA"), record(c.cloudWins ? c.cloud : c.local));
    }
    // Only a patch that holds the key is touched.
    zorvik::PrivateSaveData cloud;
    zorvik::PrivateSaveData patch;
    cloud.globalData.SetValueForKey("OBJECTIVES_DATA", record({"O0"}));
    LoadSaveManager::onCustomMerge.Raise(cloud, patch);
    EXPECT_TRUE(patch.globalData.keys.empty());
}

TEST_F(MissionObjectivesManagerTest, TheAuthoredManagerOffersItsFirstThreeObjectives) {
    engine::GameObject* manager = engine::Instantiate(engine::Templates::Get("MissionObjectivesManager"));
    RunFrame();
    const std::vector<Objective*> all = MissionObjectivesManager::Objectives();
    ASSERT_GE(all.size(), 7u);
    // Read from the instantiated objects themselves, so the expected first three follow from the
    // template's own order and need no fixed ids.
    const std::vector<Objective*> authored = manager->GetComponentsInChildren<Objective>(true);
    EXPECT_EQ(CurrentIds(), (Ids{authored[0]->Id(), authored[1]->Id(), authored[2]->Id()}));
    // The trackers of the copies count while their objective is active, and only then.
    Raise("Kill");
    EXPECT_EQ(MissionObjectivesManager::GetObjective("KillEnemies")->value, 1.0f);
    EXPECT_EQ(MissionObjectivesManager::GetObjective("KillsUnharmed")->value, 0.0f);

    std::string text;
    ASSERT_TRUE(engine::Resources::LoadText("Languages/en", text));
    engine::JsonValue file;
    ASSERT_TRUE(engine::JsonValue::Parse(text, file));
    // The set holds every key of the English text list, so a briefing or plural key without a text
    // shows up below under its own name.
    std::set<std::string> keys;
    for (size_t i = 0; i < file["list"].Size(); ++i) keys.insert(file["list"].At(i)["key"].AsString());
    for (const Objective* objective : all) {
        EXPECT_NE(objective->GetObjectiveCriteria(), nullptr) << objective->Id();
        EXPECT_TRUE(keys.count(objective->briefingString)) << objective->briefingString;
        EXPECT_TRUE(keys.count(objective->pluralString)) << objective->pluralString;
    }
    // An objective logs this message when it finds no criterion on its object.
    EXPECT_FALSE(Logged("has no criterion"));
}

}  // namespace
