#pragma once

#include <cstdint>
#include <string>

#include "core/save/GlobalDataManagerSaveData.h"
#include "core/save/JsonDateTime.h"
#include "core/save/RemoteSettingsCacheSaveData.h"
#include "core/save/StatsSaveData.h"
#include "core/save/UnlockablesManagerSaveData.h"

namespace zorvik {

// The player's save: the four stores' records with who built it and when. It is the unit of both
// the local file and the cloud copy. Every bundle-wide step visits the stores in one order:
// unlock flags, stats, key-value entries, remote-settings cache.
struct PrivateSaveData {
    static constexpr const char* TypeName = "LoadSaveManager+PrivateSaveData";
    static constexpr const char* DefaultUserID = "DefaultUserID";

    std::string dataType = TypeName;
    JsonDateTime timeStamp;
    JsonDateTime lastCloudSaveTimeStamp;
    std::string userId = DefaultUserID;
    int32_t buildNumber = 0;
    int32_t firstBuildNumber = 0;
    UnlockablesManagerSaveData unlockables;
    StatsSaveData statsData;
    GlobalDataManagerSaveData globalData;
    RemoteSettingsCacheSaveData remoteSettingsCache;

    bool HasData() const;
    void Save();
    void Clear();
    void Load() const;

    // What changed from `from` to `to`, store by store; the time stamps are taken from `to`.
    static PrivateSaveData GetPatch(const PrivateSaveData& to, const PrivateSaveData& from);
    bool HasPatchData() const { return HasData(); }
    // Applies a patch to `to` in place; `to` keeps its own time stamps and user.
    static void ApplyPatch(PrivateSaveData& to, const PrivateSaveData& patch);

    template <class V>
    void Fields(V& v) {
        v("dataType", dataType);
        v("timeStamp", timeStamp);
        v("lastCloudSaveTimeStamp", lastCloudSaveTimeStamp);
        v("userId", userId);
        v("buildNumber", buildNumber);
        v("firstBuildNumber", firstBuildNumber);
        v("unlockables", unlockables);
        v("statsData", statsData);
        v("globalData", globalData);
        v("remoteSettingsCache", remoteSettingsCache);
    }
};

}  // namespace zorvik
