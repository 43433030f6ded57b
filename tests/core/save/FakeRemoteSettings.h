#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/save/RemoteSettingsSource.h"

namespace testing_support {

// Remote settings held in memory; a value of another kind reads as the default.
class FakeRemoteSettings : public zorvik::RemoteSettingsSource {
public:
    using Value = std::variant<int, float, bool, std::string>;
    std::map<std::string, Value> values;

    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int GetInt(const std::string& key, int defaultValue) const override { return Read(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue) const override { return Read(key, defaultValue); }
    bool GetBool(const std::string& key, bool defaultValue) const override { return Read(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return Read(key, defaultValue);
    }

private:
    template <class T>
    T Read(const std::string& key, const T& defaultValue) const {
        const auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<T>(it->second)) return defaultValue;
        return std::get<T>(it->second);
    }
};

}  // namespace testing_support
