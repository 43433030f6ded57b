/*
 * Pins down how typed values become text in the global key-value store, how they are read back,
 * and how records of that store are compared and patched. The first tests set values through the
 * manager and inspect the stored JSON, or store raw JSON and read it typed. The later ones build
 * records by hand, derive a patch from a newer record and its base, and apply it to a third. Key
 * order is part of what they check.
 */
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerSaveData.h"
#include "engine/time/DateTime.h"
#include "support/EngineTest.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::GlobalDataManagerSaveData;
using GlobalDataManagerTest = testing_support::EngineTest;

// Takes the two lists as they come, even with different lengths, so tests can build damaged
// records. RemovedKeys stays empty.
GlobalDataManagerSaveData Record(std::vector<std::string> keys, std::vector<std::string> values) {
    GlobalDataManagerSaveData record;
    record.keys = std::move(keys);
    record.values = std::move(values);
    return record;
}

TEST_F(GlobalDataManagerTest, TypedValuesAreStoredAsWrappedJson) {
    GlobalDataManager::Set("I", 3);
    GlobalDataManager::Set("B", true);
    GlobalDataManager::SetDateTime("D", engine::DateTime(2019, 1, 2, 12, 30, 0));
    GlobalDataManager::SetList("L", std::vector<int>{3, 7});
    GlobalDataManager::SetList("S", std::vector<std::string>{"a", "b"});
    // Single values are wrapped under content and lists under list. A date is an object of its own
    // holding ticks, so it ends up nested one level deeper.
    const struct {
        const char* key;
        std::string stored;
    } cases[] = {
        {"I", R"({"content":3})"},
        {"B", R"({"content":true})"},
        {"D", R"({"content":{"value":)" + std::to_string(engine::DateTime(2019, 1, 2, 12, 30, 0).Ticks()) + "}}"},
        {"L", R"({"list":[3,7]})"},
        {"S", R"({"list":["a","b"]})"},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalDataManager::GetString(c.key), c.stored) << c.key;
}

// Separates three situations: a missing key gives the default silently, unreadable text gives the
// default with a warning, and JSON without the expected member gives the type's zero value, not
// the default.
TEST_F(GlobalDataManagerTest, ReadsGiveTheDefaultOnlyWhenNothingReadableIsStored) {
    GlobalDataManager::SetString("LIST", R"({"list":[1,2]})");
    GlobalDataManager::SetString("TEXT", "weapon_01");
    EXPECT_EQ(GlobalDataManager::Get("LIST", 9), 0);  // parses, has no content
    EXPECT_EQ(GlobalDataManager::Get("ABSENT", 9), 9);
    EXPECT_EQ(GlobalDataManager::Get("TEXT", 9), 9);
    EXPECT_TRUE(Logged("unreadable value for key TEXT", engine::LogLevel::Warning));
    EXPECT_EQ(GlobalDataManager::GetString("ABSENT", "d"), "d");
    EXPECT_TRUE(GlobalDataManager::GetList<int>("ABSENT").empty());
    EXPECT_TRUE(GlobalDataManager::GetList<int>("TEXT").empty());
}

TEST_F(GlobalDataManagerTest, WrongKindOperationsNameTheRightOneAndStayNeutral) {
    const engine::DateTime date(2020, 5, 1);
    GlobalDataManager::SetString("K", "stored");
    // Refused reads return the default or an empty list, and refused writes leave K at "stored",
    // which lets the rows share that key. The ToJson and FromJson rows for strings, and the
    // FromJson row for a date, log the error but still deliver the value.
    const struct {
        const char* message;
        std::function<bool()> neutral;
    } cases[] = {
        {"Use GetString!", [] { return GlobalDataManager::Get<std::string>("K", "default") == "default"; }},
        {"Use GetDateTime!", [&] { return GlobalDataManager::Get("K", date) == date; }},
        {"Use SetString!", [] { GlobalDataManager::Set<std::string>("K", "x"); return GlobalDataManager::GetString("K") == "stored"; }},
        {"Use SetDateTime!", [&] { GlobalDataManager::Set("K", date); return GlobalDataManager::GetString("K") == "stored"; }},
        {"Use JsonDateTime!", [&] { return GlobalDataManager::ToJson(date).empty(); }},
        {"Use SetString!", [] { return GlobalDataManager::ToJson(std::string("t")) == "t"; }},
        {"Use GetDateTimeList!", [] { return GlobalDataManager::GetList<engine::DateTime>("K").empty(); }},
        {"Use SetDateTimeList!", [&] { GlobalDataManager::SetList("K", std::vector<engine::DateTime>{date}); return GlobalDataManager::GetString("K") == "stored"; }},
        {"Use GetString!", [] { return GlobalDataManager::FromJson<std::string>(R"({"content":"x"})") == "x"; }},
        {"Use JsonDateTime!", [] { return GlobalDataManager::FromJson<engine::DateTime>(R"({"content":{"value":5}})").Ticks() == 5; }},
    };
    for (const auto& c : cases) {
        // Several messages occur in more than one row, so without clearing the log an earlier row
        // could satisfy a later check.
        engine::Log::Clear();
        EXPECT_TRUE(c.neutral()) << c.message;
        EXPECT_TRUE(Logged(c.message, engine::LogLevel::Error)) << c.message;
    }
}

