/*
 * Answers typed reads from the remote-settings service and copies what it delivers into
 * RemoteSettingsCache. A read first picks the effective key, then asks the service, then caches
 * the value under that same key. Each access goes through Service(), which also hooks up the
 * update listener, so updates are heard only after a first read or key check.
 */
#include "core/save/RemoteSettingsHelper.h"

#include "core/save/RemoteSettingsCache.h"
#include "engine/core/Statics.h"
#include "engine/services/RemoteSettingsService.h"
#include "engine/services/Services.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

engine::Event<> RemoteSettingsHelper::Updated;

namespace {
// The service the update listener is attached to; a replaced service gets the listener again.
engine::RemoteSettingsService* attached = nullptr;

// The helper attaches itself to the service's update notification when it is first used.
engine::RemoteSettingsService& Service() {
    engine::RemoteSettingsService& service = engine::Services::RemoteSettings();
    if (attached != &service) {
        // Recorded before the listener is added, so a read made during that call does not attach a
        // second one.
        attached = &service;
        service.AddUpdatedListener([] { RemoteSettingsHelper::OnRemoteSettingsUpdated(); });
    }
    return service;
}

bool ServiceHas(const std::string& key) { return Service().HasKey(key); }

const engine::Statics::Registration reset{"RemoteSettingsHelper", [] { RemoteSettingsHelper::Reset(); }};
}  // namespace

std::string RemoteSettingsHelper::TestGroup() { return AnalyticsManager::GetTestGroup(); }

std::string RemoteSettingsHelper::EffectiveKey(const std::string& key) {
    // For key "speed" and group "B" the service is asked for "speed_TestGroupB"; if it lacks that,
    // the plain "speed" is used. Without a group the suffix is not tried.
    const std::string group = TestGroup();
    if (group.empty()) return key;
    std::string grouped = key + testGroupPrefix + group;
    return ServiceHas(grouped) ? grouped : key;
}

int RemoteSettingsHelper::GetInt(const std::string& key, int defaultValue) {
    return GetAndCacheInt(EffectiveKey(key), defaultValue);
}

float RemoteSettingsHelper::GetFloat(const std::string& key, float defaultValue) {
    return GetAndCacheFloat(EffectiveKey(key), defaultValue);
}

bool RemoteSettingsHelper::GetBool(const std::string& key, bool defaultValue) {
    return GetAndCacheBool(EffectiveKey(key), defaultValue);
}

std::string RemoteSettingsHelper::GetString(const std::string& key, const std::string& defaultValue) {
    return GetAndCacheString(EffectiveKey(key), defaultValue);
}

int RemoteSettingsHelper::GetAndCacheInt(const std::string& key, int defaultValue) {
    // The default is returned uncached, so the cache holds delivered values and not defaults coded
    // by callers. The typed variants below follow the same steps.
    if (!ServiceHas(key)) return defaultValue;
    const int value = Service().GetInt(key, defaultValue);
    RemoteSettingsCache::Set(key, value);
    return value;
}

float RemoteSettingsHelper::GetAndCacheFloat(const std::string& key, float defaultValue) {
    if (!ServiceHas(key)) return defaultValue;
    const float value = Service().GetFloat(key, defaultValue);
    RemoteSettingsCache::Set(key, value);
    return value;
}

bool RemoteSettingsHelper::GetAndCacheBool(const std::string& key, bool defaultValue) {
    if (!ServiceHas(key)) return defaultValue;
    const bool value = Service().GetBool(key, defaultValue);
    RemoteSettingsCache::Set(key, value);
    return value;
}

std::string RemoteSettingsHelper::GetAndCacheString(const std::string& key, const std::string& defaultValue) {
    if (!ServiceHas(key)) return defaultValue;
    std::string value = Service().GetString(key, defaultValue);
    // The value is a std::string, so this stores it wrapped as {"content":…}. Read it back with
    // RemoteSettingsCache::Get, as GetString would return the wrapper too.
    RemoteSettingsCache::Set(key, value);
    return value;
}

bool RemoteSettingsHelper::HasKey(const std::string& key) {
    const std::string group = TestGroup();
    // Without a test group, a key that is only in the cache still counts as present.
    if (group.empty() || group == "None") return ServiceHas(key) || RemoteSettingsCache::HasKey(key);
    return ServiceHas(key + testGroupPrefix + group);
}

void RemoteSettingsHelper::OnRemoteSettingsUpdated() {
    // Clearing after the event would throw away the values that the handlers had just read and
    // cached again.
    RemoteSettingsCache::ClearCache();
    Updated.Raise();
}

void RemoteSettingsHelper::Reset() {
    // The services are reset with the other statics; the listener went with the old service.
    attached = nullptr;
    Updated.Clear();
}

}  // namespace zorvik
