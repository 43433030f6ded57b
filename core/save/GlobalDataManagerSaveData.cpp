#include "core/save/GlobalDataManagerSaveData.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/save/GlobalDataManager.h"
#include "engine/io/Log.h"

namespace zorvik {

namespace {
std::unordered_map<std::string, size_t> IndexOf(const std::vector<std::string>& keys) {
    std::unordered_map<std::string, size_t> index;
    index.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) index.emplace(keys[i], i);
    return index;
}
}  // namespace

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
    if (keys.size() != values.size()) {
        engine::Log::Warning("GlobalDataManagerSaveData: " + std::to_string(keys.size()) + " keys but " +
                             std::to_string(values.size()) + " values; the key-value store is left as it was.");
        return;
    }
    std::map<std::string, std::string> map;
    for (size_t i = 0; i < keys.size(); ++i) map[keys[i]] = values[i];
    GlobalDataManager::SetData(std::move(map));
}

GlobalDataManagerSaveData GlobalDataManagerSaveData::GetPatch(const GlobalDataManagerSaveData& from) const {
    const auto older = IndexOf(from.keys);
    GlobalDataManagerSaveData patch;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto it = older.find(keys[i]);
        if (it == older.end() || it->second >= from.values.size() || from.values[it->second] != values[i]) {
            patch.keys.push_back(keys[i]);
            patch.values.push_back(values[i]);
        }
    }
    // Removals travel too, or a list emptied here would come back from the other copy.
    const std::unordered_set<std::string> mine(keys.begin(), keys.end());
    for (const std::string& key : from.keys)
        if (!mine.contains(key)) patch.removedKeys.push_back(key);
    return patch;
}

GlobalDataManagerSaveData& GlobalDataManagerSaveData::ApplyPatch(const GlobalDataManagerSaveData& patch) {
    if (patch.keys.size() != patch.values.size()) return *this;
    auto index = IndexOf(keys);
    for (size_t i = 0; i < patch.keys.size(); ++i) {
        const auto it = index.find(patch.keys[i]);
        if (it != index.end() && it->second < values.size()) {
            values[it->second] = patch.values[i];
        } else {
            index.emplace(patch.keys[i], keys.size());
            keys.push_back(patch.keys[i]);
            values.push_back(patch.values[i]);
        }
    }
    if (!patch.removedKeys.empty() && keys.size() == values.size()) {
        const std::unordered_set<std::string> removed(patch.removedKeys.begin(), patch.removedKeys.end());
        size_t kept = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (removed.contains(keys[i])) continue;
            keys[kept] = std::move(keys[i]);
            values[kept] = std::move(values[i]);
            ++kept;
        }
        keys.resize(kept);
        values.resize(kept);
    }
    return *this;
}

const std::string& GlobalDataManagerSaveData::GetValueForKey(const std::string& key) const {
    static const std::string none;
    const auto it = std::find(keys.begin(), keys.end(), key);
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
