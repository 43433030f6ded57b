#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Deep clones of a template or a live object: children, components (by copy) and field values.
// Handles inside the cloned tree point at the clones; handles outside it are kept. The creation and
// enable callbacks of the whole new tree run before the call returns.
struct InstantiateOptions {
    Transform* parent = nullptr;
    bool worldPositionStays = false;  // with a parent: keep the original's world pose instead of its local one
    bool hasPose = false;
    Vector3 position;
    Quaternion rotation;
    bool inactive = false;  // the clone's root starts inactive, its creation deferred to activation

    // At a world pose, optionally under a parent.
    static InstantiateOptions At(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
        InstantiateOptions options;
        options.parent = parent;
        options.hasPose = true;
        options.position = position;
        options.rotation = rotation;
        return options;
    }
};

GameObject* Instantiate(const GameObject* original, const InstantiateOptions& options = {});
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);

// The clone's component that matches the given component of the original.
Component* InstantiateComponent(const Component* original, const InstantiateOptions& options);

template <class T>
T* Instantiate(const T* original, const InstantiateOptions& options = {})
    requires std::is_base_of_v<Component, T>
{
    return static_cast<T*>(InstantiateComponent(original, options));
}

template <class T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr)
    requires std::is_base_of_v<Component, T>
{
    return Instantiate(original, InstantiateOptions::At(position, rotation, parent));
}

}  // namespace engine
