#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "engine/io/Log.h"

namespace zorvik {

// Records of rewards paid for and not yet all granted, each with an `id`, kept under one key of the
// store. They reach the store at every change, not only at the pre-save step: a disk write that
// skips it (a scene change's) takes the granted shares from the live counters and must find the
// records that match them.
namespace OwedRecords {

template <class Record>
int NextId(const std::vector<Record>& records) {
    int last = 0;
    for (const Record& record : records) last = std::max(last, record.id);
    return last + 1;
}

// The record of that id; none when it is gone.
template <class Record>
Record* Find(std::vector<Record>& records, const int id) {
    const auto it = std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; });
    return it != records.end() ? &*it : nullptr;
}

template <class Record>
void Store(const std::string& key, const std::vector<Record>& records) {
    if (records.empty()) GlobalDataManager::DataMap().erase(key);
    else GlobalDataManager::SetList(key, records);
    LoadSaveManager::MarkDirty();
}

// The saved records; one that does not read or repeats an id is dropped with the warning `dropped`
// gives for it.
template <class Record, class Readable, class Dropped>
std::vector<Record> Load(const std::string& key, const Readable& readable, const Dropped& dropped) {
    std::vector<Record> records;
    for (Record& record : GlobalDataManager::GetList<Record>(key)) {
        const bool repeated = std::any_of(records.begin(), records.end(), [&](const Record& r) { return r.id == record.id; });
        if (!readable(record) || repeated) {
            engine::Log::Warning(dropped(record));
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace OwedRecords

}  // namespace zorvik
