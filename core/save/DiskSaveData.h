#pragma once

#include <optional>
#include <string>

#include "core/save/JsonDateTime.h"
#include "core/save/PrivateSaveData.h"

namespace zorvik {

// The record inside a save file: the player's save and the last copy known to be in the cloud.
// An unknown cloud copy is written as an empty record (user "") and reads back as one.
struct DiskSaveData {
    static constexpr const char* TypeName = "LoadSaveManager+DiskSaveData";

    std::string dataType = TypeName;
    PrivateSaveData privateData;
    std::optional<PrivateSaveData> lastCloudData;
    // Filled when the record is built; not written.
    JsonDateTime lastCloudSaveTimeStamp;

    template <class V>
    void Fields(V& v) {
        v("dataType", dataType);
        v("privateData", privateData);
        v("lastCloudData", lastCloudData);
    }
};

}  // namespace zorvik
