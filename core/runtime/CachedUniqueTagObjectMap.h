#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The one object carrying each unique tag, cached after the first look-up. A cached object that is
// gone (or a cached miss) is looked up again on the next request.
class CachedUniqueTagObjectMap {
public:
    static engine::GameObject* GetObject(std::string_view tag);
    static void SetCachedObject(std::string_view tag, engine::GameObject* object);
    // Renews cached entries whose object is gone, and once per run looks up the given tags.
    static void AquireCachedObjects(const std::vector<std::string>& preCacheTags);

    static std::unordered_map<std::string, engine::Ref<engine::GameObject>>& cachedObjects();
    static bool preCached;
    static bool debug;
};

}  // namespace zorvik
