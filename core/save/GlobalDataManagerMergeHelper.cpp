/*
 * Supplies the date rules and record access behind the merge templates. Each date merge hands
 * Merge a chooser, which runs only when both records hold the key, parses both texts, and writes
 * the winner back as JSON.
 */
#include "core/save/GlobalDataManagerMergeHelper.h"

#include <algorithm>

#include "core/save/JsonDateTime.h"
#include "core/time/UnbiasedTime.h"
#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"

namespace zorvik {

namespace {
// Rewrites the winner in the current form, even if it was read from the older six-integer one.
std::string DateJson(const engine::DateTime& date) {
    return engine::Json::Write(engine::JsonWrapper<JsonDateTime>{JsonDateTime(date)});
}

}  // namespace

// Keys and values are parallel lists. The first match counts, and a key with no value at its index
// is treated as absent.
const std::string* GlobalDataManagerMergeHelper::Find(const GlobalDataManagerSaveData& data, const std::string& key) {
    const auto it = std::find(data.keys.begin(), data.keys.end(), key);
    const size_t at = static_cast<size_t>(it - data.keys.begin());
    return it != data.keys.end() && at < data.values.size() ? &data.values[at] : nullptr;
}

void GlobalDataManagerMergeHelper::Write(GlobalDataManagerSaveData& data, const std::string& key, const std::string& value) {
    data.SetValueForKey(key, value);
    std::erase(data.removedKeys, key);
}

bool GlobalDataManagerMergeHelper::MergeLastestDate(const GlobalDataManagerSaveData& primaryData,
                                                    GlobalDataManagerSaveData& mergeData, const std::string& key) {
    return Merge(primaryData, mergeData, key, [](const std::string& primary, const std::string& merge, std::string& out) {
        const engine::DateTime p = GlobalDataManager::GetDateTimeFromValue(primary, engine::DateTime());
        const engine::DateTime m = GlobalDataManager::GetDateTimeFromValue(merge, engine::DateTime());
        const bool primaryWins = p >= m;
        out = DateJson(primaryWins ? p : m);
        return primaryWins;
    });
}

bool GlobalDataManagerMergeHelper::MergeEarliestDate(const GlobalDataManagerSaveData& primaryData,
                                                     GlobalDataManagerSaveData& mergeData, const std::string& key) {
    return Merge(primaryData, mergeData, key, [](const std::string& primary, const std::string& merge, std::string& out) {
        // Taken once for both sides: an unreadable date counts as now and so loses to any past
        // date, and two unreadable ones tie, which the primary wins.
        const engine::DateTime now = UnbiasedTime::UtcNow();
        const engine::DateTime p = GlobalDataManager::GetDateTimeFromValue(primary, now);
        const engine::DateTime m = GlobalDataManager::GetDateTimeFromValue(merge, now);
        const bool primaryWins = p <= m;
        out = DateJson(primaryWins ? p : m);
        return primaryWins;
    });
}

}  // namespace zorvik
