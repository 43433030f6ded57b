/*
 * Reads the stored text of a key into records and last ids, and joins the cloud's copy with the
 * local one. Read filters each side, Merge decides which records survive, Write builds the text
 * again, and OnCustomMerge places the result in the patch of a cloud merge. The current maker and
 * the condition that holds offers back share one state, which a reset empties; the maker is also
 * in the preferences, where Maker finds it again.
 */
#include "core/save/OwedRecords.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>

#include "core/save/PlayerPrefsKeys.h"
#include "core/save/PrivateSaveData.h"
#include "engine/core/Statics.h"
#include "engine/io/Device.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Preferences.h"

namespace zorvik::OwedRecords {

namespace {

// `maker` caches the preference and is empty until first asked for; an empty `holdOffers` holds
// nothing back.
struct State {
    std::string maker;
    std::function<bool()> holdOffers;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"OwedRecords", [] { S() = State{}; }};

// A maker of one of this device's lines of saves, not the plain id of earlier builds.
bool IsLineOfThisDevice(const std::string& maker) {
    const std::string& device = ThisDevice();
    // The tag must not be empty: for device "ab", "ab/1f" passes, while "ab", "ab/" and "abc/1f"
    // do not.
    return maker.size() > device.size() + 1 && maker.compare(0, device.size(), device) == 0 && maker[device.size()] == '/';
}

// A whole number in [low, kLargestId], written as an integer or as a float without a fraction.
bool WholeInRange(const engine::JsonValue& value, const int low, int& out) {
    if (!value.IsNumber()) return false;
    const double number = value.IsInteger() ? static_cast<double>(value.AsInt64()) : value.AsDouble();
    // NaN fails the first test and an infinity the range, so the cast below only sees values an
    // int can hold: 7.0 gives 7, 7.5 is refused.
    if (number != std::floor(number) || number < low || number > kLargestId) return false;
    out = static_cast<int>(number);
    return true;
}

// The record's maker and id; false when it names none it can be known by.
bool Identify(const engine::JsonValue& value, Element& element) {
    if (!value.IsObject()) return false;
    const engine::JsonValue& device = value["device"];
    if (device.IsString()) element.device = device.AsString();
    else if (!device.IsNull()) return false;
    if (!WholeInRange(value["id"], 1, element.id)) return false;
    // A revision that does not read leaves the record for its maker to refuse; a merge takes it as 0.
    if (!WholeInRange(value["revision"], 0, element.revision)) element.revision = 0;
    return true;
}

const Element* FindIn(const Stored& stored, const Element& like) {
    for (const Element& element : stored.records)
        if (element.id == like.id && element.device == like.device) return &element;
    return nullptr;
}

// The copy's maker has given the id, and the copy does not hold the record: it was finished there.
bool FinishedIn(const Stored& copy, const Element& element) {
    // With a last id of 5 for its maker, a missing record 4 counts as finished and a missing
    // record 6 as not yet known to the copy. A maker without a last id proves nothing, so its
    // records stay.
    const auto last = copy.lastIds.find(element.device);
    return last != copy.lastIds.end() && last->second >= element.id && !FindIn(copy, element);
}

}  // namespace

const std::string& ThisDevice() { return engine::Device::UniqueIdentifier(); }

bool Mine(const std::string& device) { return device == ThisDevice() || IsLineOfThisDevice(device); }

const std::string& Maker() {
    State& s = S();
    if (IsLineOfThisDevice(s.maker)) return s.maker;
    // A stored maker of another device id, or a plain id without a tag, fails the same test and
    // gives way to a new line.
    s.maker = engine::Preferences::GetString(PlayerPrefsKeys::OWED_RECORDS_MAKER);
    if (!IsLineOfThisDevice(s.maker)) NewMaker();
    return s.maker;
}

void NewMaker() {
    // Random rather than from the clock: a pinned clock comes back to the same moment.
    std::random_device random;
    static constexpr char digits[] = "0123456789abcdef";
    std::string tag;
    for (int i = 0; i < 8; ++i) tag += digits[random() % 16];
    S().maker = ThisDevice() + "/" + tag;
    engine::Preferences::SetString(PlayerPrefsKeys::OWED_RECORDS_MAKER, S().maker);
}

void HoldOffersWhile(std::function<bool()> holds) { S().holdOffers = std::move(holds); }

bool OffersHeld() { return S().holdOffers && S().holdOffers(); }

Stored Read(const std::string_view text, const std::string& key) {
    Stored stored;
    engine::JsonValue root;
    std::string error;
    const bool parsed = engine::JsonValue::Parse(text, root, &error);
    // An absent or null list is an empty one, so "{}" reads without a warning; a list of another
    // type drops the whole value.
    const engine::JsonValue* list = parsed && root.IsObject() ? root.Find("list") : nullptr;
    if (!parsed || !root.IsObject() || (list && !list->IsNull() && !list->IsArray())) {
        engine::Log::Warning("Owed records under " + key + " do not read (" + (error.empty() ? "not a list" : error) +
                             "); they are dropped");
        return stored;
    }
    if (const engine::JsonValue* ids = root.Find("lastIds"); ids && ids->IsObject()) {
        for (size_t i = 0; i < ids->Size(); ++i) {
            int last = 0;
            // Zero is accepted here although record ids start at 1: Load stores it as a mark that
            // the key was read.
            if (WholeInRange(ids->At(i), 0, last)) stored.lastIds[ids->KeyAt(i)] = last;
            else engine::Log::Warning("Owed records under " + key + ": the last id of device \"" + ids->KeyAt(i) +
                                      "\" does not read; it is dropped");
        }
    } else if (ids && !ids->IsNull()) {
        engine::Log::Warning("Owed records under " + key + ": the last ids do not read; they are dropped");
    }
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const engine::JsonValue& value = list->At(i);
        Element element;
        if (!Identify(value, element)) {
            engine::Log::Warning("An owed record under " + key + " names no device and id it can be known by; it is dropped");
            continue;
        }
        if (FindIn(stored, element)) {
            engine::Log::Warning("Owed record " + std::to_string(element.id) + " under " + key +
                                 " is there twice; the second is dropped");
            continue;
        }
        // The whole value is kept as JSON, so fields unknown to this code survive a pass through
        // this device.
        element.text = value.ToJson();
        stored.records.push_back(std::move(element));
    }
    return stored;
}

