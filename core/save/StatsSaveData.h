#pragma once

#include <string>
#include <vector>

#include "core/save/StatCounterSaveData.h"

namespace zorvik {

// The saved stat counters. A name occurs at most once; look-ups take the first match.
struct StatsSaveData {
    std::vector<StatCounterSaveData> savedStats;

    bool HasData() const { return !savedStats.empty(); }
    void Save();
    void Clear() { savedStats.clear(); }
    void Load() const;
    bool Contains(const std::string& statId) const { return IndexOf(statId) >= 0; }
    int IndexOf(const std::string& statId) const;
    // Called on the local record with the last cloud copy: what the local side changed, by each
    // counter's merge method. Counters this side does not know are left out.
    StatsSaveData GetPatch(const StatsSaveData& from) const;
    StatsSaveData& ApplyPatch(const StatsSaveData& patch);

    template <class V>
    void Fields(V& v) {
        v("savedStats", savedStats);
    }
};

}  // namespace zorvik
