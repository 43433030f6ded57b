/*
 * Checks how counter values are saved, loaded and merged between a local save and a cloud copy.
 * GetPatch takes what changed locally since a base record, and ApplyPatch carries it into the
 * cloud record by the merge method registered for the counter. The methods and the list of
 * counters to save sit in the static SaveStatsManager, so registration comes before the calls that
 * rely on it. Save and Load move values between a record and the shared StatCounter registry.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatsSaveData.h"
#include "support/EngineTest.h"

namespace {

using zorvik::MergeMethod;
using zorvik::SaveStatsManager;
using zorvik::StatCounter;
using zorvik::StatCounterSaveData;
using zorvik::StatsSaveData;
using StatsSaveDataTest = testing_support::EngineTest;

StatsSaveData Stats(std::vector<StatCounterSaveData> entries) {
    StatsSaveData record;
    record.savedStats = std::move(entries);
    return record;
}

float ValueOf(const StatsSaveData& record, const std::string& name) {
    const int at = record.IndexOf(name);
    // A missing entry gives a value that no test expects, so it fails the comparison instead of
    // passing for 0.
    return at < 0 ? -999.0f : record.savedStats[static_cast<size_t>(at)].Value;
}

// Local changes since the base carried into the cloud copy.
float Merge(MergeMethod method, float base, float local, float cloud) {
    // The first registration of a name wins, so without the reset every row after the first would
    // be merged by the first row's method.
    SaveStatsManager::Reset();
    SaveStatsManager::RegisterSaveStat("X", method);
    StatsSaveData merged = Stats({{"X", cloud}});
    merged.ApplyPatch(Stats({{"X", local}}).GetPatch(Stats({{"X", base}})));
    return ValueOf(merged, "X");
}

TEST_F(StatsSaveDataTest, MergesFollowEachMethod) {
    // In the first rows the local change is 15 - 10 = 5. AddChange puts it on top of the cloud's
    // 12 and gives 17, Newest keeps 12, and Oldest gives 12 - 5 = 7.
    const struct {
        MergeMethod method;
        float base, local, cloud, merged;
    } cases[] = {
        {MergeMethod::AddChange, 10, 15, 12, 17},
        {MergeMethod::Newest, 10, 15, 12, 12},
        {MergeMethod::Oldest, 10, 15, 12, 7},
        // Max and Min give the larger or smaller of the local and cloud values.
        {MergeMethod::Max, 10, 15, 12, 15},
        {MergeMethod::Max, 1, 3, 2, 3},  // an item upgraded here to 3 while the cloud reached 2
        {MergeMethod::Max, 10, 12, 15, 15},
        {MergeMethod::Min, 10, 15, 12, 12},
        {MergeMethod::Min, 10, 5, 12, 5},
        {MergeMethod::Min, 10, 8, 6, 6},
        // No local change: the cloud value stays, whatever the method.
        {MergeMethod::AddChange, 10, 10, 3, 3},
        {MergeMethod::Max, 10, 10, 3, 3},
        {MergeMethod::Min, 10, 10, 30, 30},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Merge(c.method, c.base, c.local, c.cloud), c.merged)
            << static_cast<int>(c.method) << ": base " << c.base << ", local " << c.local << ", cloud " << c.cloud;
}

TEST_F(StatsSaveDataTest, ACounterUnknownLocallyStaysOutOfThePatch) {
    SaveStatsManager::RegisterSaveStat("CurrencyCoins", MergeMethod::AddChange);
    // The base knows SWORD_PARTS and the local record does not. That absence must not count as a
    // fall from 40 to 0, or the patch would take parts away from the cloud's 45.
    const StatsSaveData base = Stats({{"CurrencyCoins", 10}, {"SWORD_PARTS", 40}});
    const StatsSaveData local = Stats({{"CurrencyCoins", 12}});  // the item has not registered yet
    const StatsSaveData patch = local.GetPatch(base);
    ASSERT_EQ(patch.savedStats.size(), 1u);
    EXPECT_EQ(patch.savedStats[0].StatID, "CurrencyCoins");

    StatsSaveData cloud = Stats({{"CurrencyCoins", 10}, {"SWORD_PARTS", 45}});
    cloud.ApplyPatch(patch);
    EXPECT_FLOAT_EQ(ValueOf(cloud, "SWORD_PARTS"), 45);
    EXPECT_FLOAT_EQ(ValueOf(cloud, "CurrencyCoins"), 12);
}

TEST_F(StatsSaveDataTest, APatchEntryMissingInTheCloudIsAppended) {
    SaveStatsManager::RegisterSaveStat("M", MergeMethod::Max);
    StatsSaveData cloud;
    // Against an empty base the whole value is the change, and the cloud has no entry to merge
    // with, so 4 and 6 arrive unchanged. A is carried although it has no registered method.
    cloud.ApplyPatch(Stats({{"A", 4}, {"M", 6}}).GetPatch(StatsSaveData{}));
    EXPECT_FLOAT_EQ(ValueOf(cloud, "A"), 4);
    EXPECT_FLOAT_EQ(ValueOf(cloud, "M"), 6);
}

TEST_F(StatsSaveDataTest, TheFirstRegistrationWinsAndOnlyRegisteredCountersAreSaved) {
    SaveStatsManager::RegisterSaveStat("X", MergeMethod::Max);
    SaveStatsManager::RegisterSaveStat("Y", MergeMethod::AddChange);
    // Ignored, since X already has a method; it also adds no second entry to the saved list.
    SaveStatsManager::RegisterSaveStat("X", MergeMethod::AddChange);
    EXPECT_EQ(SaveStatsManager::GetMergeMethod("X"), MergeMethod::Max);
    StatCounter::GetStatCounter("X")->ChangeValue(2);
    StatCounter::GetStatCounter("UNSAVED")->ChangeValue(5);
    StatsSaveData saved;
    saved.Save();
    // Y is saved although its value was never changed, and the entries come in the order of
    // registration. UNSAVED has a counter but no registration and stays out.
    ASSERT_EQ(saved.savedStats.size(), 2u);
    EXPECT_EQ(saved.savedStats[0].StatID, "X");
    EXPECT_EQ(saved.savedStats[1].StatID, "Y");
    EXPECT_FALSE(saved.Contains("UNSAVED"));
}

TEST_F(StatsSaveDataTest, LoadingRaisesLoadAndResetsRegisteredCountersItLacks) {
    SaveStatsManager::RegisterSaveStat("KEPT", MergeMethod::AddChange);
    SaveStatsManager::RegisterSaveStat("MISSING", MergeMethod::AddChange);
    auto kept = StatCounter::GetStatCounter("KEPT");
    auto missing = StatCounter::GetStatCounter("MISSING");
    kept->ChangeValue(1);
    // Makes the old value reported by onLoad infinite, and lets the check below show that loading
    // clears the flag.
    kept->SetInfinity(true);
    missing->ChangeValue(7);
    std::vector<std::string> events;
    kept->onLoad.Add(nullptr, [&](StatCounter&, float o, float n) {
        // The old value may be infinite, and converting that to int is undefined, so it is tested
        // with isinf and only the new value is converted.
        events.push_back("load " + std::to_string(static_cast<int>(n)) + (std::isinf(o) ? " from infinity" : ""));
    });
    missing->onReset.Add(nullptr, [&](StatCounter&, float o, float) {
        events.push_back("reset from " + std::to_string(static_cast<int>(o)));
    });
    // KEPT is loaded first, then MISSING is reset from 7 because the record lacks it. OTHER was
    // never registered, yet its saved 2 still reaches its counter.
    Stats({{"KEPT", 4}, {"OTHER", 2}}).Load();
    EXPECT_EQ(events, (std::vector<std::string>{"load 4 from infinity", "reset from 7"}));
    EXPECT_FALSE(kept->Infinity());
    EXPECT_FLOAT_EQ(StatCounter::GetStatCounter("OTHER")->FloatValue(), 2);
}

}  // namespace
