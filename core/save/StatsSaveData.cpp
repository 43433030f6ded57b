/*
 * Moves the registered stat counters between the live game and a saved list, and merges two such
 * lists. Save rebuilds the list from the names SaveStatsManager reports, and Load writes it back.
 * For a merge, GetPatch runs on the local record against the last cloud copy, and ApplyPatch then
 * changes another record by the result, reading each entry's merge method to choose between adding
 * and comparing.
 */
#include "core/save/StatsSaveData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"

namespace zorvik {

namespace {
// Name to the index of its first entry.
std::unordered_map<std::string, size_t> FirstIndex(const std::vector<StatCounterSaveData>& stats) {
    // emplace leaves an existing key alone, so a repeated name keeps its first index, as in
    // IndexOf.
    std::unordered_map<std::string, size_t> index;
    index.reserve(stats.size());
    for (size_t i = 0; i < stats.size(); ++i) index.emplace(stats[i].StatID, i);
    return index;
}
}  // namespace

void StatsSaveData::Save() {
    savedStats.clear();
    const auto& ids = SaveStatsManager::SaveStatIds();
    savedStats.reserve(ids.size());
    for (const std::string& id : ids) savedStats.push_back(StatCounterSaveData::GetStatCounterSaveData(id));
}

void StatsSaveData::Load() const {
    std::unordered_set<std::string> loaded;
    loaded.reserve(savedStats.size());
    for (const StatCounterSaveData& entry : savedStats) {
        entry.Load();
        loaded.insert(entry.StatID);
    }
    // A handler may register more names; walk a copy.
    const std::vector<std::string> ids = SaveStatsManager::SaveStatIds();
    // Counters the record does not mention are reset, so values from before the load do not
    // survive it.
    for (const std::string& id : ids)
        if (!loaded.contains(id)) StatCounter::GetStatCounter(id)->ResetValue();
}

int StatsSaveData::IndexOf(const std::string& statId) const {
    for (size_t i = 0; i < savedStats.size(); ++i)
        if (savedStats[i].StatID == statId) return static_cast<int>(i);
    return -1;
}

StatsSaveData StatsSaveData::GetPatch(const StatsSaveData& from) const {
    const auto older = FirstIndex(from.savedStats);
    StatsSaveData patch;
    for (const StatCounterSaveData& entry : savedStats) {
        const float local = entry.Value;
        const auto it = older.find(entry.StatID);
        // A counter the older copy lacks counts from zero, so its whole local value is the change.
        const float base = it == older.end() ? 0.0f : from.savedStats[it->second].Value;
        // Unchanged counters add no entry, so two equal records give an empty patch.
        if (std::fabs(local - base) <= std::numeric_limits<float>::denorm_min()) continue;
        StatCounterSaveData change = entry;
        change.mergeMethod = SaveStatsManager::GetMergeMethod(entry.StatID).value_or(MergeMethod::AddChange);
        switch (change.mergeMethod) {
            // With 10 in the older copy and 15 here the patch holds 5; a cloud value that has
            // since become 12 then ends at 17.
            case MergeMethod::AddChange: change.Value = local - base; break;
            // Max and Min compare the local value with the cloud's when the patch is applied.
            case MergeMethod::Min:
            case MergeMethod::Max: change.Value = local; break;
            case MergeMethod::Newest: change.Value = 0.0f; break;
            case MergeMethod::Oldest: change.Value = base - local; break;
        }
        patch.savedStats.push_back(change);
    }
    // A counter the cloud copy has but this side lacks has not been registered here yet: it is
    // unknown here, not removed, so it stays out of the patch.
    return patch;
}

// Changes this record in place and returns it. The patch itself is not altered.
StatsSaveData& StatsSaveData::ApplyPatch(const StatsSaveData& patch) {
    auto index = FirstIndex(savedStats);
    for (const StatCounterSaveData& change : patch.savedStats) {
        const auto it = index.find(change.StatID);
        if (it == index.end()) {
            // The index is taken before the push, when size() is still the position the new entry
            // will get. A second change for the same name then merges into that entry.
            index.emplace(change.StatID, savedStats.size());
            savedStats.push_back(change);
            // The entry is now a plain record value and no longer a change, so it goes back to the
            // default method.
            savedStats.back().mergeMethod = MergeMethod::AddChange;
            continue;
        }
        float& value = savedStats[it->second].Value;
        switch (change.mergeMethod) {
            // A patch value of 15 against 20 here leaves 20, where adding would give 35.
            case MergeMethod::Max: value = std::max(value, change.Value); break;
            case MergeMethod::Min: value = std::min(value, change.Value); break;
            default: value += change.Value; break;
        }
    }
    return *this;
}

}  // namespace zorvik
