#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

// Owner of every live engine object that is not owned by another (assets made at run time), and the
// keeper of the deferred-destruction queue.
class GameObject;

class World {
public:
    // Game objects are owned here; Free deletes one (its components with it).
    static GameObject* Own(std::unique_ptr<GameObject> object);
    static void Free(GameObject* object);
    static size_t GameObjectCount();
    // While a template is built, new objects belong to no scene.
    static void BeginTemplate();
    static void EndTemplate();
    static bool BuildingTemplate();

    // Takes ownership of an asset made at run time (a material copy, a mesh); Destroy frees it.
    template <class T, class... Args>
    static T* CreateAsset(Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = asset.get();
        Adopt(std::move(asset));
        return raw;
    }
    static void Adopt(std::unique_ptr<Object> asset);

    static void ScheduleDestroy(Object* object, float delaySeconds, bool realTime);
    // Runs the destructions that are due (end of frame).
    static void FlushDestroyed();
    static void ReleaseAsset(Object* asset);
    // Assets held now; a figure that climbs with every scene load is a leak.
    static size_t AssetCount();
    static void Reset();
};

}  // namespace engine
