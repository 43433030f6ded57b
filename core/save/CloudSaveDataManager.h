#pragma once

#include <functional>

namespace zorvik {

struct PrivateSaveData;

// Where saves go to the player's online account. The online account implements it and registers
// itself with the save manager; until one is registered every save goes straight to disk.
// Exactly one of the two handlers must run, later, on the main thread. Just before a record is
// sent, LoadSaveManager::UploadingToCloud is told of it, so the file holds what the cloud may take;
// when it answers false the record is not sent, and the failure handler runs.
class CloudSaveDataManager {
public:
    virtual ~CloudSaveDataManager() = default;

    virtual void Save(const PrivateSaveData& saveData, const PrivateSaveData* lastCloudSaveData,
                      std::function<void(const PrivateSaveData&)> successAction,
                      std::function<void()> failedAction) = 0;
};

}  // namespace zorvik
