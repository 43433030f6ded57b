/*
 * Answers a component's questions through its game object, with null, empty or false when it has
 * none, and routes its destruction through that object.
 */
#include "engine/scene/Component.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::~Component() { SceneLoop::Unregister(this); }

Transform* Component::GetTransform() const { return gameObject ? gameObject->GetTransform() : nullptr; }

const std::string& Component::GetTag() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return gameObject ? gameObject->GetTag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject && gameObject->CompareTag(tag); }

void Component::DestroyNow() {
    if (!gameObject) return;
    if (gameObject->GetTransform() == this) {
        Log::Error("A transform can't be destroyed on its own; destroy its game object.", this);
        markedForDestruction = false;
        return;
    }
    // This erases the owning pointer and thereby deletes this component; nothing may touch its
    // members afterwards.
    gameObject->RemoveComponent(this);
}

}  // namespace engine
