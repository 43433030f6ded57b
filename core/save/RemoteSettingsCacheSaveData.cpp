/*
 * Turns the live remote-settings cache into two parallel lists, where keys[i] belongs to
 * values[i], and back. Save and Load exchange the record with the cache, while GetPatch and
 * ApplyPatch work on records alone and leave the cache untouched.
 */
#include "core/save/RemoteSettingsCacheSaveData.h"

#include "core/save/KeyValueLists.h"
#include "core/save/RemoteSettingsCache.h"
#include "engine/io/Log.h"

namespace zorvik {

void RemoteSettingsCacheSaveData::Save() {
    // Without this a second Save would append every key again.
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
    // The map is built aside and then replaces the cache whole, so keys the record lacks disappear
    // and an empty record empties the cache.
    std::map<std::string, std::string> map;
    KeyValueLists::ToMap(keys, values, map);
    RemoteSettingsCache::SetData(std::move(map));
}

RemoteSettingsCacheSaveData RemoteSettingsCacheSaveData::GetPatch(const RemoteSettingsCacheSaveData& from) const {
    RemoteSettingsCacheSaveData patch;
    KeyValueLists::Diff(keys, values, from.keys, from.values, patch.keys, patch.values, patch.removeKeys);
    return patch;
}

RemoteSettingsCacheSaveData& RemoteSettingsCacheSaveData::ApplyPatch(const RemoteSettingsCacheSaveData& patch) {
    KeyValueLists::Apply(keys, values, patch.keys, patch.values, patch.removeKeys);
    return *this;
}

}  // namespace zorvik
