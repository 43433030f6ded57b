#pragma once

#include <string>
#include <vector>

namespace zorvik {

// The remote-settings cache in the save. In a patch, `removeKeys` are keys to delete.
struct RemoteSettingsCacheSaveData {
    std::vector<std::string> removeKeys;
    std::vector<std::string> keys;
    std::vector<std::string> values;

    bool HasData() const { return !removeKeys.empty() || !keys.empty(); }
    void Save();
    void Clear();
    void Load() const;
    RemoteSettingsCacheSaveData GetPatch(const RemoteSettingsCacheSaveData& from) const;
    RemoteSettingsCacheSaveData& ApplyPatch(const RemoteSettingsCacheSaveData& patch);

    template <class V>
    void Fields(V& v) {
        v("removeKeys", removeKeys);
        v("keys", keys);
        v("values", values);
    }
};

}  // namespace zorvik
