/*
 * Holds the non-template half of the store: one process-wide map that every operation reaches
 * through Map(), with no lock around it. Dates are written in one form, through JsonDateTime, but
 * read in two, because stored texts may still hold a date as six plain integers. The date readers
 * try that older form first and fall back to the current one. Text that fits neither is logged and
 * gives the default or an empty list.
 */
#include "core/save/GlobalDataManager.h"

#include "engine/core/Statics.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"

namespace zorvik {

namespace {
// Built on the first call, so a static initialiser in another source file can already use the
// store.
std::map<std::string, std::string>& Map() {
    static std::map<std::string, std::string> map;
    return map;
}

const engine::Statics::Registration reset{"GlobalDataManager", [] { GlobalDataManager::Reset(); }};

// Year, month, day, hour, minute, second from position `at`; false for an impossible date.
bool LegacyDate(const std::vector<int32_t>& list, size_t at, engine::DateTime& out) {
    // Reads six elements from `at` without a bounds check; callers make sure they exist.
    return engine::DateTime::TryCreate(list[at], list[at + 1], list[at + 2], list[at + 3], list[at + 4], list[at + 5],
                                       out);
}
}  // namespace

bool GlobalDataManager::ContainsKey(const std::string& key) { return Map().contains(key); }

void GlobalDataManager::SetString(const std::string& key, std::string value) { Map()[key] = std::move(value); }

std::string GlobalDataManager::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

void GlobalDataManager::ClearAllGlobalData() { Map().clear(); }

// This is the live map, not a copy, so changes made through the reference take effect at once.
std::map<std::string, std::string>& GlobalDataManager::DataMap() { return Map(); }

void GlobalDataManager::SetData(std::map<std::string, std::string> newData) { Map() = std::move(newData); }

void GlobalDataManager::SetDateTime(const std::string& key, const engine::DateTime& dateTime) {
    // Goes through JsonDateTime and SetString because Set() refuses dates and would store nothing.
    SetString(key, engine::Json::Write(JsonWrapper<JsonDateTime>{JsonDateTime(dateTime)}));
}

engine::DateTime GlobalDataManager::GetDateTime(const std::string& key, const engine::DateTime& defaultTime) {
    const std::string* text = Find(key);
    return text ? GetDateTimeFromValue(*text, defaultTime) : defaultTime;
}

engine::DateTime GlobalDataManager::GetDateTimeFromValue(std::string_view value, const engine::DateTime& defaultTime) {
    ListContainer<int32_t> legacy;
    // Exactly six numbers mark the older form. Once that matches, an impossible date such as 2019,
    // 2, 30, 0, 0, 0 gives the default and the current form is not tried.
    if (engine::Json::Read(value, legacy) && legacy.list.size() == 6) {
        engine::DateTime date;
        if (LegacyDate(legacy.list, 0, date)) return date;
        Unreadable({}, value);
        return defaultTime;
    }
    JsonWrapper<JsonDateTime> wrapper;
    if (engine::Json::Read(value, wrapper)) return wrapper.content.ToDateTime();
    Unreadable({}, value);
    return defaultTime;
}

std::vector<JsonDateTime> GlobalDataManager::ConvertToJsonDateTimeList(const std::vector<engine::DateTime>& dates) {
    std::vector<JsonDateTime> list;
    list.reserve(dates.size());
    for (const engine::DateTime& date : dates) list.emplace_back(date);
    return list;
}

void GlobalDataManager::SetDateTimeList(const std::string& key, const std::vector<engine::DateTime>& dates) {
    const std::vector<JsonDateTime> list = ConvertToJsonDateTimeList(dates);
    // Removing the key loses nothing, since GetDateTimeList returns an empty list for an absent
    // key too.
    if (list.empty()) {
        Remove(key);
        return;
    }
    SetString(key, JsonList(list));
}

std::vector<engine::DateTime> GlobalDataManager::GetDateTimeList(const std::string& key) {
    const std::string* text = Find(key);
    if (text == nullptr) return {};
    if (auto legacy = GetDateTimeListFromJsonLegacy(*text)) return std::move(*legacy);
    return GetDateTimeListFromJson(*text);
}

std::vector<engine::DateTime> GlobalDataManager::GetDateTimeListFromJson(std::string_view json) {
    ListContainer<JsonDateTime> container;
    if (!engine::Json::Read(json, container)) {
        Unreadable({}, json);
        return {};
    }
    std::vector<engine::DateTime> dates;
    dates.reserve(container.list.size());
    for (const JsonDateTime& date : container.list) dates.push_back(date.ToDateTime());
    return dates;
}

std::optional<std::vector<engine::DateTime>> GlobalDataManager::GetDateTimeListFromJsonLegacy(std::string_view json) {
    ListContainer<int32_t> container;
    if (!engine::Json::Read(json, container)) return std::nullopt;
    const std::vector<int32_t>& list = container.list;
    // No result, as opposed to an empty list, tells GetDateTimeList to try the current form.
    if (list.size() < 6 || list[0] == 0) return std::nullopt;
    std::vector<engine::DateTime> dates;
    // Takes whole groups of six: 13 numbers give starts 0 and 6, and the last number is ignored.
    // An impossible date is logged and skipped, so the result can be shorter than the stored list.
    for (size_t at = 0; at + 5 < list.size(); at += 6) {
        engine::DateTime date;
        if (LegacyDate(list, at, date))
            dates.push_back(date);
        else
            Unreadable({}, json);
    }
    return dates;
}

void GlobalDataManager::Reset() { Map().clear(); }

// Null means absent, which keeps a stored empty text distinct from no entry. The pointer leads
// into the map and dies when the key is removed or the map is cleared or replaced.
const std::string* GlobalDataManager::Find(const std::string& key) {
    const auto& map = Map();
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

void GlobalDataManager::Remove(const std::string& key) { Map().erase(key); }

void GlobalDataManager::Misuse(std::string_view message) { engine::Log::Error(message); }

void GlobalDataManager::Unreadable(std::string_view key, std::string_view text) {
    constexpr size_t shown = 120;
    std::string message = "GlobalDataManager: unreadable value";
    if (!key.empty()) message += " for key " + std::string(key);
    message += ": " + engine::Format::TruncateUtf8(text, shown);
    // Marks a cut text only: 120 bytes pass unmarked, 121 get the dots.
    if (text.size() > shown) message += "...";
    engine::Log::Warning(message);
}

}  // namespace zorvik
