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
// {"list":[…],"lastIds":{maker:id,…}}. The cloud carries the key to every device of the account,
// so each record names its maker (`device`) and only the device of that maker offers and pays it;
// the others carry it as they read it. A maker is a device and the line of saves its records were
// made in, "<device id>/<tag>" (the plain device id in saves of earlier builds); a save that may
// lack ids the device gave (a new game, a backup restored) starts a new line, so a device never
// gives one maker and id to two records. Ids only grow: `lastIds` keeps the last id each maker gave
// in the copy's line, so a record that a copy lacks although its maker's last id there reaches it
// was finished in that copy, and a merge does not bring it back. Each change of a record raises its
// `revision`, and a merge keeps the later of two copies.
//
// The records reach the store at every change, not only at the pre-save step: a disk write that
// skips it (a scene change's) takes the granted shares from the live counters and must find the
// records that match them.
//
// A record of an older save names no maker. The device whose own save file holds it when it first
// reads the key owns it; one that reaches a device through the cloud stays with whoever made it.
namespace OwedRecords {

// Ids past this are not read, so that the next id never leaves the int range.
constexpr int kLargestId = 1000000000;

// This device's id, which every maker of its records starts with.
const std::string& ThisDevice();
// Whether the maker is this device, in any line of its saves.
bool Mine(const std::string& device);
// The maker of this device's new records: the line kept in the preferences, or a new one when they
// keep none of this device.
const std::string& Maker();
// Starts a new line of saves: what the save now holds may lack ids that the last maker gave.
void NewMaker();

// While `holds` answers true, owed records are not offered: a device with an account waits until
// its login has read the cloud's copy, which may show them finished. One condition; none after a
// reset.
void HoldOffersWhile(std::function<bool()> holds);
bool OffersHeld();

// What a device keeps of a key besides its own records: the records of other devices, as read,
// and the last id each maker gave.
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
// it finished; of a record both hold, the later revision. The result does not depend on which
// copy comes first, and holds the last ids of the makers that gave one.
std::string Merge(std::string_view cloud, std::string_view local, const std::string& key);
// The cloud merge of a key: the cloud's value and the live one merged into the patch, unless the
// key was removed here since the last cloud copy (a new game).
void OnCustomMerge(const std::string& key, const PrivateSaveData& cloud, PrivateSaveData& patch);

// The next id of this device's maker. It is none that a record of this device holds under another
// maker either, as a device's records are known by their id alone; a maker that has given the
// largest id gives way to a new one.
template <class Record>
int NextId(const std::vector<Record>& own, const Shared& shared) {
    const auto taken = [&own](const int id) {
        return std::any_of(own.begin(), own.end(), [id](const Record& r) { return r.id == id; });
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string& maker = Maker();
        const auto given = shared.lastIds.find(maker);
        int last = given != shared.lastIds.end() ? given->second : 0;
        for (const Record& record : own)
            if (record.device == maker) last = std::max(last, record.id);
        for (int id = last + 1; id <= kLargestId; ++id)
            if (!taken(id)) return id;
        NewMaker();
    }
    return kLargestId;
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
    std::vector<std::string> texts;
    texts.reserve(own.size() + shared.carried.size());
    for (const Record& record : own) {
        int& last = shared.lastIds[record.device];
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
// refuses is dropped with the warning `dropped` gives for its id), the others' in `shared`. Of two
// records of this device with one id (made in two lines of its saves), the second takes a new id
// of this device's maker.
template <class Record, class Readable>
void Load(const std::string& key, std::vector<Record>& own, Shared& shared, const Readable& readable,
          const std::function<std::string(int id)>& dropped) {
    own.clear();
    shared = {};
    const auto found = GlobalDataManager::DataMap().find(key);
    Stored stored = found != GlobalDataManager::DataMap().end() ? Read(found->second, key) : Stored{};
    shared.lastIds = std::move(stored.lastIds);
    const bool first = std::none_of(shared.lastIds.begin(), shared.lastIds.end(), [](const auto& e) { return Mine(e.first); });
    const bool claim = first && LoadSaveManager::LoadedFromFile();
    bool changed = false;
    bool carriesOlder = false;
    for (Element& element : stored.records) {
        if (!Mine(element.device) && !(claim && element.device.empty())) {
            carriesOlder |= element.device.empty();
            shared.carried.push_back(std::move(element.text));
            continue;
        }
        Record record;
        if (!engine::Json::Read(element.text, record) || !readable(record)) {
            engine::Log::Warning(dropped(element.id));
            continue;
        }
        if (record.device.empty()) {
            int& legacy = shared.lastIds[std::string()];
            legacy = std::max(legacy, record.id);
            record.device = Maker();
            changed = true;
        }
        if (Find(own, record.id)) {
            // The record leaves its maker and id behind as finished here, under a new id.
            int& known = shared.lastIds[record.device];
            known = std::max(known, record.id);
            const int was = record.id;
            record.id = NextId(own, shared);
            record.device = Maker();
            engine::Log::Info("Owed record " + std::to_string(was) + " under " + key +
                              ", made in an earlier line of this device's saves, goes on as record " +
                              std::to_string(record.id));
            changed = true;
        }
        own.push_back(std::move(record));
    }
    // A last id of 0 says nothing of a finish; it stays only where it marks the key as read here, so
    // that no later load claims a record without a maker that came from elsewhere.
    std::erase_if(shared.lastIds, [](const auto& e) { return e.second == 0; });
    if (carriesOlder) shared.lastIds.try_emplace(Maker(), 0);
    if (changed || (first && carriesOlder)) Store(key, own, shared);
}

}  // namespace OwedRecords

}  // namespace zorvik
