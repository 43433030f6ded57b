/*
 * Drives the save manager through cloud merges and uploads, then checks the live game state, the
 * cloud copy it keeps as base, and the file on disk. Most merge tests follow one path: MakeBase
 * records a common starting point, the test changes the local state, CloudFrom builds a diverging
 * cloud copy, and the merge must combine the two relative to the base. The managers are static, so
 * tests that loop over cases reset them and call Begin again for each case. The tests at the end
 * call the merge helpers directly on plain key-value records, without the fixture.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/save/CloudSaveDataManager.h"
#include "core/save/DiskData.h"
#include "core/save/DiskSaveData.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerMergeHelper.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"
#include "support/EngineTest.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::GlobalDataManagerMergeHelper;
using zorvik::GlobalDataManagerSaveData;
using zorvik::LoadSaveManager;
using zorvik::MergeMethod;
using zorvik::PrivateSaveData;
using zorvik::SaveStatsManager;
using zorvik::StatCounter;
using zorvik::UnlockablesManager;

// A cloud that keeps each hand-off until the test answers it.
class HeldCloud : public zorvik::CloudSaveDataManager {
public:
    // One Save call as the manager made it. Base is empty when the manager passed no last cloud
    // copy, and the test plays the cloud by calling either success or failure itself.
    struct HandOff {
        PrivateSaveData record;
        std::optional<PrivateSaveData> base;
        std::function<void(const PrivateSaveData&)> success;
        std::function<void()> failure;
    };
    void Save(const PrivateSaveData& saveData, const PrivateSaveData* lastCloudSaveData,
              std::function<void(const PrivateSaveData&)> successAction, std::function<void()> failedAction) override {
        // The record and the base are copied, so the test can still inspect them after the manager
        // has moved on to newer data. The pointer is tested before it is dereferenced, so a null
        // base turns into nullopt.
        handOffs.push_back({saveData, lastCloudSaveData ? std::optional(*lastCloudSaveData) : std::nullopt,
                            std::move(successAction), std::move(failedAction)});
    }
    std::vector<HandOff> handOffs;
};

float Stat(const std::string& id) { return StatCounter::GetStatCounter(id)->FloatValue(); }

// Holds the scenario that the tests share. Stats, unlockables and global data live in static
// managers, so the helpers change them directly and hand back only the record built from them.
class CloudSaveTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Begin();
    }

    // A fresh run on the test's data folder: the stats registered and a new game.
    void Begin() {
        // The two stats carry different merge methods, so a single merge shows both rules at work
        // on the same input numbers.
        SaveStatsManager::RegisterSaveStat("Coins", MergeMethod::AddChange);
        SaveStatsManager::RegisterSaveStat("Level", MergeMethod::Max);
        LoadSaveManager::NewGame();
        // Added after NewGame, so nothing that call raises is counted. Tests also set postLoads
        // back to 0 just before the step they measure, because their setup may load as well.
        LoadSaveManager::onPostLoad.Add(nullptr, [this] { ++postLoads; });
    }

    // The state both sides start from, taken as the last cloud copy.
    PrivateSaveData MakeBase() {
        UnlockablesManager::Unlock("A");
        UnlockablesManager::Unlock("C");
        StatCounter::GetStatCounter("Coins")->SetFloatValue(10);
        StatCounter::GetStatCounter("Level")->SetFloatValue(10);
        GlobalDataManager::SetString("KEPT", "1");
        GlobalDataManager::SetString("DROPPED", "x");
        PrivateSaveData base = LoadSaveManager::GetPrivateSaveData();
        // Makes the record the last cloud copy. Later merges measure local changes against it, so
        // local edits belong after MakeBase and not before it.
        LoadSaveManager::MergedFromCloud(base);
        RunFrame();
        return base;
    }

    // The cloud's own changes since the base, saved a moment after it.
    static PrivateSaveData CloudFrom(const PrivateSaveData& base) {
        PrivateSaveData cloud = base;
        // One unit later than the base is the smallest step that makes the cloud copy newer. The
        // refusal cases subtract 1 to reach a tie and 2 to fall behind the base.
        cloud.timeStamp = zorvik::JsonDateTime(base.timeStamp.value + 1);
        cloud.unlockables.unlockedIds = {"A", "C", "D"};
        // Both stats go from 10 to 12, so the cloud has its own change of 2 that a merge must keep
        // beside the local one.
        for (auto& stat : cloud.statsData.savedStats) stat.Value = 12;
        cloud.globalData.SetValueForKey("CLOUD", "c");
        return cloud;
    }

    int postLoads = 0;
};

TEST_F(CloudSaveTest, LocalChangesAreAppliedOntoTheNewerCloudCopy) {
    const PrivateSaveData base = MakeBase();
    UnlockablesManager::Lock("C", false);
    UnlockablesManager::Unlock("B");
    StatCounter::GetStatCounter("Coins")->SetFloatValue(15);
    StatCounter::GetStatCounter("Level")->SetFloatValue(15);
    GlobalDataManager::SetString("LOCAL", "l");
    GlobalDataManager::SetList<int>("DROPPED", {});  // an emptied list removes its key
    postLoads = 0;

    const PrivateSaveData cloud = CloudFrom(base);
    // Goes through the text overload, so the record must also survive being written as JSON and
    // read back.
    EXPECT_TRUE(LoadSaveManager::MergePrivateDataFromCloud(engine::Json::Write(cloud)));

    // Against the base {A, C} the local side added B and dropped C. Applied to the cloud's {A, C,
    // D}, that leaves A and D, with B appended at the end.
    EXPECT_EQ(UnlockablesManager::UnlockedIds(), (std::vector<std::string>{"A", "D", "B"}));
    // The local change since the base is added to the cloud value: 12 + (15 - 10) = 17.
    EXPECT_FLOAT_EQ(Stat("Coins"), 17.0f) << "AddChange";
    // Both stats have the same inputs, base 10, cloud 12 and local 15, so 15 here against 17 above
    // shows that each stat's own method was used.
    EXPECT_FLOAT_EQ(Stat("Level"), 15.0f) << "Max keeps the larger of cloud and local";
    EXPECT_EQ(GlobalDataManager::GetString("CLOUD"), "c");
    EXPECT_EQ(GlobalDataManager::GetString("LOCAL"), "l");
    EXPECT_EQ(GlobalDataManager::GetString("KEPT"), "1");
    // Relies on key removals travelling in the key-value patch.
    EXPECT_FALSE(GlobalDataManager::ContainsKey("DROPPED")) << "a local removal reaches the merged save";
    EXPECT_EQ(postLoads, 1);

    ASSERT_NE(LoadSaveManager::LastCloudSaveData(), nullptr);
    // The new base records the cloud copy's time as its last cloud save.
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->lastCloudSaveTimeStamp, cloud.timeStamp);
    // Right after the merge nothing counts as unsynced, although the local changes exist only on
    // this device. The flag comes on once a frame has run and the state has been saved to disk.
    EXPECT_FALSE(LoadSaveManager::HasUnsyncedCloudData());
    RunFrame();
    LoadSaveManager::SaveToDisk();
    EXPECT_TRUE(LoadSaveManager::HasUnsyncedCloudData());
}

TEST_F(CloudSaveTest, MergesThatChangeNothingOrAreRefused) {
    // Edit alters the copy built by CloudFrom before it is merged. Logged is null when no
    // particular message is expected, and loadsCloud tells whether the cloud copy must replace the
    // local state.
    struct Case {
        const char* what;
        std::function<void(PrivateSaveData& cloud)> edit;
        bool localChange;
        const char* logged;
        bool loadsCloud;
    };
    // A tie in time is treated like an older copy: base + 1 - 1 equals the base, and the merge
    // leaves the local state alone. The last row is the opposite case, where the cloud is newer
    // and there is no local change to carry over.
    const Case cases[] = {
        {"cloud as old as the base", [](PrivateSaveData& c) { c.timeStamp.value -= 1; }, true, nullptr, false},
        {"cloud older than the base", [](PrivateSaveData& c) { c.timeStamp.value -= 2; }, true, nullptr, false},
        {"another user's copy", [](PrivateSaveData& c) { c.userId = "someone"; }, true, "Cloud merge user Id Mismatch!", false},
        {"unequal key and value lists", [](PrivateSaveData& c) { c.globalData.values.pop_back(); }, true,
         "Our data is corrupt. Cancel the merge process.", false},
        {"no local changes", [](PrivateSaveData&) {}, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs untouched statics. Begin adds the post-load listener again, so the
        // expected count of exactly 1 also depends on the reset having dropped the listener of the
        // previous row.
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        Begin();
        const PrivateSaveData base = MakeBase();
        if (c.localChange) StatCounter::GetStatCounter("Coins")->SetFloatValue(15);
        PrivateSaveData cloud = CloudFrom(base);
        c.edit(cloud);
        postLoads = 0;

        // False does not mean that nothing happened. It is also the result when the cloud copy is
        // loaded whole, because no local change was merged into it.
        EXPECT_FALSE(LoadSaveManager::MergePrivateDataFromCloud(&cloud));
        EXPECT_TRUE(!c.logged || Logged(c.logged, engine::LogLevel::Error));
        EXPECT_EQ(postLoads, c.loadsCloud ? 1 : 0);
        EXPECT_EQ(UnlockablesManager::IsUnlocked("D"), c.loadsCloud);
        EXPECT_FLOAT_EQ(Stat("Coins"), c.loadsCloud ? 12.0f : (c.localChange ? 15.0f : 10.0f));
        // The base advances only together with a loaded cloud copy. If a refused copy became the
        // base, later local changes would be measured against data this device never took in.
        EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->timeStamp, c.loadsCloud ? cloud.timeStamp : base.timeStamp);
    }
}

TEST_F(CloudSaveTest, AFirstMergeOnADeviceWithoutABaseTakesTheCloudCopy) {
    const PrivateSaveData base = MakeBase();
    LoadSaveManager::SaveToDisk();
    // A file written without a cloud copy reads one back with no user.
    zorvik::DiskSaveData disk;
    disk.privateData = base;
    disk.privateData.timeStamp.value += 1;
    zorvik::DiskData envelope;
    // LoadDiskData is given the inner save JSON and not the whole envelope, so the envelope's
    // checksum plays no part here.
    envelope.json = engine::Json::Write(disk);
    LoadSaveManager::LoadDiskData(envelope.json);
    // The base pointer is set after such a load, so a null check alone does not tell whether there
    // is a usable base. The user id has to be compared too.
    ASSERT_NE(LoadSaveManager::LastCloudSaveData(), nullptr);
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->userId, "");

    StatCounter::GetStatCounter("Coins")->SetFloatValue(99);
    const PrivateSaveData cloud = CloudFrom(base);
    EXPECT_FALSE(LoadSaveManager::MergePrivateDataFromCloud(&cloud));
    EXPECT_TRUE(Logged("lastCouldSaveData user Id Mismatch!", engine::LogLevel::Error));
    // The local 99 is dropped in favour of the cloud's 12. A three-way merge from the base value
    // of 10 would have given 12 + 89 = 101.
    EXPECT_FLOAT_EQ(Stat("Coins"), 12.0f);
    // The cloud copy is now the base and carries a real user, so the next merge can work
    // three-way.
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->userId, cloud.userId);
}

TEST_F(CloudSaveTest, CloudTextsThatAreNotARecordAreRefused) {
    MakeBase();
    // The third text is valid JSON with a known member, but its keys are numbers instead of
    // strings. A wrong element type must refuse the whole record rather than load part of it.
    for (const char* text : {"", "not json", "{\"globalData\":{\"keys\":[1,2]}}"}) {
        postLoads = 0;
        EXPECT_FALSE(LoadSaveManager::MergePrivateDataFromCloud(text)) << text;
        EXPECT_EQ(postLoads, 0) << text;
    }
    // The log is checked after the loop, so these two warnings may come from any of the three
    // texts.
    EXPECT_TRUE(Logged("PrivateSaveData could not be loaded from json data.", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("GetPrivateDataFromJson: could not be loaded from json data.", engine::LogLevel::Warning));
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("C")) << "nothing already saved is lost";
}

TEST_F(CloudSaveTest, ListenersRewriteThePatchBeforeItIsApplied) {
    // Set ahead of MakeBase, so the base holds January 1 and both sides count as having changed
    // the key.
    GlobalDataManager::SetDateTime("LAST", engine::DateTime(2019, 1, 1));
    const PrivateSaveData base = MakeBase();
    GlobalDataManager::SetDateTime("LAST", engine::DateTime(2019, 1, 3));
    PrivateSaveData cloud = CloudFrom(base);
    // Borrows the manager's own stored text for January 3, so the cloud value has exactly the
    // encoding the game writes. The local value is moved back to January 2 only after this copy is
    // taken.
    cloud.globalData.SetValueForKey("LAST", GlobalDataManager::GetString("LAST"));
    GlobalDataManager::SetDateTime("LAST", engine::DateTime(2019, 1, 2));
    int merges = 0;
    // Primary is the cloud copy and patch holds the local changes. The patch is laid over the
    // cloud afterwards, so the listener has to settle the key inside the patch. Left alone, the
    // local January 2 would overwrite the cloud's January 3.
    LoadSaveManager::onCustomMerge.Add(nullptr, [&](PrivateSaveData& primary, PrivateSaveData& patch) {
        ++merges;
        GlobalDataManagerMergeHelper::MergeLastestDate(primary.globalData, patch.globalData, "LAST");
    });
    EXPECT_TRUE(LoadSaveManager::MergePrivateDataFromCloud(&cloud));
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(GlobalDataManager::GetDateTime("LAST"), engine::DateTime(2019, 1, 3));
}

TEST_F(CloudSaveTest, TheHandOffRunsOneHandlerAndTheFileFollowsIt) {
    HeldCloud cloud;
    // Registered ahead of MakeBase, so each later Save is handed to this cloud and waits there for
    // the test's answer.
    LoadSaveManager::RegisterCloudSaveDataManager(&cloud);
    MakeBase();
    const std::string path = LoadSaveManager::GetFullFileName();

    LoadSaveManager::Save();
    ASSERT_EQ(cloud.handOffs.size(), 1u);
    EXPECT_FALSE(engine::Files::FileExists(path)) << "nothing is written before the cloud answers";
    ASSERT_TRUE(cloud.handOffs[0].base.has_value());
    HeldCloud::HandOff& success = cloud.handOffs[0];
    // Shifts the time the cloud reports away from the one that was sent, so the checks below can
    // tell that the base comes from the answer and not from the local record.
    success.record.timeStamp.value += 7;
    success.success(success.record);
    ASSERT_NE(LoadSaveManager::LastCloudSaveData(), nullptr);
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->timeStamp, success.record.timeStamp);
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->lastCloudSaveTimeStamp, success.record.timeStamp);
    ASSERT_TRUE(engine::Files::FileExists(path));
    std::string text;
    engine::Files::ReadAllText(path, text);
    // Searching the raw file text works because the digits of a time look the same inside the
    // escaped inner JSON.
    EXPECT_NE(text.find(std::to_string(success.record.timeStamp.value)), std::string::npos) << "the file carries the new base";

    // Copied out before the next Save, because that call appends to handOffs and may reallocate
    // it, which would leave the reference success dangling.
    const zorvik::JsonDateTime stored = success.record.timeStamp;
    // With the file gone, finding it again after the second hand-off proves that the failure path
    // wrote it.
    engine::Files::Delete(path);
    LoadSaveManager::Save();
    ASSERT_EQ(cloud.handOffs.size(), 2u);
    cloud.handOffs[1].failure();
    EXPECT_TRUE(engine::Files::FileExists(path)) << "a failed cloud save still saves locally";
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->timeStamp, stored);
}

TEST_F(CloudSaveTest, ACloudSuccessForAnotherUserStillWritesTheFile) {
    HeldCloud cloud;
    LoadSaveManager::RegisterCloudSaveDataManager(&cloud);
    const PrivateSaveData base = MakeBase();
    LoadSaveManager::Save();
    ASSERT_EQ(cloud.handOffs.size(), 1u);
    // Works on a copy, so the held record keeps the active user and only the reported one differs.
    PrivateSaveData reported = cloud.handOffs[0].record;
    reported.userId = "someone";
    cloud.handOffs[0].success(reported);
    EXPECT_TRUE(Logged("Cloud save user and active user ID mismatch: someone DefaultUserID", engine::LogLevel::Warning));
    EXPECT_TRUE(engine::Files::FileExists(LoadSaveManager::GetFullFileName()));
    // A mismatched user changes just the bookkeeping: the old base stays, while the local file is
    // still written so that progress is not lost.
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->timeStamp, base.timeStamp) << "not taken as the base";
}

// A record handed to the cloud whose answer never came. Only the very record the device sent is its
// own: taken as the base, nothing merged into it; a copy that differs in anything merges three-way.
TEST_F(CloudSaveTest, OnlyTheRecordThisDeviceSentIsTakenAsAlreadyMerged) {
    // Coins is the value expected after the merge. With base 10, sent 15 and local 18, the number
    // shows which base was used.
    struct Case {
        const char* what;
        std::function<void(PrivateSaveData& cloud)> edit;
        float coins;
        bool merged;
    };
    // The sent record becomes the base, so only the change since then counts: 15 + (18 - 15) = 18.
    // The other two merge from the old base of 10, where the local change is 8: a cloud value of
    // 16 gives 24 and one of 15 gives 23. Merging the sent record that way would count the 5 coins
    // already in it twice.
    const Case cases[] = {
        {"the record sent", [](PrivateSaveData&) {}, 18.0f, true},
        {"another device's record of the same moment",
         [](PrivateSaveData& c) { c.statsData.savedStats.front().Value += 1; }, 24.0f, true},
        {"an earlier record", [](PrivateSaveData& c) { c.timeStamp.value -= 1; }, 23.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        Begin();
        MakeBase();
        StatCounter::GetStatCounter("Coins")->SetFloatValue(15);
        PrivateSaveData sent = LoadSaveManager::GetPrivateSaveData();
        sent.lastCloudSaveTimeStamp = sent.timeStamp;
        ASSERT_TRUE(LoadSaveManager::UploadingToCloud(sent));
        EXPECT_FALSE(LoadSaveManager::IsDirty());
        // Play goes on after the upload, which makes the local state differ from both the base and
        // the record sent.
        StatCounter::GetStatCounter("Coins")->SetFloatValue(18);
        RunFrame();
        postLoads = 0;

        PrivateSaveData cloud = sent;
        c.edit(cloud);
        // The record comes back through JSON, so recognising it has to rest on its content and not
        // on the object that was handed over.
        EXPECT_EQ(LoadSaveManager::MergePrivateDataFromCloud(engine::Json::Write(cloud)), c.merged);
        EXPECT_FLOAT_EQ(Stat("Coins"), c.coins) << "base 10, sent 15, local 18";
        EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->timeStamp, cloud.timeStamp);
        // Eighteen coins marks the row with the device's own record. Seeing it come back settles
        // the hand-off, while the other copies leave it waiting for an answer.
        EXPECT_EQ(LoadSaveManager::CloudHandOffs().empty(), c.coins == 18.0f);
    }
}

// The file remembers what went to the cloud unanswered; a file from before knows of nothing, and a
// file that lists too many keeps the latest.
TEST_F(CloudSaveTest, UnansweredHandOffsLiveInTheFile) {
    MakeBase();
    for (int i = 0; i < 12; ++i) {
        PrivateSaveData sent = LoadSaveManager::GetPrivateSaveData();
        // Gives each record a different offset, so the twelve hand-offs can be told apart by time.
        sent.timeStamp.value += i;
        ASSERT_TRUE(LoadSaveManager::UploadingToCloud(sent));
    }
    const std::vector<zorvik::CloudHandOff> kept = LoadSaveManager::CloudHandOffs();
    ASSERT_EQ(kept.size(), 8u);
    const std::string path = LoadSaveManager::GetFullFileName();
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(path, text));
    zorvik::DiskData envelope;
    ASSERT_TRUE(zorvik::DiskData::Read(text, envelope));
    zorvik::DiskSaveData disk;
    ASSERT_TRUE(engine::Json::Read(envelope.json, disk));
    // The list on disk must equal the one in memory, including the cut from twelve to eight.
    EXPECT_EQ(disk.cloudHandOffs, kept);

    engine::Statics::ResetAll();
    engine::Paths::SetPersistentDataPath(DataDir());
    LoadSaveManager::Load(false);
    EXPECT_EQ(LoadSaveManager::CloudHandOffs(), kept);

    disk.cloudHandOffs.clear();
    std::string older = engine::Json::Write(disk);
    // Takes the member out together with its leading comma, so what remains is valid JSON in which
    // the list is absent rather than empty.
    older.erase(older.find(",\"cloudHandOffs\":[]"), std::string(",\"cloudHandOffs\":[]").size());
    ASSERT_TRUE(LoadSaveManager::LoadDiskData(older));
    // Eight hand-offs were in memory before this load, so an absent member has to clear the list
    // and not leave the old entries standing.
    EXPECT_TRUE(LoadSaveManager::CloudHandOffs().empty());
    disk.cloudHandOffs.assign(50, kept.back());
    ASSERT_TRUE(LoadSaveManager::LoadDiskData(engine::Json::Write(disk)));
    EXPECT_EQ(LoadSaveManager::CloudHandOffs().size(), 8u);
}

// A record the file cannot take does not go to the cloud: no hand-off is kept for it, the file is as
// it was and the state stays dirty for the next try. One the file takes is in the backup too, so a
// restored backup knows the hand-off as well.
TEST_F(CloudSaveTest, ARecordGoesUpOnlyWhenTheFileAndItsBackupHoldIt) {
    MakeBase();
    LoadSaveManager::SaveToDisk();
    const std::string path = LoadSaveManager::GetFullFileName();
    std::string before;
    ASSERT_TRUE(engine::Files::ReadAllText(path, before));
    // The two faults break the write at different stages, and both must leave the previous file
    // whole. The stat is set and the state marked dirty in each round, so every attempt has
    // something to save.
    for (const engine::FileFault fault : {engine::FileFault::WriteTemp, engine::FileFault::Rename}) {
        StatCounter::GetStatCounter("Coins")->SetFloatValue(15);
        LoadSaveManager::MarkDirty();
        PrivateSaveData sent = LoadSaveManager::GetPrivateSaveData();
        engine::Files::InjectFault(fault);
        EXPECT_FALSE(LoadSaveManager::UploadingToCloud(sent));
        EXPECT_TRUE(LoadSaveManager::CloudHandOffs().empty());
        EXPECT_TRUE(LoadSaveManager::IsDirty());
        std::string after;
        ASSERT_TRUE(engine::Files::ReadAllText(path, after));
        EXPECT_EQ(after, before);
    }

    // No fault is injected for this attempt, so the same state that was refused above now goes
    // through.
    const PrivateSaveData sent = LoadSaveManager::GetPrivateSaveData();
    ASSERT_TRUE(LoadSaveManager::UploadingToCloud(sent));
    std::string main;
    std::string backup;
    ASSERT_TRUE(engine::Files::ReadAllText(path, main));
    ASSERT_TRUE(engine::Files::ReadAllText(LoadSaveManager::GetBackupFileName(), backup));
    EXPECT_EQ(backup, main);
    // Damages only the main file. After the reset the hand-off can come from nowhere but the
    // backup.
    engine::Files::WriteAllText(path, "damaged");
    engine::Statics::ResetAll();
    engine::Paths::SetPersistentDataPath(DataDir());
    LoadSaveManager::Load(false);
    ASSERT_TRUE(Logged("Save file restored from backup"));
    ASSERT_EQ(LoadSaveManager::CloudHandOffs().size(), 1u);
    EXPECT_EQ(LoadSaveManager::CloudHandOffs().front().timeStamp, sent.timeStamp);
}

TEST_F(CloudSaveTest, ForgettingTheCloudCopyClearsTheBase) {
    MakeBase();
    EXPECT_GT(LoadSaveManager::LastCloudSaveTimeStamp().Ticks(), 0);
    LoadSaveManager::DeleteAllCloudSaveData();
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData(), nullptr);
    // Without a base the time reads as zero ticks, so callers get a value and need no null check.
    EXPECT_EQ(LoadSaveManager::LastCloudSaveTimeStamp().Ticks(), 0);
}

// The merge helpers settle one key between the cloud copy (primary) and the local patch.
TEST(GlobalDataManagerMergeHelperTest, DatesKeepTheLaterOrEarlierAndTiesGoToThePrimary) {
    // Encodes a day of January 2019 as wrapped JSON, so the results can be compared as exact text.
    const auto date = [](int day) {
        return engine::Json::Write(engine::JsonWrapper<zorvik::JsonDateTime>{zorvik::JsonDateTime(engine::DateTime(2019, 1, day))});
    };
    // Kept is the day that must end up in the merge record, and result is true when the primary's
    // value was the one taken.
    struct Case {
        int primary;
        int merge;
        bool latest;
        int kept;
        bool result;
    };
    // Equal days return true in both directions, since a tie counts as a win for the primary.
    const Case cases[] = {
        {2, 1, true, 2, true}, {1, 2, true, 2, false}, {2, 2, true, 2, true},
        {2, 1, false, 1, false}, {1, 2, false, 1, true}, {2, 2, false, 2, true},
    };
    for (const Case& c : cases) {
        GlobalDataManagerSaveData primary;
        primary.SetValueForKey("KEY", date(c.primary));
        GlobalDataManagerSaveData merge;
        merge.SetValueForKey("KEY", date(c.merge));
        const bool result = c.latest ? GlobalDataManagerMergeHelper::MergeLastestDate(primary, merge, "KEY")
                                     : GlobalDataManagerMergeHelper::MergeEarliestDate(primary, merge, "KEY");
        EXPECT_EQ(result, c.result) << c.primary << " " << c.merge << " " << c.latest;
        // The winner is written into the merge record, because that is the side later applied over
        // the primary.
        EXPECT_EQ(merge.GetValueForKey("KEY"), date(c.kept)) << c.primary << " " << c.merge << " " << c.latest;
    }
    // A legacy six-integer date leaves freshly encoded; an unreadable one loses.
    GlobalDataManagerSaveData primary;
    primary.SetValueForKey("KEY", "{\"list\":[2019,1,5,0,0,0]}");
    GlobalDataManagerSaveData merge;
    merge.SetValueForKey("KEY", "garbage");
    EXPECT_TRUE(GlobalDataManagerMergeHelper::MergeLastestDate(primary, merge, "KEY"));
    EXPECT_EQ(merge.GetValueForKey("KEY"), date(5));
}

// Checks the numeric helpers on a key both sides hold, on keys held by one side, and on a key held
// by neither.
TEST(GlobalDataManagerMergeHelperTest, ValuesKeepTheLargerOrSmallerAndMissingKeysFollowTheFrame) {
    GlobalDataManagerSaveData primary;
    primary.SetValueForKey("N", GlobalDataManager::ToJson(7));
    // The space after the colon is deliberate. ToJson writes none, so a value that was parsed and
    // encoded again would be told apart from a plain copy.
    primary.SetValueForKey("ONLY_PRIMARY", "{\"content\": 3}");
    GlobalDataManagerSaveData merge;
    merge.SetValueForKey("N", GlobalDataManager::ToJson(9));
    merge.SetValueForKey("ONLY_MERGE", GlobalDataManager::ToJson(1));
    merge.removedKeys = {"ONLY_PRIMARY"};

    // Each helper changes its second argument, so Max and Min get copies and merge stays as it was
    // for the Compare checks at the end.
    GlobalDataManagerSaveData max = merge;
    EXPECT_FALSE(GlobalDataManagerMergeHelper::MergeMax(primary, max, "N", 0));
    EXPECT_EQ(max.GetValueForKey("N"), "{\"content\":9}");
    GlobalDataManagerSaveData min = merge;
    EXPECT_TRUE(GlobalDataManagerMergeHelper::MergeMin(primary, min, "N", 0));
    EXPECT_EQ(min.GetValueForKey("N"), "{\"content\":7}");

    // The patch had removed this key. The helper puts the primary's value into the patch and also
    // strikes the key from removedKeys, or applying the patch would delete the value just settled.
    EXPECT_TRUE(GlobalDataManagerMergeHelper::MergeMax(primary, max, "ONLY_PRIMARY", 0));
    EXPECT_EQ(max.GetValueForKey("ONLY_PRIMARY"), "{\"content\": 3}") << "the primary's exact text";
    EXPECT_TRUE(max.removedKeys.empty()) << "the settled value survives the patch";
    const GlobalDataManagerSaveData before = max;
    EXPECT_FALSE(GlobalDataManagerMergeHelper::MergeMax(primary, max, "ONLY_MERGE", 0));
    EXPECT_EQ(max.values, before.values);

    // Here 7 against 9 gives a negative result. A side that lacks the key ranks below one that has
    // it, whatever the default is, and two missing keys are equal.
    EXPECT_LT(GlobalDataManagerMergeHelper::Compare(primary, merge, "N", 0), 0);
    EXPECT_EQ(GlobalDataManagerMergeHelper::Compare(primary, merge, "ONLY_PRIMARY", 0), 1);
    EXPECT_EQ(GlobalDataManagerMergeHelper::Compare(primary, merge, "ONLY_MERGE", 0), -1);
    EXPECT_EQ(GlobalDataManagerMergeHelper::Compare(primary, merge, "NONE", 0), 0);
}

}  // namespace
