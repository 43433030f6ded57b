#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/JsonDateTime.h"
#include "core/save/PrivateSaveData.h"

namespace zorvik {

// A record on its way to the cloud whose answer has not come: whose it is, when it was built and
// the hash of its text as the cloud keeps it. A cloud copy that matches one is this device's own.
struct CloudHandOff {
    std::string userId;
    JsonDateTime timeStamp;
    int32_t checksome = 0;

    bool operator==(const CloudHandOff&) const = default;

    template <class V>
    void Fields(V& v) {
        v("userId", userId);
        v("timeStamp", timeStamp);
        v("checksome", checksome);
    }
};

// The record inside a save file: the player's save and the last copy known to be in the cloud.
// An unknown cloud copy is written as an empty record (user "") and reads back as one. The
// hand-offs still unanswered come last; a file without them reads back with none.
struct DiskSaveData {
    static constexpr const char* TypeName = "LoadSaveManager+DiskSaveData";

    std::string dataType = TypeName;
    PrivateSaveData privateData;
    std::optional<PrivateSaveData> lastCloudData;
    std::vector<CloudHandOff> cloudHandOffs;
    // Filled when the record is built; not written.
    JsonDateTime lastCloudSaveTimeStamp;

    template <class V>
    void Fields(V& v) {
        v("dataType", dataType);
        v("privateData", privateData);
        v("lastCloudData", lastCloudData);
        v("cloudHandOffs", cloudHandOffs);
    }
};

}  // namespace zorvik
