#include "core/save/RemoteSettingsCacheSaveData.h"

#include <unordered_map>
#include <unordered_set>

#include "core/save/RemoteSettingsCache.h"
#include "engine/io/Log.h"

namespace zorvik {

namespace {
std::unordered_map<std::string, size_t> IndexOf(const std::vector<std::string>& keys) {
    std::unordered_map<std::string, size_t> index;
    for (size_t i = 0; i < keys.size(); ++i) index.emplace(keys[i], i);
    return index;
}
}  // namespace

void RemoteSettingsCacheSaveData::Save() {
    Clear();
    for (const auto& [key, value] : RemoteSettingsCache::DataMap()) {
        keys.push_back(key);
        values.push_back(value);
    }
}

void RemoteSettingsCacheSaveData::Clear() {
    removeKeys.clear();
    keys.clear();
    values.clear();
}

void RemoteSettingsCacheSaveData::Load() const {
    if (keys.size() != values.size()) {
        engine::Log::Warning("RemoteSettingsCacheSaveData: " + std::to_string(keys.size()) + " keys but " +
                             std::to_string(values.size()) + " values; the remote-settings cache is left as it was.");
        return;
    }
    std::map<std::string, std::string> map;
    for (size_t i = 0; i < keys.size(); ++i) map[keys[i]] = values[i];
    RemoteSettingsCache::SetData(std::move(map));
}

RemoteSettingsCacheSaveData RemoteSettingsCacheSaveData::GetPatch(const RemoteSettingsCacheSaveData& from) const {
    const auto older = IndexOf(from.keys);
    RemoteSettingsCacheSaveData patch;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto it = older.find(keys[i]);
        if (it == older.end() || it->second >= from.values.size() || from.values[it->second] != values[i]) {
            patch.keys.push_back(keys[i]);
            patch.values.push_back(values[i]);
        }
    }
    const std::unordered_set<std::string> mine(keys.begin(), keys.end());
    for (const std::string& key : from.keys)
        if (!mine.contains(key)) patch.removeKeys.push_back(key);
    return patch;
}

RemoteSettingsCacheSaveData& RemoteSettingsCacheSaveData::ApplyPatch(const RemoteSettingsCacheSaveData& patch) {
    auto index = IndexOf(keys);
    for (size_t i = 0; i < patch.keys.size() && i < patch.values.size(); ++i) {
        const auto it = index.find(patch.keys[i]);
        if (it != index.end() && it->second < values.size()) {
            values[it->second] = patch.values[i];
        } else {
            index.emplace(patch.keys[i], keys.size());
            keys.push_back(patch.keys[i]);
            values.push_back(patch.values[i]);
        }
    }
    if (patch.removeKeys.empty() || keys.size() != values.size()) return *this;
    const std::unordered_set<std::string> removed(patch.removeKeys.begin(), patch.removeKeys.end());
    size_t kept = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (removed.contains(keys[i])) continue;
        keys[kept] = std::move(keys[i]);
        values[kept] = std::move(values[i]);
        ++kept;
    }
    keys.resize(kept);
    values.resize(kept);
    return *this;
}

}  // namespace zorvik
