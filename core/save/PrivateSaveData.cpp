/*
 * Passes each bundle-wide step on to the four store records. Save is the step that changes the
 * bundle, while Load is const and only reads it: the remote-settings record, for one, is filled
 * from the live cache by Save and written back by Load.
 */
#include "core/save/PrivateSaveData.h"

namespace zorvik {

bool PrivateSaveData::HasData() const {
    // Time stamps, user and build numbers do not count, so a patch that differs only in its time
    // stamps reports no patch data.
    return unlockables.HasData() || statsData.HasData() || globalData.HasData() || remoteSettingsCache.HasData();
}

void PrivateSaveData::Save() {
    unlockables.Save();
    statsData.Save();
    globalData.Save();
    remoteSettingsCache.Save();
}

void PrivateSaveData::Clear() {
    unlockables.Clear();
    statsData.Clear();
    globalData.Clear();
    remoteSettingsCache.Clear();
}

void PrivateSaveData::Load() const {
    unlockables.Load();
    statsData.Load();
    globalData.Load();
    remoteSettingsCache.Load();
}

PrivateSaveData PrivateSaveData::GetPatch(const PrivateSaveData& to, const PrivateSaveData& from) {
    // The user and build numbers are not copied, so a patch carries their defaults, DefaultUserID
    // and 0.
    PrivateSaveData patch;
    patch.timeStamp = to.timeStamp;
    patch.lastCloudSaveTimeStamp = to.lastCloudSaveTimeStamp;
    patch.unlockables = to.unlockables.GetPatch(from.unlockables);
    patch.statsData = to.statsData.GetPatch(from.statsData);
    patch.globalData = to.globalData.GetPatch(from.globalData);
    patch.remoteSettingsCache = to.remoteSettingsCache.GetPatch(from.remoteSettingsCache);
    return patch;
}

void PrivateSaveData::ApplyPatch(PrivateSaveData& to, const PrivateSaveData& patch) {
    to.unlockables.ApplyPatch(patch.unlockables);
    to.statsData.ApplyPatch(patch.statsData);
    to.globalData.ApplyPatch(patch.globalData);
    to.remoteSettingsCache.ApplyPatch(patch.remoteSettingsCache);
}

}  // namespace zorvik