TEST_F(GlobalDataManagerTest, DatesReadInBothForms) {
    const engine::DateTime date(2019, 1, 2, 12, 30, 0);
    const std::string ticks = std::to_string(date.Ticks());
    GlobalDataManager::SetString("LEGACY", R"({"list":[2019,1,2,12,30,0]})");
    GlobalDataManager::SetString("TICKS", R"({"content":{"value":)" + ticks + "}}");
    GlobalDataManager::SetString("NO_CONTENT", R"({"other":1})");
    // Month 13 makes this legacy date invalid although its shape is right.
    GlobalDataManager::SetString("BAD_LEGACY", R"({"list":[2019,13,2,12,30,0]})");
    const engine::DateTime fallback(2000, 1, 1);
    EXPECT_EQ(GlobalDataManager::GetDateTime("LEGACY", fallback), date);
    EXPECT_EQ(GlobalDataManager::GetDateTime("TICKS", fallback), date);
    // JSON that parses but has no content yields the default-constructed date, while an invalid or
    // absent value yields the fallback passed in.
    EXPECT_EQ(GlobalDataManager::GetDateTime("NO_CONTENT", fallback), engine::DateTime());
    EXPECT_EQ(GlobalDataManager::GetDateTime("BAD_LEGACY", fallback), fallback);
    EXPECT_EQ(GlobalDataManager::GetDateTime("ABSENT", fallback), fallback);

    // Thirteen numbers make two dates of six parts each. The leftover 5 does not fill a group and
    // is dropped.
    GlobalDataManager::SetString("LIST_LEGACY", R"({"list":[2019,1,1,0,0,0,2019,1,2,12,30,0,5]})");
    GlobalDataManager::SetString("LIST_TICKS", R"({"list":[{"value":)" + ticks + "}]}");
    EXPECT_EQ(GlobalDataManager::GetDateTimeList("LIST_LEGACY"),
              (std::vector<engine::DateTime>{engine::DateTime(2019, 1, 1), date}));
    EXPECT_EQ(GlobalDataManager::GetDateTimeList("LIST_TICKS"), std::vector<engine::DateTime>{date});
    EXPECT_TRUE(GlobalDataManager::GetDateTimeList("ABSENT").empty());
}

TEST_F(GlobalDataManagerTest, AnEmptyListRemovesItsKey) {
    // Emptying a key that was not there must not create it.
    GlobalDataManager::SetList("ABSENT", std::vector<int>{});
    EXPECT_FALSE(GlobalDataManager::ContainsKey("ABSENT"));
    GlobalDataManager::SetList("K", std::vector<int>{1});
    GlobalDataManager::SetList("K", std::vector<int>{});
    EXPECT_FALSE(GlobalDataManager::ContainsKey("K"));
    GlobalDataManager::SetDateTimeList("D", {engine::DateTime(2020, 1, 1)});
    GlobalDataManager::SetDateTimeList("D", {});
    EXPECT_FALSE(GlobalDataManager::ContainsKey("D"));
}

