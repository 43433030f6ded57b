#pragma once

#include <deque>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// An idle pooled instance and whether its start handlers run again at its next hand-out.
struct PoolObject {
    engine::Ref<engine::GameObject> sceneObject;
    bool callStart = false;
};

// The idle instances of one template, parked under the pool manager.
class ObjectPool {
public:
    engine::GameObject* Template() const { return template_.Get(); }
    int InstanciatedCount() const { return instanciatedCount; }
    int Count() const { return static_cast<int>(pool.size()); }

    // A reused idle instance placed at the pose, or a new one; none for a missing template.
    engine::GameObject* InstantiatePooled(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Parks the instance inactive.
    void Recycle(engine::GameObject* instance, bool callStartNextSpawn);
    // Parks it active on the disabled layer.
    void SpeedRecycle(engine::GameObject* instance);
    void PreAllocate(engine::GameObject* templateObject, int count, bool cleanUpOnLevelEnd);
    // Destroys the idle instances.
    void CleanUpOnEndLevel();
    void StartPreAllocate();
    void LogUseage() const;

    engine::Ref<engine::GameObject> SceneObject;
    engine::Ref<engine::Transform> Transform;
    int preAllocateCount = 0;
    bool reclaimOnPoolDisable = true;
    engine::Ref<engine::GameObject> template_;
    bool debugUsage = false;
    bool unexpectedGrowth = false;
    int warnNumber = 0;
    int instanciatedCount = 0;
    int maxUsedAtOnce = 0;
    std::deque<PoolObject> pool;
    bool preallocated = false;
    bool autoCleanUp = false;
    engine::Vector3 spawnPosition{1000.0f, 1000.0f, -1000.0f};

private:
    void Park(engine::GameObject* instance);
};

}  // namespace zorvik
