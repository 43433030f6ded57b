#pragma once

#include <map>
#include <string>

#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"

namespace zorvik {

// The remote-settings values the service delivered, under their effective keys; travels in the save.
// Typed values are kept as {"content":…}, SetString keeps a text unwrapped.
class RemoteSettingsCache {
public:
    template <class T>
    static void Set(const std::string& key, const T& value) {
        DataMap()[key] = engine::Json::Write(engine::JsonWrapper<T>{value});
    }
    static void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }

    template <class T>
    static T Get(const std::string& key, const T& defaultValue) {
        const auto& map = DataMap();
        const auto it = map.find(key);
        if (it == map.end()) return defaultValue;
        engine::JsonWrapper<T> wrapper;
        return engine::Json::Read(it->second, wrapper) ? wrapper.content : defaultValue;
    }
    static int GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
    static bool GetBool(const std::string& key, bool defaultValue) { return Get(key, defaultValue); }

    static void SetString(const std::string& key, std::string value);
    // The stored text; an absent key logs an error and gives the empty text.
    static std::string GetString(const std::string& key);
    static bool HasKey(const std::string& key);
    static void ClearCache();
    static std::map<std::string, std::string>& DataMap();
    static void SetData(std::map<std::string, std::string> newData);

    static void Reset();
};

}  // namespace zorvik
