#include "core/save/OwedRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PlayerPrefsKeys.h"
#include "engine/core/Statics.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "support/EngineTest.h"

namespace {

namespace OwedRecords = zorvik::OwedRecords;
using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;

constexpr const char* kKey = "OWED_TEST";

// The records of a stored value as "device:id@revision", and its last ids as "device=id".
std::vector<std::string> Records(const std::string& text) {
    std::vector<std::string> out;
    const OwedRecords::Stored stored = OwedRecords::Read(text, "KEY");
    for (const OwedRecords::Element& e : stored.records)
        out.push_back(e.device + ":" + std::to_string(e.id) + "@" + std::to_string(e.revision));
    for (const auto& [device, last] : stored.lastIds) out.push_back(device + "=" + std::to_string(last));
    return out;
}

// A record of the kind the owed flows keep.
struct Owed {
    int id = 0;
    std::string device;
    int revision = 0;
    int coins = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("device", device);
        v("revision", revision);
        v("coins", coins);
    }
};

class OwedRecordsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Device::SetUniqueIdentifier("A");
    }

    // This device's records of the key and what it keeps for others, as a flow reads them.
    void LoadKey() {
        OwedRecords::Load(kKey, own, shared, [](const Owed&) { return true; },
                          [](int id) { return "Owed test record " + std::to_string(id) + " does not read"; });
    }

    // A record owed here, as a flow makes one.
    int Owe(const int coins) {
        Owed record;
        record.id = OwedRecords::NextId(own, shared);
        record.device = OwedRecords::Maker();
        record.coins = coins;
        own.push_back(record);
        OwedRecords::Store(kKey, own, shared);
        return record.id;
    }

    void Finish(const int id) {
        std::erase_if(own, [id](const Owed& r) { return r.id == id; });
        OwedRecords::Store(kKey, own, shared);
    }

    static std::string Stored() { return GlobalDataManager::GetString(kKey); }

    // What a restart does: every static store forgotten, the files kept; the save loaded.
    void Restart() {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        engine::Device::SetUniqueIdentifier("A");
        LoadSaveManager::Load(false);
        LoadKey();
    }

    std::vector<Owed> own;
    OwedRecords::Shared shared;
};

