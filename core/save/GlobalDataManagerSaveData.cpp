/*
 * Copies the live key-value store into parallel key and value lists for the save and back again,
 * and works out or applies the differences between two such records. The value at an index belongs
 * to the key at the same index, so Load and ApplyPatch turn away incoming lists of unequal length.
 * The list work itself is left to KeyValueLists; only Save and Load touch the live store.
 */
#include "core/save/GlobalDataManagerSaveData.h"

#include <algorithm>

#include "core/save/GlobalDataManager.h"
#include "core/save/KeyValueLists.h"
#include "engine/io/Log.h"

namespace zorvik {

bool GlobalDataManagerSaveData::HasData() const { return !keys.empty() || !removedKeys.empty(); }

void GlobalDataManagerSaveData::Save() {
    keys.clear();
    values.clear();
    removedKeys.clear();
    const auto& map = GlobalDataManager::DataMap();
    keys.reserve(map.size());
    values.reserve(map.size());
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(value);
    }
}

void GlobalDataManagerSaveData::Clear() {
    keys.clear();
    values.clear();
    removedKeys.clear();
}

void GlobalDataManagerSaveData::Load() const {
    // Checked before the map is built, since SetData would otherwise replace the live store with
    // the empty map that ToMap leaves on unequal lists.
    if (keys.size() != values.size()) {
        engine::Log::Warning("GlobalDataManagerSaveData: " + std::to_string(keys.size()) + " keys but " +
                             std::to_string(values.size()) + " values; the key-value store is left as it was.");
        return;
    }
    std::map<std::string, std::string> map;
    KeyValueLists::ToMap(keys, values, map);
    GlobalDataManager::SetData(std::move(map));
}

GlobalDataManagerSaveData GlobalDataManagerSaveData::GetPatch(const GlobalDataManagerSaveData& from) const {
    GlobalDataManagerSaveData patch;
    KeyValueLists::Diff(keys, values, from.keys, from.values, patch.keys, patch.values, patch.removedKeys);
    return patch;
}

GlobalDataManagerSaveData& GlobalDataManagerSaveData::ApplyPatch(const GlobalDataManagerSaveData& patch) {
    if (patch.keys.size() != patch.values.size()) return *this;
    KeyValueLists::Apply(keys, values, patch.keys, patch.values, patch.removedKeys);
    return *this;
}

const std::string& GlobalDataManagerSaveData::GetValueForKey(const std::string& key) const {
    static const std::string none;
    const auto it = std::find(keys.begin(), keys.end(), key);
    // For an absent key `it` is the end, so `at` equals keys.size(): with 3 keys and 3 values, 3 <
    // 3 fails and the shared empty text is returned.
    const size_t at = static_cast<size_t>(it - keys.begin());
    return at < values.size() ? values[at] : none;
}

void GlobalDataManagerSaveData::SetValueForKey(const std::string& key, const std::string& value) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end() && static_cast<size_t>(it - keys.begin()) < values.size()) {
        values[static_cast<size_t>(it - keys.begin())] = value;
        return;
    }
    keys.push_back(key);
    values.push_back(value);
}

}  // namespace zorvik
