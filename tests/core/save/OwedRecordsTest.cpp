#include "core/save/OwedRecords.h"

#include <string>
#include <vector>

#include "engine/io/Device.h"
#include "support/EngineTest.h"

namespace {

namespace OwedRecords = zorvik::OwedRecords;

// The records of a stored value as "device:id@revision", and its last ids as "device=id".
std::vector<std::string> Records(const std::string& text) {
    std::vector<std::string> out;
    const OwedRecords::Stored stored = OwedRecords::Read(text, "KEY");
    for (const OwedRecords::Element& e : stored.records)
        out.push_back(e.device + ":" + std::to_string(e.id) + "@" + std::to_string(e.revision));
    for (const auto& [device, last] : stored.lastIds) out.push_back(device + "=" + std::to_string(last));
    return out;
}

class OwedRecordsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Device::SetUniqueIdentifier("A");
    }
};

// The cloud's copy of a key merged with this device's ("A"): what either holds is kept, unless the
// other shows it finished; of a record both hold, the later revision.
TEST_F(OwedRecordsTest, AMergeKeepsEachRecordOnceAndAFinishedOneFinished) {
    const struct {
        const char* name;
        const char* cloud;
        const char* local;
        std::vector<std::string> merged;
    } cases[] = {
        {"a record of another device is carried",
         R"({"list":[{"device":"B","id":1}],"lastIds":{"B":1}})", R"({"list":[],"lastIds":{"A":0}})", {"B:1@0", "A=0", "B=1"}},
        {"finished by its maker, it does not come back from a copy that carried it",
         R"({"list":[],"lastIds":{"B":1}})", R"({"list":[{"device":"B","id":1}],"lastIds":{"A":0,"B":1}})", {"A=0", "B=1"}},
        {"finished here, it does not come back from an older cloud copy",
         R"({"list":[{"device":"A","id":2,"revision":1}],"lastIds":{"A":2}})", R"({"list":[],"lastIds":{"A":2}})", {"A=2"}},
        {"a record made since either copy was written is kept",
         R"({"list":[{"device":"B","id":4}],"lastIds":{"A":2,"B":4}})",
         R"({"list":[{"device":"A","id":3}],"lastIds":{"A":3,"B":3}})", {"B:4@0", "A:3@0", "A=3", "B=4"}},
        {"of a record both hold, the later revision, from either copy",
         R"({"list":[{"device":"A","id":1,"revision":3},{"device":"B","id":1,"revision":1}]})",
         R"({"list":[{"device":"A","id":1,"revision":2},{"device":"B","id":1,"revision":4}]})", {"A:1@3", "B:1@4"}},
        {"this device's id given again after a new game is a new record",
         R"({"list":[],"lastIds":{"A":5}})", R"({"list":[{"device":"A","id":1}],"lastIds":{"A":1}})", {"A:1@0", "A=5"}},
        {"a record of an older save claimed here leaves the unclaimed copy behind",
         R"({"list":[{"id":3}]})", R"({"list":[{"device":"A","id":3,"revision":1}],"lastIds":{"":3,"A":3}})",
         {"A:3@1", "=3", "A=3"}},
        {"a cloud copy that does not read leaves this device's records",
         "garbage", R"({"list":[{"device":"A","id":1}],"lastIds":{"A":1}})", {"A:1@0", "A=1"}},
        {"records that name no maker and id are dropped",
         R"({"list":[5,{"id":0},{"device":3,"id":1},{"device":"B","id":1.5},{"device":"B","id":2},{"device":"B","id":2}],"lastIds":{"B":"x"}})",
         R"({"list":[]})", {"B:2@0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Records(OwedRecords::Merge(c.cloud, c.local, "KEY")), c.merged);
    }
    EXPECT_TRUE(Logged("An owed record under KEY names no device and id it can be known by; it is dropped",
                       engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("Owed record 2 under KEY is there twice", engine::LogLevel::Warning));
}

// Merging is the same whichever copy comes first and however often it is done, so copies that meet
// in any order settle on one value.
TEST_F(OwedRecordsTest, MergedCopiesSettleOnOneValue) {
    const std::string x =
        R"({"list":[{"device":"B","id":2,"revision":1},{"device":"C","id":1}],"lastIds":{"A":1,"B":2,"C":1}})";
    const std::string y = R"({"list":[{"device":"B","id":2,"revision":2},{"device":"B","id":3}],"lastIds":{"B":3,"C":1}})";
    const std::string xy = OwedRecords::Merge(x, y, "KEY");
    EXPECT_EQ(Records(xy), (std::vector<std::string>{"B:2@2", "B:3@0", "A=1", "B=3", "C=1"}));
    EXPECT_EQ(Records(OwedRecords::Merge(y, x, "KEY")), Records(xy));
    EXPECT_EQ(OwedRecords::Merge(xy, xy, "KEY"), xy);
    EXPECT_EQ(OwedRecords::Merge(xy, x, "KEY"), xy);
}

}  // namespace
