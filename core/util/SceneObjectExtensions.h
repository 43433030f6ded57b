#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class AnimationCurve;
class Mesh;
}

namespace zorvik {

// Helpers over scene objects and their hierarchies.
class SceneObjectExtensions {
public:
    // Parent before children, children in order.
    static void SetLayerRecursively(engine::GameObject* object, int layer);
    static void SetLayerRecursively(engine::Transform* transform, int layer);
    static void SetActiveRecursivelyNoAlloc(engine::GameObject* object, bool active);
    static void SetActiveRecursivelyNoAlloc(engine::Transform* transform, bool active);

    // Time of the last key; 0 without keys.
    static float Duration(const engine::AnimationCurve& curve);

    // The box around the enabled renderers (and with includeColliders the enabled colliders) of the
    // instance and its active descendants, grown by bufferZone on every side. Renderers and colliders
    // on the disabled layer count only with includeDisabledLayer. In Space::Self the box is in the
    // instance's own axes without its own scale, with its origin at the instance. With nothing to
    // measure the box is the instance's position grown by bufferZone.
    static engine::Bounds CalculateBounds(engine::GameObject* instance, engine::Space space,
                                          const engine::Vector3& bufferZone, bool includeColliders,
                                          bool includeDisabledLayer);

    // A run-time mesh (freed by Object::Destroy) with the vertices, triangles, colours, both
    // texture-coordinate sets, bind poses and bone weights of the original; normals are left for the
    // caller to recompute. None without an original.
    static engine::Mesh* Clone(const engine::Mesh* original);

    // Moves the object to the midpoint of its direct children's extent, leaving the children in place.
    static void CenterObjectOnChildrensAverage(engine::GameObject* object);

    // The object's own component only with searchSelf, else the nearest ancestor's.
    template <class T>
    static T* GetComponentInParents(const engine::GameObject* object, bool searchSelf) {
        if (!object) return nullptr;
        const engine::Transform* t = object->GetTransform();
        if (!searchSelf) t = t->GetParent();
        for (; t; t = t->GetParent())
            if (T* found = t->GetGameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    // The object's first T, then each ancestor's, upward; objects without one are skipped.
    template <class T>
    static std::vector<T*> GetComponentsInParents(const engine::GameObject* object) {
        std::vector<T*> found;
        for (const engine::Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent())
            if (T* c = t->GetGameObject()->GetComponent<T>()) found.push_back(c);
        return found;
    }
};

}  // namespace zorvik
