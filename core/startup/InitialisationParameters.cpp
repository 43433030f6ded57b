/*
 * Ties a list entry to its object, either found by tag or freshly copied.
 */
#include "core/startup/InitialisationParameters.h"

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/scene/Instantiate.h"

namespace zorvik {

engine::GameObject* InitialisationParameters::Instance() {
    // A found object is kept, so the lookup is repeated only while the entry is empty.
    if (!instance && uniquelyTagged && template_) instance = CachedUniqueTagObjectMap::GetObject(template_->GetTag());
    return instance.Get();
}

void InitialisationParameters::Instantiate() {
    instance = engine::Instantiate(template_.Get(), engine::Vector3(), engine::Quaternion::Identity());
}

}  // namespace zorvik
