#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"

namespace zorvik {

struct PrivateSaveData;

// Records of rewards paid for and not yet all granted, kept under one key of the store as
// {"list":[…],"lastIds":{device:id,…}}. The cloud carries the key to every device of the account,
// so each record names the device that made it (`device`) and only that device offers and pays it;
// the others carry it as they read it. Ids are per device and only grow: `lastIds` keeps the last
// id each device gave, so a record that a copy lacks although its maker's last id there reaches it
// was finished in that copy, and a merge does not bring it back. Each change of a record raises its
// `revision`, and a merge keeps the later of two copies.
//
// The records reach the store at every change, not only at the pre-save step: a disk write that
// skips it (a scene change's) takes the granted shares from the live counters and must find the
// records that match them.
//
// A record of an older save names no device. The device whose own save file holds it when it first
// reads the key owns it; one that reaches a device through the cloud stays with whoever made it.
namespace OwedRecords {

// Ids past this are not read, so that the next id never leaves the int range.
constexpr int kLargestId = 1000000000;

const std::string& ThisDevice();

// What a device keeps of a key besides its own records: the records of other devices, as read,
// and the last id each device gave.
struct Shared {
    std::vector<std::string> carried;
    std::map<std::string, int> lastIds;
};

// One stored record known by its maker and id; `text` is the record as JSON.
struct Element {
    std::string device;
    int id = 0;
    int revision = 0;
    std::string text;
};

struct Stored {
    std::vector<Element> records;
    std::map<std::string, int> lastIds;
};

// The stored value record by record. A record that names no maker and id in range, or repeats one,
// is dropped with a warning naming the key, and so is a whole value that does not read; the rest
// is kept.
Stored Read(std::string_view text, const std::string& key);
std::string Write(const std::vector<std::string>& records, const std::map<std::string, int>& lastIds);
// The two copies of a key's value as one: every record either holds, unless the other copy shows
// it finished; of a record both hold, the later revision. This device's own records are kept from
// `local` whatever the cloud's trace says: an id it gives again after a new game is a new record.
std::string Merge(std::string_view cloud, std::string_view local, const std::string& key);
// The cloud merge of a key: the cloud's value and the live one merged into the patch, unless the
// key was removed here since the last cloud copy (a new game).
void OnCustomMerge(const std::string& key, const PrivateSaveData& cloud, PrivateSaveData& patch);

template <class Record>
int NextId(const std::vector<Record>& own, const Shared& shared) {
    const auto given = shared.lastIds.find(ThisDevice());
    int last = given != shared.lastIds.end() ? given->second : 0;
    for (const Record& record : own) last = std::max(last, record.id);
    if (last < kLargestId) return last + 1;
    for (int id = 1;; ++id)
        if (std::none_of(own.begin(), own.end(), [id](const Record& r) { return r.id == id; })) return id;
}

// The record of that id; none when it is gone.
template <class Record>
Record* Find(std::vector<Record>& records, const int id) {
    const auto it = std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; });
    return it != records.end() ? &*it : nullptr;
}

// The key keeps its last ids when no record is left: they are what a merge knows a finish by.
template <class Record>
void Store(const std::string& key, const std::vector<Record>& own, Shared& shared) {
    int& last = shared.lastIds[ThisDevice()];
    std::vector<std::string> texts;
    texts.reserve(own.size() + shared.carried.size());
    for (const Record& record : own) {
        last = std::max(last, record.id);
        texts.push_back(engine::Json::Write(record));
    }
    texts.insert(texts.end(), shared.carried.begin(), shared.carried.end());
    GlobalDataManager::SetString(key, Write(texts, shared.lastIds));
    LoadSaveManager::MarkDirty();
}

// Another save change to the record, stored.
template <class Record>
void Changed(const std::string& key, Record& record, const std::vector<Record>& own, Shared& shared) {
    record.revision = record.revision < kLargestId ? record.revision + 1 : kLargestId;
    Store(key, own, shared);
}

// The saved records: this device's in `own` (a record that does not read as one or that `readable`
// refuses is dropped with the warning `dropped` gives for its id), the others' in `shared`.
template <class Record, class Readable>
void Load(const std::string& key, std::vector<Record>& own, Shared& shared, const Readable& readable,
          const std::function<std::string(int id)>& dropped) {
    own.clear();
    shared = {};
    const auto found = GlobalDataManager::DataMap().find(key);
    Stored stored = found != GlobalDataManager::DataMap().end() ? Read(found->second, key) : Stored{};
    shared.lastIds = std::move(stored.lastIds);
    const std::string& me = ThisDevice();
    const bool first = !shared.lastIds.contains(me);
    const bool claim = first && LoadSaveManager::LoadedFromFile();
    bool claimed = false;
    for (Element& element : stored.records) {
        if (element.device != me && !(claim && element.device.empty())) {
            shared.carried.push_back(std::move(element.text));
            continue;
        }
        Record record;
        if (!engine::Json::Read(element.text, record) || !readable(record) || Find(own, record.id)) {
            engine::Log::Warning(dropped(element.id));
            continue;
        }
        if (record.device.empty()) {
            record.device = me;
            int& legacy = shared.lastIds[std::string()];
            legacy = std::max(legacy, record.id);
            claimed = true;
        }
        own.push_back(std::move(record));
    }
    shared.lastIds.try_emplace(me, 0);
    // Known as read here from now on, so that no later load claims a record without a device.
    if (first && (claimed || !shared.carried.empty())) Store(key, own, shared);
}

}  // namespace OwedRecords

}  // namespace zorvik
