#pragma once

#include <cstdint>

namespace engine {

class Component;
class GameObject;

// The update method pattern: per-phase lists of the components that define each frame step, kept in
// execution order (the class's integer, then creation order). Also the creation batch that defers
// Awake and OnEnable until a whole scene or clone is built.
class SceneLoop {
public:
    static void Register(Component* component);
    // Drops a dying component from the lists.
    static void Unregister(Component* component);
    static void RequestStart(Component* component);
    // Brings a component to the state its object and enabled flag ask for, running OnEnable/OnDisable.
    static void RefreshLive(Component* component);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationFocus(bool focused);
    static void BroadcastApplicationQuit();

    // While a batch is open, new objects are built without callbacks; closing the outermost batch
    // creates every root that was added, in order.
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();
    static void AddToBatch(GameObject* root);

    static uint64_t NextSequence();
    static void Reset();
};

}  // namespace engine
