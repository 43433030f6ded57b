#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/runtime/HandedOutTable.h"
#include "core/runtime/ObjectPool.h"
#include "core/runtime/Pool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace zorvik {

// Pooled instantiation of templates (the object pool pattern): one first-in, first-out pool per
// template, parked under the manager's long-lived object. Pooled objects hear about their life by
// messages sent by name: "OnEnable", "Start" and "OnDisable" on reuse, "OnEndOfLevelAutoPool" at
// the end-of-level reclaim. Every entry point is static and acts on the current manager.
class ObjectPoolManager : public engine::Behaviour {
public:
    ObjectPoolManager();
    // A copy starts with no pools of its own.
    ObjectPoolManager(const ObjectPoolManager& other);
    ~ObjectPoolManager() override;

    static ObjectPoolManager* instance();
    static bool InstanceExists() { return instance() != nullptr; }
    static engine::Transform* GetInstanceParent();

    static engine::GameObject* InstantiatePooled(engine::GameObject* templateObject, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation);
    template <class T>
    static T* InstantiatePooled(const T* templateComponent, const engine::Vector3& position,
                                const engine::Quaternion& rotation) {
        if (!templateComponent || !templateComponent->GetGameObject()) return nullptr;
        engine::GameObject* made = InstantiatePooled(templateComponent->GetGameObject(), position, rotation);
        return made ? made->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* InstantiatePooledChild(engine::GameObject* templateObject, engine::Transform* parent,
                                                      bool resetLocalTransform);
    template <class T>
    static T* InstantiatePooledChild(const T* templateComponent, engine::Transform* parent, bool resetLocalTransform) {
        if (!templateComponent) return nullptr;
        engine::GameObject* made = InstantiatePooledChild(templateComponent->GetGameObject(), parent, resetLocalTransform);
        return made ? made->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* InstantiateChild(engine::GameObject* templateObject, engine::Transform* parent,
                                                bool resetLocalTransform);
    template <class T>
    static T* InstantiateChild(const T* templateComponent, engine::Transform* parent, bool resetLocalTransform) {
        if (!templateComponent) return nullptr;
        engine::GameObject* made = InstantiateChild(templateComponent->GetGameObject(), parent, resetLocalTransform);
        return made ? made->GetComponent<T>() : nullptr;
    }

    static void DestroyPooled(engine::GameObject* instance);
    static void DestroyPooled(engine::GameObject* instance, float delay, bool realtimeDelay);
    // The hand-out the instance is in: a number no other hand-out shares, 0 when it is not out. An
    // owner that keeps an instance compares it with the one it was given: the end-of-level reclaim
    // may have taken the instance back, and the pool may have handed it to another owner since.
    static uint64_t HandOutOf(const engine::GameObject* instance);
    static void SpeedPool(engine::GameObject* instance);
    static void PreAllocatePool(engine::GameObject* templateObject, int count, bool cleanUpOnLevelEnd);
    static int GetAvailableCount(engine::GameObject* templateObject);
    static int GetAllocatedCount(engine::GameObject* templateObject);
    // Takes back every instance still handed out; called before a scene change.
    static void EndOfLevelAutoPool();
    static void AddPool(ObjectPool* pool, engine::GameObject* templateObject);

    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    static constexpr bool enablePooling = true;
    static constexpr bool createNewPoolsAtRunTime = true;
    static constexpr bool dontDestroyNonPooledObjects = true;
    static constexpr bool warnOnNoPool = false;
    static bool debugPoolManager;
    static bool applicationClosing;

private:
    ObjectPool* CreatePool(engine::GameObject* templateObject);
    ObjectPool* FindPool(const engine::GameObject* templateObject) const;
    engine::GameObject* InternalCreate(engine::GameObject* templateObject, const engine::Vector3& position,
                                       const engine::Quaternion& rotation);
    void InternalDestroy(engine::GameObject* instance);
    void InternalSpeedPool(engine::GameObject* instance);
    void InternalPreAllocatePool(engine::GameObject* templateObject, int count, bool cleanUpOnLevelEnd);
    engine::Task DelayedDestroy(engine::Ref<engine::GameObject> target, uint64_t handOut, float delay, bool realtimeDelay);
    bool IsParked(const engine::GameObject* instance) const;
    // The pool of a handed-out instance; none when it is not handed out.
    ObjectPool* HandedOutPool(engine::ObjectId id) const;
    // Forgets the hand-out and gives its pool; none when it is not handed out.
    ObjectPool* TakeHandedOut(engine::ObjectId id);
    void AddHandedOut(engine::ObjectId id, ObjectPool* pool);
    // Frees the pools whose template is gone and none of whose copies is handed out.
    void DropOrphanedPools();

    engine::Ref<engine::Transform> pooledInstances;
    std::unordered_map<engine::ObjectId, ObjectPool*> templateToPool;
    // Handed-out instances; the end-of-level reclaim takes them by instance id, so it runs in the same
    // order every run.
    static constexpr size_t kHandedOutCapacity = 100;
    HandedOutTable instanceToPool{kHandedOutCapacity};
    std::vector<ObjectPool*> pools;
    Pool<std::unique_ptr<ObjectPool>> poolPool;
    std::vector<std::unique_ptr<ObjectPool>> ownedPools;

    static engine::Ref<ObjectPoolManager> internalInstance;
};

}  // namespace zorvik
