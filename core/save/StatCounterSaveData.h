#pragma once

#include <memory>
#include <string>

#include "core/save/MergeMethod.h"

namespace zorvik {

class StatCounter;

// One saved counter: its name and raw value. In a patch `Value` is the amount to add, except for
// the Max and Min methods, where it is the local value that the cloud value is compared with.
struct StatCounterSaveData {
    std::string StatID;
    float Value = 0.0f;
    // How a patch entry applies; kept in memory only, the file holds the two fields above.
    MergeMethod mergeMethod = MergeMethod::AddChange;

    StatCounterSaveData() = default;
    explicit StatCounterSaveData(const StatCounter& counter);
    StatCounterSaveData(std::string statId, float value) : StatID(std::move(statId)), Value(value) {}

    static StatCounterSaveData GetStatCounterSaveData(const std::string& statID);
    // Pushes the value into the counter of that name (raising its onLoad) and returns the counter.
    std::shared_ptr<StatCounter> Load() const;

    template <class V>
    void Fields(V& v) {
        v("StatID", StatID);
        v("Value", Value);
    }
};

}  // namespace zorvik
