/*
 * Runs the save system end to end on files in the test's data folder: stores are filled through
 * their static interfaces, saved, forgotten and loaded again, then checked through the stores, the
 * files, the preferences and the log. Because stores and manager keep their state in statics,
 * Restart has to come between a save and a load that is meant to prove something. A save on disk
 * is an envelope of record text and its hash, which the helpers open and rebuild so that a test
 * can edit either part. Beside it lie a .bak file with the previous save and .corrupt files with
 * whatever was refused. The preferences hold two parallel lists, users and file names, plus the
 * active user, and these decide which file is used.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/DiskData.h"
#include "core/save/DiskSaveData.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/RemoteSettingsCache.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/ApplicationVariables.h"
#include "online/AnalyticsManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"
#include "engine/io/JsonWrappers.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/DateTime.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "engine/services/Services.h"
#include "tests/core/save/FakeRemoteSettings.h"

namespace {

// An analytics manager whose build asset carries the date.
void MakeAnalytics(const char* name, int buildDate) {
    auto* variables = engine::World::CreateAsset<zorvik::ApplicationVariables>("ApplicationVariables");
    variables->buildDateInt = buildDate;
    // The date is already on the asset when the manager gets it, but the field is assigned only
    // after AddComponent returns, so whatever the manager does while being added runs without it.
    engine::GameObject::Create(name)->AddComponent<zorvik::AnalyticsManager>()->appVariables = variables;
}

using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;
using zorvik::UnlockablesManager;

// A small nested record for the typed Get and Set. The names given in Fields are the keys of the
// stored JSON, and the member defaults are what Objective{} supplies as a fallback.
struct Objective {
    int level = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("name", name);
    }
};

class LoadSaveManagerTest : public testing_support::EngineTest {
protected:
    // Asked afresh on each call, since the name depends on the active user and on the lists in the
    // preferences, which several tests change.
    static std::string Path() { return LoadSaveManager::GetFullFileName(); }

    // The result of the read is not passed on, so tests that care whether a file exists ask Files
    // for that separately.
    static std::string ReadFile(const std::string& path) {
        std::string text;
        engine::Files::ReadAllText(path, text);
        return text;
    }

    // What a restart does: every static store forgotten, the files kept.
    void Restart() {
        // The path is set after the reset so that the reset cannot undo it, and the next load
        // looks in the same folder. Stat registrations and event listeners belong to the forgotten
        // state, so tests set them up again after this call.
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
    }

    // Writes an envelope around a disk record text with its proper hash.
    static void WriteEnvelope(const std::string& path, const std::string& json) {
        // The hash is taken over exactly the text that is stored, so an edited record gets past
        // the hash check and reaches the checks behind it.
        zorvik::DiskData envelope{json, zorvik::DiskData::Hash(json)};
        engine::Files::WriteAllText(path, engine::Json::Write(envelope));
    }

    // Opens only the outer layer: the record stays as text in json, and the hash is not compared
    // here. Tests that need that call IsValid on the result.
    static zorvik::DiskData ReadEnvelope(const std::string& path) {
        zorvik::DiskData envelope;
        engine::Json::Read(ReadFile(path), envelope);
        return envelope;
    }
};

// The hash starts at 0 and takes h * 31 + unit for each UTF-16 code unit, kept to 32 bits and read
// as signed. For "abc": 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354. Counting UTF-8
// bytes instead would give other results for the non-ASCII cases.
TEST_F(LoadSaveManagerTest, TextHashFollowsTheRule) {
    // Twenty letters overflow 32 bits; the rule wraps.
    uint32_t wrapped = 0;
    // Computed in uint32_t because unsigned arithmetic wraps by definition, while overflow of a
    // signed int would be undefined. The table converts the result to the signed type at the end.
    for (int i = 0; i < 20; ++i) wrapped = wrapped * 31u + 'a';
    const struct {
        std::string text;
        int32_t hash;
    } cases[] = {
        {"", 0},
        {"abc", 96354},
        {"\xC3\xA9", 0xE9},                                          // one code unit
        {"\xF0\x9F\x98\x80", 0xD83D * 31 + 0xDE00},                // two surrogate units
        {"a\xC3\xA9", 'a' * 31 + 0xE9},                              // ASCII, then not
        {std::string(20, 'a'), static_cast<int32_t>(wrapped)},
    };
    for (const auto& c : cases) EXPECT_EQ(zorvik::DiskData::Hash(c.text), c.hash) << c.text;
}

TEST_F(LoadSaveManagerTest, EverythingSavedComesBackAfterARestart) {
    auto settings = std::make_shared<testing_support::FakeRemoteSettings>();
    settings->values["survivalRunPrice"] = 40;
    engine::Services::SetRemoteSettings(settings);
    zorvik::SaveStatsManager::RegisterSaveStat("CurrencyCoins", zorvik::MergeMethod::AddChange);
    zorvik::SaveStatsManager::RegisterSaveStat("SESSION_COUNT", zorvik::MergeMethod::AddChange);
    // 1250.5 has an exact binary form, so the literal file text expected below does not depend on
    // rounding.
    zorvik::StatCounter::GetStatCounter("CurrencyCoins")->ChangeValue(1250.5f);
    zorvik::StatCounter::GetStatCounter("SESSION_COUNT")->ChangeValue(3);
    UnlockablesManager::Unlock("TUTORIAL_LEVEL");
    UnlockablesManager::Unlock("LEVEL_UNLOCK_Ocean1");
    const engine::DateTime when(2019, 1, 2, 12, 30, 0);
    // The quotes and the accented letter have to survive two layers of JSON, because the record is
    // itself stored as a string inside the envelope.
    GlobalDataManager::SetString("CURRENT_SELECTED_LEVEL", "Ocean \"1\" \xC3\xA9");
    GlobalDataManager::Set("ZORVIK_METER_LEVEL", 7);
    GlobalDataManager::Set("DAILY_ITEM_VIEWED", true);
    GlobalDataManager::Set("OBJECTIVES_DATA", Objective{3, "kill"});
    GlobalDataManager::SetDateTime("LAST_ENERGY_TIME", when);
    GlobalDataManager::SetList("DAILY_BLUEPRINTS_PURCHASED", std::vector<int>{3, 7});
    GlobalDataManager::SetList("SO_CURRENT_OFFERS", std::vector<std::string>{"a", "b"});
    GlobalDataManager::SetDateTimeList("SO_TIME_STAMPS", {when, when.AddDays(1)});
    // Getting 40 and not the default 10 shows that the fake was asked. The same read is expected
    // to leave the price in RemoteSettingsCache, which is looked up after the restart with a
    // default of 0.
    EXPECT_EQ(zorvik::RemoteSettingsHelper::GetInt("survivalRunPrice", 10), 40);

    LoadSaveManager::SaveToDisk();
    const std::string path = Path();
    EXPECT_EQ(path, DataDir() + "/tarlozorvik21.save");
    // Saving is what enters the user in the registry. The two lists go by position: the first user
    // owns the first file name.
    EXPECT_EQ(engine::Preferences::GetString("SAVE_USERS"), R"({"list":["DefaultUserID"]})");
    EXPECT_EQ(engine::Preferences::GetString("SAVE_PATHS"), R"({"list":["tarlozorvik21.save"]})");
    EXPECT_EQ(engine::Preferences::GetString("ACTIVE_USER_ID"), "DefaultUserID");

    // The file is exactly the envelope, its hash over the stored text.
    engine::JsonValue file;
    ASSERT_TRUE(engine::JsonValue::Parse(ReadFile(path), file));
    ASSERT_EQ(file.Size(), 2u);
    EXPECT_EQ(file.KeyAt(0), "json");
    EXPECT_EQ(file.KeyAt(1), "checksome");
    // The hash is a signed 32-bit number and can be negative, so it is read as a signed integer.
    EXPECT_EQ(file["checksome"].AsInt64(), zorvik::DiskData::Hash(file["json"].AsString()));
    const std::string& json = file["json"].AsString();
    // rfind with position 0 can match only at the very start, which makes this a prefix test. The
    // type names are part of the stored format, so changing one in the code makes this fail.
    EXPECT_EQ(json.rfind(R"({"dataType":"LoadSaveManager+DiskSaveData","privateData":{"dataType":"LoadSaveManager+PrivateSaveData",)", 0), 0u);
    // With no cloud save the record is still written, with blank type and user and zero times. The
    // load turns it back into a record and not a null pointer, as the last checks of this test
    // show.
    EXPECT_NE(json.find(R"("lastCloudData":{"dataType":"","timeStamp":{"value":0},"lastCloudSaveTimeStamp":{"value":0},"userId":"",)"), std::string::npos);
    // The first build number is 0 because this test creates no analytics manager. Unlocked ids
    // keep the order in which they were unlocked, and a whole stat value is written without a
    // decimal point.
    EXPECT_NE(json.find(R"("firstBuildNumber":0,"unlockables":{"unlockedIds":["TUTORIAL_LEVEL","LEVEL_UNLOCK_Ocean1"],"relocked":[]},"statsData":{"savedStats":[{"StatID":"CurrencyCoins","Value":1250.5},{"StatID":"SESSION_COUNT","Value":3}]},"globalData":{"keys":[)"), std::string::npos);

    Restart();
    // Shows that the restart really emptied the store; otherwise the later checks could pass on
    // values left in memory.
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("TUTORIAL_LEVEL"));
    // Registered again before the load, so that the saved values find their stats.
    zorvik::SaveStatsManager::RegisterSaveStat("CurrencyCoins", zorvik::MergeMethod::AddChange);
    zorvik::SaveStatsManager::RegisterSaveStat("SESSION_COUNT", zorvik::MergeMethod::AddChange);
    int postLoads = 0;
    // The listener has to be in place before the component is added, because adding it already
    // performs the load.
    LoadSaveManager::onPostLoad.Add(nullptr, [&] { ++postLoads; });
    // Loads the way the game does, through the manager's own start, with no call to Load.
    engine::GameObject::Create("Managers")->AddComponent<LoadSaveManager>();

    EXPECT_EQ(postLoads, 1);
    EXPECT_TRUE(LoadSaveManager::HasLoaded());
    EXPECT_EQ(UnlockablesManager::UnlockedIds(), (std::vector<std::string>{"TUTORIAL_LEVEL", "LEVEL_UNLOCK_Ocean1"}));
    EXPECT_FLOAT_EQ(zorvik::StatCounter::GetStatCounter("CurrencyCoins")->FloatValue(), 1250.5f);
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter("SESSION_COUNT")->IntValue(), 3);
    EXPECT_EQ(GlobalDataManager::GetString("CURRENT_SELECTED_LEVEL"), "Ocean \"1\" \xC3\xA9");
    // The fallback values here and on the next line differ from the saved ones, so a lost key
    // cannot pass for a loaded one.
    EXPECT_EQ(GlobalDataManager::Get("ZORVIK_METER_LEVEL", -1), 7);
    EXPECT_TRUE(GlobalDataManager::Get("DAILY_ITEM_VIEWED", false));
    const Objective objective = GlobalDataManager::Get("OBJECTIVES_DATA", Objective{});
    EXPECT_EQ(objective.level, 3);
    EXPECT_EQ(objective.name, "kill");
    EXPECT_EQ(GlobalDataManager::GetDateTime("LAST_ENERGY_TIME"), when);
    EXPECT_EQ(GlobalDataManager::GetList<int>("DAILY_BLUEPRINTS_PURCHASED"), (std::vector<int>{3, 7}));
    EXPECT_EQ(GlobalDataManager::GetList<std::string>("SO_CURRENT_OFFERS"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GlobalDataManager::GetDateTimeList("SO_TIME_STAMPS"), (std::vector<engine::DateTime>{when, when.AddDays(1)}));
    EXPECT_EQ(zorvik::RemoteSettingsCache::GetInt("survivalRunPrice", 0), 40);
    const zorvik::PrivateSaveData* cloud = LoadSaveManager::LastCloudSaveData();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->userId, "");
    EXPECT_EQ(cloud->timeStamp.value, 0);
    EXPECT_EQ(LoadSaveManager::LoadedSaveData()->firstBuildNumber, 0);
}

// A new record already carries its type name and the default user id, yet HasData must answer
// false, so neither of those two may count as data.
TEST_F(LoadSaveManagerTest, RecordsStartAsTheFormatSays) {
    const zorvik::PrivateSaveData record;
    EXPECT_EQ(record.dataType, "LoadSaveManager+PrivateSaveData");
    EXPECT_EQ(record.userId, "DefaultUserID");
    EXPECT_EQ(record.timeStamp.value, 0);
    EXPECT_EQ(record.lastCloudSaveTimeStamp.value, 0);
    EXPECT_FALSE(record.HasData());
}

TEST_F(LoadSaveManagerTest, AnEditedFileIsRejectedUntilItsHashIsRecomputed) {
    UnlockablesManager::Unlock("TUTORIAL_LEVEL");
    LoadSaveManager::SaveToDisk();
    const std::string path = Path();
    zorvik::DiskData envelope = ReadEnvelope(path);
    const size_t at = envelope.json.find("TUTORIAL_LEVEL");
    ASSERT_NE(at, std::string::npos);
    // The length stays the same and the JSON stays well formed, so only the hash can reveal the
    // change.
    envelope.json[at] = 'X';  // one character: the flag becomes XUTORIAL_LEVEL
    engine::Files::WriteAllText(path, engine::Json::Write(envelope));

    Restart();
    // False means that no new game is started when nothing can be loaded. There was a single save
    // and so no backup to fall back on, which leaves the stores empty and HasLoaded false.
    LoadSaveManager::Load(false);
    EXPECT_TRUE(Logged("Save file corrupt: " + path));
    EXPECT_TRUE(UnlockablesManager::UnlockedIds().empty());
    EXPECT_FALSE(LoadSaveManager::HasLoaded());
    // Kept aside, byte for byte.
    EXPECT_EQ(ReadEnvelope(path + ".corrupt").json, envelope.json);

    // The same edited text with a matching hash is accepted, which shows that the hash alone was
    // the reason for the refusal.
    WriteEnvelope(path, envelope.json);
    Restart();
    LoadSaveManager::Load(false);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("XUTORIAL_LEVEL"));
}

TEST_F(LoadSaveManagerTest, BadFilesAreReportedKeptAsideAndTheBackupLoads) {
    // One good save is made first only to have its text; half of it lacks the closing brace and so
    // is not JSON.
    const std::string goodSave = [&] {
        UnlockablesManager::Unlock("A");
        LoadSaveManager::SaveToDisk();
        return ReadFile(Path());
    }();
    // The cases fail at successive stages, and the message tells which: reading the envelope, the
    // empty file, the hash, then the record type. For "{}" the hash is 123 * 31 + 125 = 3938, so 5
    // cannot match. The last two cases carry correct hashes and are refused only because the text
    // is not a DiskSaveData record.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"not JSON", "this is not a save", "No save game found: "},
        {"truncated", goodSave.substr(0, goodSave.size() / 2), "No save game found: "},
        {"empty", "", "Save file empty: "},
        {"hash mismatch", R"({"json":"{}","checksome":5})", "Save file corrupt: "},
        {"other record", engine::Json::Write(zorvik::DiskData{R"({"list":[1]})", zorvik::DiskData::Hash(R"({"list":[1]})")}),
         "DiskSaveData could not be loaded from json data."},
        {"private record", engine::Json::Write(zorvik::DiskData{engine::Json::Write(zorvik::PrivateSaveData{}),
                                                                zorvik::DiskData::Hash(engine::Json::Write(zorvik::PrivateSaveData{}))}),
         "DiskSaveData could not be loaded from json data."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Each case starts from an empty folder. A .corrupt file left by the case before would
        // push this one's copy to the name .corrupt2.
        engine::Files::DeleteDirectory(DataDir());
        engine::Paths::SetPersistentDataPath(DataDir());
        UnlockablesManager::Unlock("A");
        LoadSaveManager::SaveToDisk();
        UnlockablesManager::Unlock("B");
        LoadSaveManager::SaveToDisk();  // the file with A alone is now the backup
        const std::string path = Path();
        engine::Files::WriteAllText(path, c.text);

        Restart();
        LoadSaveManager::Load(false);
        // Messages that end in a colon and a space are followed by the path in the log; the record
        // type message has no path.
        EXPECT_TRUE(Logged(c.message + (std::string(c.message).ends_with(": ") ? path : std::string())));
        EXPECT_TRUE(Logged("Save file restored from backup: " + path + ".bak"));
        // The backup is one save behind, so A returns and B, which was only in the damaged file,
        // does not.
        EXPECT_EQ(UnlockablesManager::UnlockedIds(), std::vector<std::string>{"A"});
        EXPECT_EQ(ReadFile(path + ".corrupt"), c.text);
        EXPECT_EQ(ReadFile(path), ReadFile(path + ".bak")) << "the backup is the save file again";
    }
}

// The game reads the save twice at start-up (the save manager's Awake and the splash sequence); the
// restore is done and reported once, and the returning player keeps the progress.
TEST_F(LoadSaveManagerTest, AStartUpOnADamagedSaveRestoresTheBackupOnceAndKeepsItsData) {
    UnlockablesManager::Unlock(zorvik::Constants::TutorialFlags::TUTORIAL_LEVEL);
    UnlockablesManager::Unlock("LEVEL_UNLOCK_Ocean1");
    LoadSaveManager::SaveToDisk();
    LoadSaveManager::SaveToDisk();  // and its backup
    const std::string path = Path();
    // An envelope cut in the middle of its second key, as an interrupted write could leave it.
    engine::Files::WriteAllText(path, "{\"json\":\"{}\",\"checks");

    Restart();
    // From here on the log holds only what the start-up writes, which the count below relies on.
    engine::Log::Clear();
    // Goes through the real start-up and not a direct Load, so that both reads of the save take
    // place.
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(zorvik::Constants::Menus::MainMenu, 1200));
    const auto& entries = engine::Log::Entries();
    // The first read puts the backup in place of the damaged file, so the second one finds a good
    // file and has nothing to restore.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) { return e.text.find("Save file restored from backup: ") != std::string::npos; }),
              1);
    EXPECT_FALSE(Logged("First run"));
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("LEVEL_UNLOCK_Ocean1"));
    EXPECT_EQ(ReadFile(path + ".corrupt"), "{\"json\":\"{}\",\"checks");
    EXPECT_NE(ReadEnvelope(path).json.find("LEVEL_UNLOCK_Ocean1"), std::string::npos) << "the save file is whole again";
}

TEST_F(LoadSaveManagerTest, ATextCutInsideACharacterStillSavesAReadableFile) {
    UnlockablesManager::Unlock("PROGRESS");
    // The name is four bytes, 5A 6F C3 A9. Keeping three leaves C3, a lead byte without its
    // continuation, which is not valid UTF-8.
    GlobalDataManager::SetString("PLAYER_NAME", std::string("Zo\xC3\xA9").substr(0, 3));
    LoadSaveManager::SaveToDisk();
    LoadSaveManager::SaveToDisk();  // and its backup
    EXPECT_TRUE(Logged("not valid UTF-8", engine::LogLevel::Warning));

    Restart();
    int newGames = 0;
    // Load(true) would start a new game if the file could not be read, so a count of 0 proves that
    // the save itself was loaded.
    LoadSaveManager::onNewGame.Add(nullptr, [&] { ++newGames; });
    LoadSaveManager::Load(true);
    EXPECT_EQ(newGames, 0);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("PROGRESS"));
    // The stray byte comes back as U+FFFD, the replacement character, which is EF BF BD in UTF-8.
    EXPECT_EQ(GlobalDataManager::GetString("PLAYER_NAME"), "Zo\xEF\xBF\xBD");
    // Nothing was set aside, so the hash in the file agrees with the text after the replacement.
    EXPECT_FALSE(engine::Files::Exists(Path() + ".corrupt"));
}

TEST_F(LoadSaveManagerTest, ANumberOutOfRangeIsTheFilesErrorNamedWithItsField) {
    zorvik::SaveStatsManager::RegisterSaveStat("CurrencyCoins", zorvik::MergeMethod::AddChange);
    zorvik::StatCounter::GetStatCounter("CurrencyCoins")->ChangeValue(5.0f);
    LoadSaveManager::SaveToDisk();
    LoadSaveManager::SaveToDisk();  // the good file is now the backup too
    const std::string path = Path();
    const std::string json = ReadEnvelope(path).json;
    // The two numbers fail at different depths. 1e39 fits a double but exceeds the float limit of
    // about 3.4e38, so it parses and is refused at its field, which the message can name. 1e999 is
    // beyond a double too, whose limit is about 1.8e308, so parsing itself fails and no field is
    // known.
    const struct {
        const char* number;
        const char* message;
    } cases[] = {
        {"1e39", "statsData.savedStats[0].Value: a number beyond the float range"},
        {"1e999", "a number is malformed or out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        std::string edited = json;
        const size_t at = edited.find("\"Value\":5");
        ASSERT_NE(at, std::string::npos);
        // Nine is the length of "Value":5 with its quotes and colon, so exactly the key and the
        // old number are replaced.
        edited.replace(at, 9, std::string("\"Value\":") + c.number);
        WriteEnvelope(path, edited);

        Restart();
        zorvik::SaveStatsManager::RegisterSaveStat("CurrencyCoins", zorvik::MergeMethod::AddChange);
        LoadSaveManager::Load(false);
        EXPECT_TRUE(Logged(c.message, engine::LogLevel::Warning));
        EXPECT_TRUE(Logged("Save file restored from backup: " + path + ".bak"));
        EXPECT_FLOAT_EQ(zorvik::StatCounter::GetStatCounter("CurrencyCoins")->FloatValue(), 5.0f);
        EXPECT_EQ(ReadEnvelope(path + ".corrupt").json, edited);
        // Clears the name so that the next case's copy lands at .corrupt again, where the check
        // above looks for it.
        engine::Files::Delete(path + ".corrupt");
        LoadSaveManager::SaveToDisk();
    }
}

TEST_F(LoadSaveManagerTest, WithoutABackupADamagedFileLeavesTheStoresEmptyOrStartsANewGame) {
    UnlockablesManager::Unlock("A");
    LoadSaveManager::SaveToDisk();
    const std::string path = Path();
    engine::Files::WriteAllText(path, "{");

    Restart();
    int newGames = 0;
    LoadSaveManager::onNewGame.Add(nullptr, [&] { ++newGames; });
    LoadSaveManager::Load(false);
    EXPECT_EQ(newGames, 0);
    EXPECT_TRUE(UnlockablesManager::UnlockedIds().empty());

    // Written again because the load before it moved the first damaged file aside.
    engine::Files::WriteAllText(path, "{");
    // The same failure with true ends in a new game, and the event is raised once.
    LoadSaveManager::Load(true);
    EXPECT_EQ(newGames, 1);
    // Both damaged copies are kept.
    EXPECT_EQ(ReadFile(path + ".corrupt"), "{");
    // A second damaged file gets a numbered name, so the first copy is not overwritten.
    EXPECT_EQ(ReadFile(path + ".corrupt2"), "{");
}

TEST_F(LoadSaveManagerTest, ASaveNeverWritesOverADamagedFile) {
    UnlockablesManager::Unlock("A");
    LoadSaveManager::SaveToDisk();
    const std::string path = Path();
    engine::Files::WriteAllText(path, "half a sa");
    // No load comes between the damage and this save, so saving itself has to look at the existing
    // file before replacing it.
    LoadSaveManager::SaveToDisk();
    EXPECT_EQ(ReadFile(path + ".corrupt"), "half a sa");
    EXPECT_TRUE(ReadEnvelope(path).IsValid());
}

// The two faults match the two steps of a save: writing a temporary file, then renaming it to the
// real name.
TEST_F(LoadSaveManagerTest, AFailedWriteKeepsTheSaveDirtySoTheNextCheckRetries) {
    const struct {
        const char* name;
        engine::FileFault fault;
    } cases[] = {{"temporary file", engine::FileFault::WriteTemp}, {"rename", engine::FileFault::Rename}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case unlocks its own flag, so the text found at the end must come from this case's
        // retry. Unlocking is also what makes the save dirty.
        UnlockablesManager::Unlock(std::string("flag ") + c.name);
        ASSERT_TRUE(LoadSaveManager::IsDirty());
        engine::Files::InjectFault(c.fault);
        LoadSaveManager::SaveToDisk();
        EXPECT_TRUE(LoadSaveManager::IsDirty());
        EXPECT_TRUE(Logged("Save failed", engine::LogLevel::Error));

        // This call writes only when the save is dirty, so a failed save that cleared the mark
        // would lose the retry. The injected fault is not cleared here: it is expected to be used
        // up by the save that failed.
        LoadSaveManager::SaveToDiskIfNeeded();
        EXPECT_FALSE(LoadSaveManager::IsDirty());
        EXPECT_NE(ReadEnvelope(Path()).json.find(std::string("flag ") + c.name), std::string::npos);
    }
}

TEST_F(LoadSaveManagerTest, TheFirstBuildNumberStaysThatOfTheBuildThatStartedTheSave) {
    MakeAnalytics("Analytics", 2024030514);
    // The analytics manager must exist before the new game, since its date becomes the first build
    // number.
    LoadSaveManager::NewGame();
    LoadSaveManager::SaveToDisk();

    Restart();
    MakeAnalytics("Analytics", 2025010100);
    LoadSaveManager::Load(false);
    LoadSaveManager::SaveToDisk();
    zorvik::DiskSaveData disk;
    // The envelope's text is JSON of its own and is parsed here in a second step.
    ASSERT_TRUE(engine::Json::Read(ReadEnvelope(Path()).json, disk));
    // The build number follows the running build, while the first build number is carried over
    // from the loaded save.
    EXPECT_EQ(disk.privateData.buildNumber, 2025010100);
    EXPECT_EQ(disk.privateData.firstBuildNumber, 2024030514);
}

TEST_F(LoadSaveManagerTest, ASavePathThatIsAFolderIsMovedAsideLikeADamagedFile) {
    UnlockablesManager::Unlock("A");
    LoadSaveManager::SaveToDisk();
    LoadSaveManager::SaveToDisk();  // a backup of it
    const std::string path = Path();
    engine::Files::Delete(path);
    // A folder now stands where the file was. Its subfolder makes it non-empty and lets the test
    // see that it was moved whole.
    ASSERT_TRUE(engine::Files::CreateDirectory(path + "/inside"));

    Restart();
    LoadSaveManager::Load(false);
    EXPECT_TRUE(Logged("Save file is a folder: " + path));
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("A")) << "the backup is loaded";
    EXPECT_TRUE(engine::Files::DirectoryExists(path + ".corrupt/inside"));
    EXPECT_TRUE(ReadEnvelope(path).IsValid()) << "the backup is the save file again";

    // The second round meets the folder while saving and not while loading, and the folder has to
    // go to the next free name, .corrupt2.
    ASSERT_TRUE(engine::Files::Delete(path));
    ASSERT_TRUE(engine::Files::CreateDirectory(path + "/again"));
    UnlockablesManager::Unlock("B");
    LoadSaveManager::SaveToDisk();
    EXPECT_FALSE(LoadSaveManager::IsDirty());
    EXPECT_TRUE(ReadEnvelope(path).IsValid());
    EXPECT_TRUE(engine::Files::DirectoryExists(path + ".corrupt2/again"));
}

TEST_F(LoadSaveManagerTest, TheBackupIsNeverWrittenOverInPlace) {
    UnlockablesManager::Unlock("A");
    LoadSaveManager::SaveToDisk();
    UnlockablesManager::Unlock("B");
    LoadSaveManager::SaveToDisk();
    // After two saves the backup holds the first one, with A alone, and the save file holds A and
    // B.
    const std::string backup = LoadSaveManager::GetBackupFileName();
    const std::string withA = ReadFile(backup);
    ASSERT_TRUE(ReadEnvelope(backup).IsValid());

    // The old backup's content must survive while the next one is made (a full disk or a crash
    // midway then leaves it whole): a reader holding it open still reads all of it.
    std::ifstream held(backup, std::ios::binary);
    UnlockablesManager::Unlock("C");
    LoadSaveManager::SaveToDisk();
    // The held stream is read only after the third save. On POSIX systems an open file stays
    // readable after another is renamed over its name, whereas writing into it in place would show
    // up here.
    std::stringstream heldText;
    heldText << held.rdbuf();
    EXPECT_EQ(heldText.str(), withA);
    // The backup has moved on to the second save, so it has B but not C. The quotes in the search
    // keep a single letter from matching inside some other word.
    EXPECT_NE(ReadEnvelope(backup).json.find("\"B\""), std::string::npos);
    EXPECT_EQ(ReadEnvelope(backup).json.find("\"C\""), std::string::npos);
    EXPECT_NE(ReadEnvelope(Path()).json.find("\"C\""), std::string::npos);
}

TEST_F(LoadSaveManagerTest, ASaveFileNameMustBeAPlainNameInTheDataFolder) {
    // Names that would reach outside the data folder (next to it, under a test-unique name).
    const std::string outsideName = std::filesystem::path(DataDir()).filename().string() + "-outside.save";
    const std::string outside = DataDir() + "/../" + outsideName;
    // The names cover a step to the parent, a subfolder, a path that leads through the data folder
    // and out again, the parent folder itself and an empty name.
    const std::string names[] = {"../" + outsideName, "sub/x.save", outside, "..", ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Restart();
        // Planted after the restart and before the manager is first used, so that it meets the
        // name as if an earlier run had stored it. The user list below needs one entry too,
        // because the lists are matched by position.
        engine::Preferences::SetString("SAVE_PATHS", engine::Json::Write(engine::ListContainer<std::string>{{name}}));
        engine::Preferences::SetString("SAVE_USERS", R"({"list":["DefaultUserID"]})");
        UnlockablesManager::Unlock("A");
        LoadSaveManager::SaveToDisk();
        // The refused entry is replaced by the default name, and the corrected list is written
        // back to the preferences.
        EXPECT_EQ(Path(), DataDir() + "/tarlozorvik21.save");
        EXPECT_TRUE(ReadEnvelope(Path()).IsValid());
        EXPECT_TRUE(Logged("is not a plain file name", engine::LogLevel::Warning));
        EXPECT_EQ(engine::Preferences::GetString("SAVE_PATHS"), R"({"list":["tarlozorvik21.save"]})");
    }
    // Checked after all the names, so it covers each attempt to write beside the data folder.
    EXPECT_FALSE(engine::Files::Exists(outside));
}

TEST_F(LoadSaveManagerTest, ANewGameKeepsTheUserRegistry) {
    UnlockablesManager::Unlock("DEFAULT_USER_PROGRESS");
    LoadSaveManager::SaveToDisk();
    // An ordinary setting that a new game is expected to clear, in contrast to the registry
    // entries.
    engine::Preferences::SetInt("MUTE_MUSIC", 1);

    LoadSaveManager::SetActiveUserID("B");  // B has no file: a new game
    EXPECT_FALSE(engine::Preferences::HasKey("MUTE_MUSIC"));
    // B is the active user but is not listed yet; a user enters the lists with the first save.
    EXPECT_EQ(engine::Preferences::GetString("SAVE_USERS"), R"({"list":["DefaultUserID"]})");
    EXPECT_EQ(engine::Preferences::GetString("SAVE_PATHS"), R"({"list":["tarlozorvik21.save"]})");
    EXPECT_EQ(engine::Preferences::GetString("ACTIVE_USER_ID"), "B");

    // The app ends before B's first save: the next start must not hand B the default user's file.
    Restart();
    LoadSaveManager::Load(false);
    EXPECT_EQ(LoadSaveManager::ActiveUserID(), "B");
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("DEFAULT_USER_PROGRESS"));
    EXPECT_EQ(LoadSaveManager::SaveFileUsers(), std::vector<std::string>{"DefaultUserID"});
    // Number 21 belongs to the default user, so B is given the next free one although B has no
    // file yet.
    EXPECT_EQ(LoadSaveManager::GetFileName(), "tarlozorvik22.save");
}

// The lists are only an index: a file they do not mention is still recognised by the user id
// inside its record.
TEST_F(LoadSaveManagerTest, AnUnlistedFileIsAdoptedOnlyByItsOwnUser) {
    UnlockablesManager::Unlock("PROGRESS");
    LoadSaveManager::SaveToDisk();
    const struct {
        const char* activeUser;
        bool adopted;
    } cases[] = {{"DefaultUserID", true}, {"B", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activeUser);
        Restart();
        // Removes the lists but not the file. The restart before it clears what the manager
        // remembered, so only the file and the active user are left to go by.
        engine::Preferences::DeleteAll();
        engine::Preferences::SetString("ACTIVE_USER_ID", c.activeUser);
        LoadSaveManager::Load(false);
        EXPECT_EQ(UnlockablesManager::IsUnlocked("PROGRESS"), c.adopted);
        // Adopting the file also enters it in the lists again; for another user the preferences
        // stay without them.
        EXPECT_EQ(engine::Preferences::HasKey("SAVE_USERS"), c.adopted);
        if (c.adopted) {
            EXPECT_EQ(engine::Preferences::GetString("SAVE_USERS"), R"({"list":["DefaultUserID"]})");
        }
    }
}

TEST_F(LoadSaveManagerTest, GarbagePreferencesLoseNoProgress) {
    UnlockablesManager::Unlock("PROGRESS");
    LoadSaveManager::SaveToDisk();
    Restart();
    // Done after the restart, so that the next access has to read the damaged preferences from
    // disk.
    engine::Files::WriteAllText(engine::Preferences::FilePath(), "\x01garbage{{");
    LoadSaveManager::Load(false);
    // With the lists unreadable, the file has to be found as an unlisted save of the default user.
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("PROGRESS"));
    EXPECT_TRUE(engine::Files::FileExists(engine::Preferences::FilePath() + ".corrupt"));
}

TEST_F(LoadSaveManagerTest, UnreadableUserListsAreReportedAndIgnored) {
    engine::Preferences::SetString("SAVE_USERS", "not a list");
    LoadSaveManager::Load(false);
    EXPECT_TRUE(Logged("SAVE_USERS is unreadable", engine::LogLevel::Warning));
    EXPECT_TRUE(LoadSaveManager::SaveFileUsers().empty());
}

TEST_F(LoadSaveManagerTest, SaveRaisesPreSaveAndSaveToDiskDoesNot) {
    int preSaves = 0;
    LoadSaveManager::onPreSave.Add(nullptr, [&] {
        ++preSaves;
        // The value is set inside the handler and must still reach the file, so the event has to
        // come before the stores are collected.
        GlobalDataManager::Set("WRITTEN_IN_PRE_SAVE", preSaves);
    });
    LoadSaveManager::SaveToDisk();
    EXPECT_EQ(preSaves, 0);
    // SaveIfNeeded acts only on a dirty save, and the save before it left nothing pending.
    LoadSaveManager::MarkDirty();
    LoadSaveManager::SaveIfNeeded();
    EXPECT_EQ(preSaves, 1);
    EXPECT_FALSE(LoadSaveManager::IsDirty());
    EXPECT_NE(ReadEnvelope(Path()).json.find("WRITTEN_IN_PRE_SAVE"), std::string::npos);
}

TEST_F(LoadSaveManagerTest, UsersGetNumberedFilesAndTransfersMoveThem) {
    LoadSaveManager::SaveToDisk();
    LoadSaveManager::SetActiveUserID("A");
    LoadSaveManager::SaveToDisk();
    LoadSaveManager::SetActiveUserID("B");
    LoadSaveManager::SaveToDisk();
    EXPECT_EQ(LoadSaveManager::SaveFileNames(),
              (std::vector<std::string>{"tarlozorvik21.save", "tarlozorvik22.save", "tarlozorvik23.save"}));

    // The default user's progress moves to A, whose own earlier entry leaves the lists.
    LoadSaveManager::SetActiveUserID("");
    UnlockablesManager::Unlock("DEFAULT_PROGRESS");
    // The default user's entry is renamed to A and keeps file 21. A's former entry with file 22 is
    // dropped, so the lists become A with 21 and B with 23.
    LoadSaveManager::TransferSaveGame("DefaultUserID", "A");
    EXPECT_EQ(LoadSaveManager::ActiveUserID(), "A");
    EXPECT_EQ(LoadSaveManager::SaveFileUsers(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(LoadSaveManager::SaveFileNames(), (std::vector<std::string>{"tarlozorvik21.save", "tarlozorvik23.save"}));
    EXPECT_EQ(LoadSaveManager::LoadedSaveData()->userId, "A");

    // The freed number is reused by the next new user.
    LoadSaveManager::SetActiveUserID("C");
    // The lowest free number is taken: 22 was released by the transfer, so C gets that and not 24.
    EXPECT_EQ(LoadSaveManager::GetFileName(), "tarlozorvik22.save");
}

TEST_F(LoadSaveManagerTest, DebugBlocksActOnlyInDebugBuilds) {
    LoadSaveManager::SetDisableSaving(true);
    engine::Application::SetDevelopmentBuild(false);
    LoadSaveManager::SaveToDisk();
    EXPECT_TRUE(engine::Files::FileExists(Path()));
    // Removed so that the next existence check speaks only for the save made in the development
    // build.
    engine::Files::Delete(Path());

    engine::Application::SetDevelopmentBuild(true);
    LoadSaveManager::MarkDirty();
    LoadSaveManager::SaveToDisk();
    EXPECT_FALSE(engine::Files::FileExists(Path()));
    // A blocked save still clears the dirty mark, unlike a failed one, so later checks do not keep
    // trying.
    EXPECT_FALSE(LoadSaveManager::IsDirty());

    LoadSaveManager::SetDisableLoading(true);
    // The record passed in is a well-formed one, so the refusal comes from the switch and not from
    // the data.
    EXPECT_FALSE(LoadSaveManager::LoadDiskData(engine::Json::Write(LoadSaveManager::GetClearSaveData())));
    EXPECT_TRUE(Logged("Loading games is disabled"));
}

TEST_F(LoadSaveManagerTest, ANewGameEmptiesTheStoresAndRaisesItsEvents) {
    zorvik::SaveStatsManager::RegisterSaveStat("CurrencyGems", zorvik::MergeMethod::AddChange);
    zorvik::StatCounter::GetStatCounter("CurrencyGems")->ChangeValue(9);
    UnlockablesManager::Unlock("TUTORIAL_LEVEL");
    GlobalDataManager::SetString("K", "v");
    std::vector<std::string> events;
    LoadSaveManager::onPostLoad.Add(nullptr, [&] { events.push_back("post-load"); });
    LoadSaveManager::onNewGame.Add(nullptr, [&] { events.push_back("new game"); });

    LoadSaveManager::NewGame();
    // The order is part of the contract: listeners of post-load run first, and those of the new
    // game event after them.
    EXPECT_EQ(events, (std::vector<std::string>{"post-load", "new game"}));
    EXPECT_TRUE(UnlockablesManager::UnlockedIds().empty());
    // The counter itself remains available; only its value goes back to zero.
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter("CurrencyGems")->FloatValue(), 0.0f);
    EXPECT_FALSE(GlobalDataManager::ContainsKey("K"));
    EXPECT_EQ(LoadSaveManager::LastCloudSaveData()->userId, "");
}

}  // namespace

namespace {

TEST_F(LoadSaveManagerTest, RecordsCarryTheBuildDateOfTheFirstAnalyticsManager) {
    EXPECT_EQ(LoadSaveManager::GetPrivateSaveData().buildNumber, 0);
    MakeAnalytics("Analytics", 2024030514);
    // The second manager has a different date, so the records below show which one is used: the
    // first stays in charge and the second only causes an error in the log.
    MakeAnalytics("Analytics 2", 1);
    EXPECT_TRUE(Logged("Multiple analytics managers", engine::LogLevel::Error));

    const zorvik::PrivateSaveData record = LoadSaveManager::GetPrivateSaveData();
    EXPECT_EQ(record.buildNumber, 2024030514);
    EXPECT_EQ(record.firstBuildNumber, 2024030514) << "a record with no loaded save starts with this build";
    EXPECT_EQ(record.userId, "DefaultUserID");
    const zorvik::DiskSaveData clear = LoadSaveManager::GetClearSaveData();
    EXPECT_EQ(clear.privateData.firstBuildNumber, 2024030514);
    // A clear save has no cloud record at all in memory.
    EXPECT_FALSE(clear.lastCloudData.has_value());
}

}  // namespace
