/*
 * Maps each tag to one object, searching the scene only when the map has no live entry. GetObject
 * fills entries on demand, SetCachedObject overwrites them directly, and AquireCachedObjects
 * repairs dead ones in bulk. All share one static map, which the reset empties together with the
 * flags.
 */
#include "core/runtime/CachedUniqueTagObjectMap.h"

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace zorvik {

bool CachedUniqueTagObjectMap::preCached = false;
bool CachedUniqueTagObjectMap::debug = false;

std::unordered_map<std::string, engine::Ref<engine::GameObject>>& CachedUniqueTagObjectMap::cachedObjects() {
    static std::unordered_map<std::string, engine::Ref<engine::GameObject>> map = [] {
        std::unordered_map<std::string, engine::Ref<engine::GameObject>> m;
        m.reserve(50);
        return m;
    }();
    return map;
}

namespace {
const engine::Statics::Registration reset{"CachedUniqueTagObjectMap", [] {
    CachedUniqueTagObjectMap::cachedObjects().clear();
    CachedUniqueTagObjectMap::preCached = false;
    CachedUniqueTagObjectMap::debug = false;
}};
}  // namespace

engine::GameObject* CachedUniqueTagObjectMap::GetObject(std::string_view tag) {
    if (tag.empty()) return nullptr;
    auto& map = cachedObjects();
    const std::string key(tag);
    const auto it = map.find(key);
    // The entry alone is not enough: its reference is false once the object is gone or when the
    // last search found nothing, and then the search is repeated.
    if (it != map.end() && it->second) return it->second.Get();
    engine::GameObject* found = engine::GameObject::FindWithTag(tag);
    map[key] = found;
    return found;
}

void CachedUniqueTagObjectMap::SetCachedObject(std::string_view tag, engine::GameObject* object) {
    if (tag.empty()) return;
    engine::Ref<engine::GameObject>& slot = cachedObjects()[std::string(tag)];
    // In debug mode, replacing one live object by another is reported, since it means two objects
    // share a tag meant to be unique. Setting the same object again is silent.
    if (debug && slot && slot.Get() != object)
        engine::Log::Warning("CachedUniqueTagObjectMap.SetCachedObject() : Cached object overridden. tag: " +
                             std::string(tag));
    slot = object;
}

void CachedUniqueTagObjectMap::AquireCachedObjects(const std::vector<std::string>& preCacheTags) {
    // Runs on every call, before the once-only part. It assigns to existing entries and inserts
    // none, so the iteration stays valid.
    for (auto& [tag, object] : cachedObjects())
        if (!object) object = engine::GameObject::FindWithTag(tag);
    if (preCached) return;
    preCached = true;
    for (const std::string& tag : preCacheTags) {
        if (tag.empty()) continue;
        engine::Ref<engine::GameObject>& slot = cachedObjects()[tag];
        // A live entry, such as one set by a CachedTag, is kept and saves the search.
        if (!slot) slot = engine::GameObject::FindWithTag(tag);
    }
}

}  // namespace zorvik
