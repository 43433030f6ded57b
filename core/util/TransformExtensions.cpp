/*
 * Searches the descendants of a transform for an exact name by recursing into each child in turn.
 * The starting transform itself is not compared, and the first match ends the whole search.
 */
#include "core/util/TransformExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

engine::Transform* TransformExtensions::FindChildRecursive(const engine::Transform* transform,
                                                           std::string_view searchName) {
    if (!transform) return nullptr;
    for (engine::Transform* child : transform->Children()) {
        if (child->GetGameObject()->GetName() == searchName) return child;
        if (engine::Transform* found = FindChildRecursive(child, searchName)) return found;
    }
    return nullptr;
}

}  // namespace zorvik