TEST_F(GlobalDataManagerTest, SaveRecordLoadsOnlyMatchingLists) {
    GlobalDataManager::SetString("KEEP", "1");
    // Two keys with one value cannot be paired reliably, so the load is refused as a whole: A is
    // not stored even though it has a value, and the existing entries stay.
    Record({"A", "B"}, {"1"}).Load();
    EXPECT_TRUE(GlobalDataManager::ContainsKey("KEEP"));
    EXPECT_FALSE(GlobalDataManager::ContainsKey("A"));
    EXPECT_TRUE(Logged("2 keys but 1 values", engine::LogLevel::Warning));

    // A matching record replaces the whole store rather than adding to it, which is why KEEP
    // disappears.
    Record({"A", "B"}, {"1", "2"}).Load();
    EXPECT_FALSE(GlobalDataManager::ContainsKey("KEEP"));
    EXPECT_EQ(GlobalDataManager::GetString("B"), "2");
    GlobalDataManagerSaveData saved;
    saved.Save();
    EXPECT_EQ(saved.keys, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(saved.values, (std::vector<std::string>{"1", "2"}));
}

TEST_F(GlobalDataManagerTest, PatchesCarryChangesAdditionsAndRemovals) {
    const GlobalDataManagerSaveData base = Record({"A", "B", "OFFERS"}, {"1", "2", R"({"list":["x"]})"});
    // GetPatch is called on the newer record with the base as argument. Equal records give an
    // empty patch, and an empty base puts every entry into it.
    EXPECT_FALSE(base.GetPatch(base).HasData());
    const GlobalDataManagerSaveData all = base.GetPatch(GlobalDataManagerSaveData{});
    EXPECT_EQ(all.keys, base.keys);
    EXPECT_EQ(all.values, base.values);

    // Locally B changed, C was added and the offers list was emptied (which removes its key).
    const GlobalDataManagerSaveData local = Record({"A", "B", "C"}, {"1", "20", "3"});
    const GlobalDataManagerSaveData patch = local.GetPatch(base);
    EXPECT_EQ(patch.keys, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(patch.values, (std::vector<std::string>{"20", "3"}));
    // A removed key has no value to carry, so it travels in a list of its own and does not upset
    // the pairing of keys and values.
    EXPECT_EQ(patch.removedKeys, std::vector<std::string>{"OFFERS"});

    GlobalDataManagerSaveData cloud = Record({"OFFERS", "B", "D"}, {R"({"list":["x"]})", "2", "4"});
    cloud.ApplyPatch(patch);
    // OFFERS is removed, B is updated where it stands, the cloud's own D is untouched, and the new
    // C goes to the end.
    EXPECT_EQ(cloud.keys, (std::vector<std::string>{"B", "D", "C"}));
    EXPECT_EQ(cloud.values, (std::vector<std::string>{"20", "4", "3"}));

    // A removal alone is a change worth merging.
    EXPECT_TRUE(Record({"A"}, {"1"}).GetPatch(Record({"A", "B"}, {"1", "2"})).HasData());
}

TEST_F(GlobalDataManagerTest, ARemovalKeepsEveryOtherEntryExactly) {
    const GlobalDataManagerSaveData base = Record({"A", "B", "C"}, {"1", "2", "3"});
    const GlobalDataManagerSaveData local = Record({"A", "B"}, {"10", "2"});
    GlobalDataManagerSaveData cloud = base;
    // Combines a change to A with the removal of the last entry. Keys and values must shrink
    // together, or the remaining values would belong to the wrong keys.
    cloud.ApplyPatch(local.GetPatch(base));
    EXPECT_EQ(cloud.keys, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(cloud.values, (std::vector<std::string>{"10", "2"}));

    // A removal in the middle keeps the entries on both sides.
    GlobalDataManagerSaveData middle = Record({"A", "B", "C", "D"}, {"1", "2", "3", "4"});
    // The patch is computed in full from the unchanged middle before ApplyPatch starts to modify
    // it, so it holds just the removal of B.
    middle.ApplyPatch(Record({"A", "C", "D"}, {"1", "3", "4"}).GetPatch(middle));
    EXPECT_EQ(middle.keys, (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(middle.values, (std::vector<std::string>{"1", "3", "4"}));
}

TEST_F(GlobalDataManagerTest, APatchWithUnequalListsChangesNothing) {
    GlobalDataManagerSaveData record = Record({"A"}, {"1"});
    // A does have the value 9 here, yet it is not applied either: the lengths are judged before
    // any entry is used.
    record.ApplyPatch(Record({"A", "B"}, {"9"}));
    EXPECT_EQ(record.keys, std::vector<std::string>{"A"});
    EXPECT_EQ(record.values, std::vector<std::string>{"1"});
}

}  // namespace