// Two copies of a key merged, in either order, to the same value: what either holds is kept,
// unless the other shows it finished, this device's own records included; of a record both hold,
// the later revision; last ids only of makers that gave one.
TEST_F(OwedRecordsTest, AMergeIsTheSameInEitherOrderAndBringsNothingFinishedBack) {
    const struct {
        const char* name;
        const char* x;
        const char* y;
        std::vector<std::string> merged;
    } cases[] = {
        {"a record of another device is carried",
         R"({"list":[{"device":"B","id":1}],"lastIds":{"B":1}})", R"({"list":[],"lastIds":{"A":0}})", {"B:1@0", "B=1"}},
        {"finished by its maker, it does not come back from a copy that carried it",
         R"({"list":[],"lastIds":{"B":1}})", R"({"list":[{"device":"B","id":1}],"lastIds":{"A":0,"B":1}})", {"B=1"}},
        {"finished in one copy, this device's own does not come back from the other",
         R"({"list":[],"lastIds":{"A":2}})", R"({"list":[{"device":"A","id":2}],"lastIds":{"A":2}})", {"A=2"}},
        {"each finished in the other copy: neither comes back",
         R"({"list":[{"device":"A/1","id":1}],"lastIds":{"A/1":2,"A/2":4}})",
         R"({"list":[{"device":"A/1","id":2}],"lastIds":{"A/1":2}})", {"A/1=2", "A/2=4"}},
        {"records made since either copy was written are kept",
         R"({"list":[{"device":"B","id":4}],"lastIds":{"A/1":2,"B":4}})",
         R"({"list":[{"device":"A/1","id":3}],"lastIds":{"A/1":3,"B":3}})", {"A/1:3@0", "B:4@0", "A/1=3", "B=4"}},
        {"a new game's records beside the older ones the cloud holds of this device: all are kept",
         R"({"list":[{"device":"A","id":1},{"device":"A","id":3,"revision":2}],"lastIds":{"A":5}})",
         R"({"list":[{"device":"A/9","id":1},{"device":"A/9","id":2}],"lastIds":{"A/9":2}})",
         {"A:1@0", "A:3@2", "A/9:1@0", "A/9:2@0", "A=5", "A/9=2"}},
        {"of a record both hold, the later revision, from either copy",
         R"({"list":[{"device":"A","id":1,"revision":3},{"device":"B","id":1,"revision":1}]})",
         R"({"list":[{"device":"A","id":1,"revision":2},{"device":"B","id":1,"revision":4}]})", {"A:1@3", "B:1@4"}},
        {"a record of an older save claimed here leaves the unclaimed copy behind",
         R"({"list":[{"id":3}]})", R"({"list":[{"device":"A/1","id":3,"revision":1}],"lastIds":{"":3,"A/1":3}})",
         {"A/1:3@1", "=3", "A/1=3"}},
        {"a copy that does not read leaves the other's records",
         "garbage", R"({"list":[{"device":"A","id":1}],"lastIds":{"A":1}})", {"A:1@0", "A=1"}},
        {"records that name no maker and id are dropped",
         R"({"list":[5,{"id":0},{"device":3,"id":1},{"device":"B","id":1.5},{"device":"B","id":2},{"device":"B","id":2}],"lastIds":{"B":"x"}})",
         R"({"list":[]})", {"B:2@0"}},
        {"last ids of devices that gave none are dropped",
         R"({"list":[],"lastIds":{"A":0,"B":0,"C":1}})", R"({"list":[],"lastIds":{"D":0}})", {"C=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string xy = OwedRecords::Merge(c.x, c.y, "KEY");
        EXPECT_EQ(Records(xy), c.merged);
        EXPECT_EQ(OwedRecords::Merge(c.y, c.x, "KEY"), xy) << "the other order";
        EXPECT_EQ(OwedRecords::Merge(xy, xy, "KEY"), xy) << "settled";
        EXPECT_EQ(OwedRecords::Merge(xy, c.x, "KEY"), xy) << "settled";
        EXPECT_EQ(OwedRecords::Merge(c.y, xy, "KEY"), xy) << "settled";
    }
    EXPECT_TRUE(Logged("An owed record under KEY names no device and id it can be known by; it is dropped",
                       engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("Owed record 2 under KEY is there twice", engine::LogLevel::Warning));
}

// Two copies that differ although they hold one revision of a record (written by a build that
// reused ids) settle on the same one whichever comes first.
TEST_F(OwedRecordsTest, CopiesOfOneRevisionThatDifferSettleOnOneOfThem) {
    const std::string x = R"({"list":[{"device":"A","id":1,"coins":5}],"lastIds":{"A":1}})";
    const std::string y = R"({"list":[{"device":"A","id":1,"coins":7}],"lastIds":{"A":1}})";
    EXPECT_EQ(OwedRecords::Merge(x, y, "KEY"), OwedRecords::Merge(y, x, "KEY"));
}

// The device's records carry the line of saves they were made in. A save that may lack ids the
// device gave starts a new line: a new game, a backup restored, preferences that keep no line of
// this device. A restart on the same save goes on in its line, and ids in one key never repeat.
TEST_F(OwedRecordsTest, ASaveThatMayLackGivenIdsStartsANewLine) {
    LoadSaveManager::NewGame();
    LoadKey();
    const std::string first = OwedRecords::Maker();
    EXPECT_EQ(first.rfind("A/", 0), 0u) << first;
    EXPECT_EQ(Owe(10), 1);
    EXPECT_EQ(Owe(20), 2);
    Finish(1);
    LoadSaveManager::SaveToDisk();
    LoadSaveManager::SaveToDisk();  // and its backup

    Restart();
    EXPECT_EQ(OwedRecords::Maker(), first) << "the line goes on";
    EXPECT_EQ(Owe(30), 3);
    LoadSaveManager::SaveToDisk();

    engine::Files::WriteAllText(LoadSaveManager::GetFullFileName(), "damaged");
    Restart();
    ASSERT_TRUE(Logged("Save file restored from backup"));
    const std::string restored = OwedRecords::Maker();
    EXPECT_NE(restored, first) << "the lost file gave id 3";
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].id, 2);
    const int id = Owe(40);
    EXPECT_NE(own.back().device, first);
    EXPECT_EQ(id, 1) << "a new line of ids";

    LoadSaveManager::NewGame();
    LoadKey();
    EXPECT_NE(OwedRecords::Maker(), restored);
    EXPECT_NE(OwedRecords::Maker(), first);

    const std::string kept = OwedRecords::Maker();
    engine::Preferences::DeleteKey(zorvik::PlayerPrefsKeys::OWED_RECORDS_MAKER);
    engine::Statics::ResetAll();
    engine::Device::SetUniqueIdentifier("A");
    EXPECT_NE(OwedRecords::Maker(), kept);
    engine::Preferences::SetString(zorvik::PlayerPrefsKeys::OWED_RECORDS_MAKER, "B/1234");
    engine::Statics::ResetAll();
    engine::Device::SetUniqueIdentifier("A");
    EXPECT_EQ(OwedRecords::Maker().rfind("A/", 0), 0u) << "another device's line is not taken";
}

// After a new game the cloud brings the device's records of the game before: all are this device's
// and paid here. One that has an id of the new game's goes on under a new id, and its old maker
// and id read as finished, so merging the cloud's copy again brings it back no more.
TEST_F(OwedRecordsTest, RecordsOfTwoLinesWithOneIdAreBothKept) {
    LoadSaveManager::NewGame();
    LoadKey();
    Owe(5);
    const std::string line = OwedRecords::Maker();
    const std::string before = Stored();
    const std::string cloud = R"({"list":[{"device":"A","id":1,"coins":7},{"device":"A","id":2,"coins":9}],"lastIds":{"A":4}})";
    GlobalDataManager::SetString(kKey, OwedRecords::Merge(cloud, Stored(), kKey));
    LoadKey();
    ASSERT_EQ(own.size(), 3u);
    std::vector<int> ids;
    int coins = 0;
    for (const Owed& r : own) {
        ids.push_back(r.id);
        coins += r.coins;
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "each known by its id alone";
    EXPECT_EQ(coins, 5 + 7 + 9);
    EXPECT_TRUE(Logged("made in an earlier line of this device's saves, goes on as record"));

    EXPECT_EQ(Records(OwedRecords::Merge(before, Stored(), kKey)), Records(Stored()))
        << "the record that moved does not come back under its old id";
    EXPECT_EQ(Records(OwedRecords::Merge(cloud, Stored(), kKey)), Records(Stored()));
    for (const Owed& r : own) EXPECT_TRUE(r.device == "A" || r.device == line) << r.device;
}

// A key as the build before wrote it, records named by the plain device id and a last id for every
// device that saved: this device's records are its own and all are kept; a new record takes an id
// none of them holds, and the ids of devices that gave none are let go.
TEST_F(OwedRecordsTest, AKeyOfTheFormerFormatLoadsWhole) {
    GlobalDataManager::SetString(
        kKey, R"({"list":[{"device":"A","id":1,"coins":3},{"device":"B","id":2}],"lastIds":{"A":1,"B":2,"C":0}})");
    LoadKey();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].coins, 3);
    EXPECT_EQ(Owe(4), 2);
    EXPECT_EQ(Records(Stored()), (std::vector<std::string>{"A:1@0", OwedRecords::Maker() + ":2@0", "B:2@0", "A=1",
                                                          OwedRecords::Maker() + "=2", "B=2"}));
}

// The key keeps last ids only of makers that made a record. A device that carries records of an
// older save without claiming them keeps a mark that it has read the key, so that no later load
// from its file claims them.
TEST_F(OwedRecordsTest, LastIdsAreKeptOnlyForMakersOfRecords) {
    GlobalDataManager::SetString(kKey, R"({"list":[{"device":"B","id":2}],"lastIds":{"A":0,"B":2,"C":0}})");
    LoadKey();
    OwedRecords::Store(kKey, own, shared);
    EXPECT_EQ(Records(Stored()), (std::vector<std::string>{"B:2@0", "B=2"}));

    // An older save's record that came through the cloud is carried, not claimed, then or later.
    GlobalDataManager::SetString(kKey, R"({"list":[{"id":3}]})");
    LoadKey();
    EXPECT_TRUE(own.empty());
    EXPECT_EQ(Records(Stored()), (std::vector<std::string>{":3@0", OwedRecords::Maker() + "=0"}));
    LoadSaveManager::SaveToDisk();
    Restart();
    ASSERT_TRUE(LoadSaveManager::LoadedFromFile());
    EXPECT_TRUE(own.empty()) << "read here before: not claimed";
    EXPECT_EQ(shared.carried.size(), 1u);
}

}  // namespace
