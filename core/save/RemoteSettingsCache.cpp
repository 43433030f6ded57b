/*
 * Keeps one map from key to stored text, shared by the typed templates in the header and the text
 * calls here.
 */
#include "core/save/RemoteSettingsCache.h"

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace zorvik {

namespace {
const engine::Statics::Registration reset{"RemoteSettingsCache", [] { RemoteSettingsCache::Reset(); }};
}  // namespace

std::map<std::string, std::string>& RemoteSettingsCache::DataMap() {
    // Built on first use, so the map exists even for a caller that runs during static
    // initialisation.
    static std::map<std::string, std::string> map;
    return map;
}

void RemoteSettingsCache::SetString(const std::string& key, std::string value) { DataMap()[key] = std::move(value); }

// Gives the text exactly as stored, so a value written by Set comes back still inside its JSON
// wrapper.
std::string RemoteSettingsCache::GetString(const std::string& key) {
    const auto& map = DataMap();
    const auto it = map.find(key);
    if (it != map.end()) return it->second;
    engine::Log::Error("No data for key: " + key);
    return {};
}

bool RemoteSettingsCache::HasKey(const std::string& key) { return DataMap().contains(key); }

void RemoteSettingsCache::ClearCache() { DataMap().clear(); }

void RemoteSettingsCache::SetData(std::map<std::string, std::string> newData) { DataMap() = std::move(newData); }

void RemoteSettingsCache::Reset() { DataMap().clear(); }

}  // namespace zorvik
