/*
 * Registers its object with CachedUniqueTagObjectMap in Awake, so that later GetObject calls for
 * the tag can skip the scene search; an object without a usable tag is logged and left out.
 */
#include "core/runtime/CachedTag.h"

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CachedTag> registration{"CachedTag"};
}

void CachedTag::Awake() {
    engine::GameObject* object = GetGameObject();
    const std::string& tag = object->GetTag();
    if (tag.empty() || tag == "Untagged") {
        engine::Log::Warning("CachedTag: " + object->GetName() + " has no tag to cache.", object);
        return;
    }
    CachedUniqueTagObjectMap::SetCachedObject(tag, object);
}

}  // namespace zorvik
