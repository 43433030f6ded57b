#pragma once

#include <string>

#include "engine/events/Event.h"

namespace zorvik {


// The one way the game reads remote settings: typed reads with a default coded by the caller, the
// player's test group tried first as a key suffix, and every delivered value cached in the save.
class RemoteSettingsHelper {
public:
    static constexpr const char* testGroupPrefix = "_TestGroup";

    static std::string TestGroup();

    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    // Read from the service and cache under an already chosen key; the default when the service lacks it.
    static int GetAndCacheInt(const std::string& key, int defaultValue);
    static float GetAndCacheFloat(const std::string& key, float defaultValue);
    static bool GetAndCacheBool(const std::string& key, bool defaultValue);
    static std::string GetAndCacheString(const std::string& key, const std::string& defaultValue);

    static bool HasKey(const std::string& key);
    // Empties the cache, then raises Updated so that owners re-read (and refill it).
    static void OnRemoteSettingsUpdated();

    static engine::Event<> Updated;

    static void Reset();

private:
    static std::string EffectiveKey(const std::string& key);
};

}  // namespace zorvik