// The records are pasted in as they are, so each must already be valid JSON.
std::string Write(const std::vector<std::string>& records, const std::map<std::string, int>& lastIds) {
    std::string out = "{\"list\":[";
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) out += ',';
        out += records[i];
    }
    out += "],\"lastIds\":";
    out += engine::Json::Write(lastIds);
    out += '}';
    return out;
}

std::string Merge(const std::string_view cloud, const std::string_view local, const std::string& key) {
    const Stored fromCloud = Read(cloud, key);
    const Stored here = Read(local, key);
    std::map<std::string, int> lastIds = fromCloud.lastIds;
    // The larger id wins: 4 in the cloud and 7 here give 7. A maker the cloud lacks starts at 0
    // through operator[].
    for (const auto& [device, last] : here.lastIds) lastIds[device] = std::max(lastIds[device], last);
    // Ids start at 1, so a last id of 0 can show no record as finished.
    std::erase_if(lastIds, [](const auto& e) { return e.second == 0; });
    std::vector<const Element*> kept;
    for (const Element& element : fromCloud.records) {
        // Revision decides first: 3 beats 2 whatever the texts hold. The pointers collected in
        // `kept` stay valid because both copies live, unchanged, until the function returns.
        if (const Element* other = FindIn(here, element)) {
            // Two copies of one revision are alike; should they differ, either order keeps the same.
            const bool later = std::tie(other->revision, other->text) > std::tie(element.revision, element.text);
            kept.push_back(later ? other : &element);
        } else if (!FinishedIn(here, element)) {
            kept.push_back(&element);
        }
    }
    // The same test in the other direction, for records the cloud lacks; those held by both were
    // settled above.
    for (const Element& element : here.records)
        if (!FindIn(fromCloud, element) && !FinishedIn(fromCloud, element)) kept.push_back(&element);
    // Maker and id are unique among the kept records, so this order is total and both devices
    // write the same list.
    std::sort(kept.begin(), kept.end(),
              [](const Element* a, const Element* b) { return std::tie(a->device, a->id) < std::tie(b->device, b->id); });
    std::vector<std::string> records;
    records.reserve(kept.size());
    for (const Element* element : kept) records.push_back(element->text);
    return Write(records, lastIds);
}

void OnCustomMerge(const std::string& key, const PrivateSaveData& cloud, PrivateSaveData& patch) {
    const auto live = GlobalDataManager::DataMap().find(key);
    // Returning here leaves the patch untouched, so a removal it carries still stands.
    if (live == GlobalDataManager::DataMap().end()) return;
    const std::vector<std::string>& keys = cloud.globalData.keys;
    const auto at = std::find(keys.begin(), keys.end(), key);
    // The bounds check covers a cloud record with fewer values than keys; the key then counts as
    // absent and the live value is merged with an empty one.
    const bool inCloud = at != keys.end() && static_cast<size_t>(at - keys.begin()) < cloud.globalData.values.size();
    const std::string merged =
        Merge(inCloud ? std::string_view(cloud.globalData.values[static_cast<size_t>(at - keys.begin())]) : "{}",
              live->second, key);
    // The patch takes the full merged text, built from the live value rather than from the patch's
    // own entry, and the key must not stay listed as removed beside it.
    patch.globalData.SetValueForKey(key, merged);
    std::erase(patch.globalData.removedKeys, key);
}

}  // namespace zorvik::OwedRecords
