/*
 * Stands in for the remote settings service: tests fill the values map directly, reads go through
 * one typed lookup, and FireUpdate runs the registered listeners. Changing the map notifies nobody
 * by itself, so a test calls FireUpdate once its values are in place.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include <functional>
#include <vector>

#include "engine/services/RemoteSettingsService.h"

namespace testing_support {

// Remote settings held in memory; a value of another kind reads as the default.
class FakeRemoteSettings : public engine::RemoteSettingsService {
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
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : values) keys.push_back(entry.first);
        return keys;
    }
    int AddUpdatedListener(std::function<void()> listener) override {
        listeners.push_back(std::move(listener));
        // The id is the listener's position counted from 1, so 0 is never handed out.
        return static_cast<int>(listeners.size());
    }
    void RemoveUpdatedListener(int id) override {
        // Empties the slot instead of erasing it, because erasing would shift later listeners and
        // make their ids point at the wrong ones. Unknown ids are ignored.
        if (id > 0 && id <= static_cast<int>(listeners.size())) listeners[static_cast<size_t>(id - 1)] = nullptr;
    }
    void FetchNow() override {}
    // Announces new values the way the service does.
    void FireUpdate() {
        // A listener must not add another one while this loop runs, since growing the vector
        // invalidates the iteration.
        for (const auto& listener : listeners)
            if (listener) listener();
    }

private:
    std::vector<std::function<void()>> listeners;

    template <class T>
    T Read(const std::string& key, const T& defaultValue) const {
        const auto it = values.find(key);
        // The stored kind must match exactly, with no conversion: an int 1 read through GetFloat
        // gives the default, although HasKey reports the key as present.
        if (it == values.end() || !std::holds_alternative<T>(it->second)) return defaultValue;
        return std::get<T>(it->second);
    }
};

}  // namespace testing_support
