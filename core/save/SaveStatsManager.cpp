/*
 * Holds the registered stat names twice: a list that keeps registration order and a map from name
 * to merge method. Registering and unregistering change both together, so each name in one is also
 * in the other.
 */
#include "core/save/SaveStatsManager.h"

#include <algorithm>

#include "core/save/StatCounter.h"
#include "engine/core/Statics.h"

namespace zorvik {

namespace {
struct State {
    std::vector<std::string> saveStatIds;
    std::map<std::string, MergeMethod> saveStatMergeMethods;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"SaveStatsManager", [] { SaveStatsManager::Reset(); }};
}  // namespace

void SaveStatsManager::RegisterSaveStat(const std::string& statId, MergeMethod mergeMethod) {
    State& s = S();
    // emplace leaves an existing entry alone and reports false, which keeps both the first merge
    // method and a list without duplicates.
    if (!s.saveStatMergeMethods.emplace(statId, mergeMethod).second) return;
    s.saveStatIds.push_back(statId);
}

void SaveStatsManager::UnregisterSaveStat(const std::string& statId) {
    State& s = S();
    if (s.saveStatMergeMethods.erase(statId) == 0) return;
    std::erase(s.saveStatIds, statId);
}

// Refers to the live list, so do not register or unregister while looping over it.
const std::vector<std::string>& SaveStatsManager::SaveStatIds() { return S().saveStatIds; }

std::optional<MergeMethod> SaveStatsManager::GetMergeMethod(const std::string& statId) {
    const auto& map = S().saveStatMergeMethods;
    const auto it = map.find(statId);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

void SaveStatsManager::ClearAllStatsData() { StatCounter::ClearAllStatData(); }

void SaveStatsManager::Reset() { S() = State{}; }

}  // namespace zorvik
