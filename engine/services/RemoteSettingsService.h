#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Settings the game reads from outside. Typed reads fall back to the caller's default when the key is
// missing or of another kind (int and float read each other). Updates are announced at a frame's
// delivery point.
class RemoteSettingsService {
public:
    virtual ~RemoteSettingsService() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual std::vector<std::string> Keys() const = 0;

    // Listeners present when an update is raised are called; one removed during the raise is skipped.
    virtual int AddUpdatedListener(std::function<void()> listener) = 0;
    virtual void RemoveUpdatedListener(int id) = 0;
    virtual void FetchNow() = 0;
};

}  // namespace engine
