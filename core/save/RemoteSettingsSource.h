#pragma once

#include <string>

namespace zorvik {

// The remote-settings service as the game reads it: typed values by key. The running game plugs
// the platform's service in; until one is plugged in no key exists and every read gives its default.
class RemoteSettingsSource {
public:
    virtual ~RemoteSettingsSource() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace zorvik
