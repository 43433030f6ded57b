#pragma once

#include <string>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The screen-fit components find their camera by a unique tag when the scene left it unset; a tag
// that finds nothing leaves it unset and the component idle.
inline void FindTaggedCamera(engine::Ref<engine::Camera>& cam, const std::string& cameraTag) {
    if (cam || cameraTag.empty()) return;
    if (engine::GameObject* tagged = CachedUniqueTagObjectMap::GetObject(cameraTag))
        cam = tagged->GetComponent<engine::Camera>();
}

}  // namespace zorvik
