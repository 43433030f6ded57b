#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/save/MergeMethod.h"

namespace zorvik {

// The stat counters the save keeps, each with how it merges with a cloud copy. The first
// registration of a name wins.
class SaveStatsManager {
public:
    static void RegisterSaveStat(const std::string& statId, MergeMethod mergeMethod);
    static void UnregisterSaveStat(const std::string& statId);
    static const std::vector<std::string>& SaveStatIds();
    // None for a name that is not registered.
    static std::optional<MergeMethod> GetMergeMethod(const std::string& statId);
    // Resets every counter in the registry, saved or not.
    static void ClearAllStatsData();

    static void Reset();
};

}  // namespace zorvik
