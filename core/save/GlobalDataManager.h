#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/JsonDateTime.h"
#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"
#include "engine/time/DateTime.h"

namespace zorvik {

using engine::JsonWrapper;
using engine::ListContainer;

// The string-keyed store in which most subsystems keep small saved values. Every value is a text:
// plain texts unwrapped, typed values as {"content":…}, lists as {"list":[…]}, dates as tick counts.
// The store does not know the kind of a value; readers use the operation that matches the writer.
// A typed operation used with a date or text type logs which one to use and returns a neutral value.
class GlobalDataManager {
public:
    static bool ContainsKey(const std::string& key);
    static void SetString(const std::string& key, std::string value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void ClearAllGlobalData();
    static std::map<std::string, std::string>& DataMap();
    static void SetData(std::map<std::string, std::string> newData);

    template <class T>
    static std::string ToJson(const T& value) {
        if constexpr (IsDate<T>) {
            Misuse("Use JsonDateTime!");
            return {};
        } else if constexpr (IsText<T>) {
            Misuse("Use SetString!");
            return std::string(value);
        } else {
            return engine::Json::Write(JsonWrapper<T>{value});
        }
    }

    template <class T>
    static T FromJson(std::string_view json) {
        if constexpr (IsDate<T>) {
            Misuse("Use JsonDateTime!");
            JsonWrapper<JsonDateTime> wrapper;
            ReadValue(json, wrapper);
            if constexpr (std::is_same_v<T, JsonDateTime>)
                return wrapper.content;
            else
                return wrapper.content.ToDateTime();
        } else if constexpr (IsText<T>) {
            Misuse("Use GetString!");
            JsonWrapper<std::string> wrapper;
            ReadValue(json, wrapper);
            return wrapper.content;
        } else {
            JsonWrapper<T> wrapper;
            ReadValue(json, wrapper);
            return wrapper.content;
        }
    }

    template <class T>
    static void Set(const std::string& key, const T& value) {
        if constexpr (IsDate<T>) {
            Misuse("Use SetDateTime!");
        } else if constexpr (IsText<T>) {
            Misuse("Use SetString!");
        } else {
            SetString(key, ToJson(value));
        }
    }

    // The stored value, the zero value when the text parses but holds no content, otherwise the default.
    template <class T>
    static T Get(const std::string& key, const T& defaultValue = T{}) {
        if constexpr (IsDate<T>) {
            Misuse("Use GetDateTime!");
            return defaultValue;
        } else if constexpr (IsText<T>) {
            Misuse("Use GetString!");
            return defaultValue;
        } else {
            const std::string* text = Find(key);
            if (text == nullptr) return defaultValue;
            JsonWrapper<T> wrapper;
            return ReadValue(*text, wrapper, key) ? wrapper.content : defaultValue;
        }
    }

    static void SetDateTime(const std::string& key, const engine::DateTime& dateTime);
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& defaultTime = {});
    static engine::DateTime GetDateTimeFromValue(std::string_view value, const engine::DateTime& defaultTime = {});

    template <class T>
    static std::string JsonList(const std::vector<T>& list) {
        return engine::Json::Write(ListContainer<T>{list});
    }

    // An empty list is never stored: it removes the key.
    template <class T>
    static void SetList(const std::string& key, const std::vector<T>& list) {
        if constexpr (IsDate<T>) {
            Misuse("Use SetDateTimeList!");
        } else {
            if (list.empty()) {
                Remove(key);
                return;
            }
            SetString(key, JsonList(list));
        }
    }

    // A fresh list owned by the caller; empty when the key is absent or holds no list.
    template <class T>
    static std::vector<T> GetList(const std::string& key) {
        if constexpr (IsDate<T>) {
            Misuse("Use GetDateTimeList!");
            return {};
        } else {
            const std::string* text = Find(key);
            if (text == nullptr) return {};
            ListContainer<T> container;
            ReadValue(*text, container, key);
            return container.list;
        }
    }

    static std::vector<JsonDateTime> ConvertToJsonDateTimeList(const std::vector<engine::DateTime>& dates);
    static void SetDateTimeList(const std::string& key, const std::vector<engine::DateTime>& dates);
    static std::vector<engine::DateTime> GetDateTimeList(const std::string& key);
    static std::vector<engine::DateTime> GetDateTimeListFromJson(std::string_view json);
    // Six integers per date; no result for anything that is not that form.
    static std::optional<std::vector<engine::DateTime>> GetDateTimeListFromJsonLegacy(std::string_view json);

    static void Reset();

private:
    template <class T>
    static constexpr bool IsDate =
        std::is_same_v<std::decay_t<T>, engine::DateTime> || std::is_same_v<std::decay_t<T>, JsonDateTime>;
    template <class T>
    static constexpr bool IsText = std::is_same_v<std::decay_t<T>, std::string> ||
                                   std::is_same_v<std::decay_t<T>, std::string_view> ||
                                   std::is_same_v<std::decay_t<T>, const char*>;

    static const std::string* Find(const std::string& key);
    static void Remove(const std::string& key);
    static void Misuse(std::string_view message);

    // False, with a warning naming the key, for text that is not JSON of the expected shape.
    template <class R>
    static bool ReadValue(std::string_view text, R& record, std::string_view key = {}) {
        if (engine::Json::Read(text, record)) return true;
        Unreadable(key, text);
        return false;
    }
    static void Unreadable(std::string_view key, std::string_view text);
};

}  // namespace zorvik
