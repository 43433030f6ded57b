/*
 * Keeps the idle instances of one template in a first-in, first-out queue and hands them out again
 * in place of new ones. Recycle and SpeedRecycle fill the queue, InstantiatePooled empties it, and
 * PreAllocate stocks it by creating instances and recycling them at once. Each return lowers
 * maxUsedAtOnce here, while the increment for a hand-out is made by ObjectPoolManager.
 */
#include "core/runtime/ObjectPool.h"

#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/io/Log.h"
#include "engine/scene/Instantiate.h"

namespace zorvik {

engine::GameObject* ObjectPool::InstantiatePooled(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* templateObject = template_.Get();
    if (!templateObject) return nullptr;
    while (!pool.empty()) {
        const PoolObject entry = pool.front();
        pool.pop_front();
        engine::GameObject* instance = entry.sceneObject.Get();
        // An instance destroyed while idle leaves an empty entry behind; it is discarded and the
        // next one tried.
        if (!instance) continue;
        // The pose is set before activation, so OnEnable handlers already find the instance in its
        // new place.
        instance->GetTransform()->SetPositionAndRotation(position, rotation);
        // Undoes the layer change made by SpeedRecycle. The layer comes from the template, not
        // from what the instance had before.
        if (instance->GetLayer() == LayerManager::GetDisabledLayer())
            SceneObjectExtensions::SetLayerRecursively(instance, templateObject->GetLayer());
        // A speed-pooled instance never went inactive: the messages stand in for reactivation.
        if (instance->ActiveSelf())
            instance->SendMessage("OnEnable");
        else
            instance->SetActive(true);
        // Entries stocked by PreAllocate carry false, those from SpeedRecycle true.
        if (entry.callStart) instance->SendMessage("Start");
        return instance;
    }
    ++instanciatedCount;
    if (debugUsage && DebugTarloZorvik::IsDebugBuild()) {
        unexpectedGrowth = true;
        ++warnNumber;
    }
    return engine::Instantiate(templateObject, position, rotation, Transform.Get());
}

void ObjectPool::Park(engine::GameObject* instance) {
    engine::Transform* parking = Transform.Get();
    if (instance->GetTransform()->GetParent() != parking) instance->GetTransform()->SetParent(parking, true);
}

void ObjectPool::Recycle(engine::GameObject* instance, bool callStartNextSpawn) {
    if (ObjectPoolManager::debugPoolManager) engine::Log::Info("Recyling object " + instance->GetName());
    Park(instance);
    instance->SetActive(false);
    --maxUsedAtOnce;
    pool.push_back({instance, callStartNextSpawn});
}

void ObjectPool::SpeedRecycle(engine::GameObject* instance) {
    if (ObjectPoolManager::debugPoolManager) engine::Log::Info("Recyling object " + instance->GetName());
    Park(instance);
    // The layer is what marks a still active instance as idle: InstantiatePooled and the manager's
    // IsParked both test for it.
    SceneObjectExtensions::SetLayerRecursively(instance, LayerManager::GetDisabledLayer());
    instance->SendMessage("OnDisable");
    --maxUsedAtOnce;
    pool.push_back({instance, true});
}

void ObjectPool::PreAllocate(engine::GameObject* templateObject, int count, bool cleanUpOnLevelEnd) {
    // The count is a total to reach, not a number to add: with 3 already created, a count of 5
    // makes two more and a count of 3 none.
    while (instanciatedCount < count) {
        autoCleanUp = cleanUpOnLevelEnd;
        ++instanciatedCount;
        engine::GameObject* instance = engine::Instantiate(templateObject, spawnPosition, engine::Quaternion::Identity());
        if (!instance) return;
        instance->SetActive(false);
        instance->SetActive(true);
        // Offsets the decrement in Recycle, so stocking leaves the figure as it was.
        ++maxUsedAtOnce;
        Recycle(instance, false);
    }
}

void ObjectPool::CleanUpOnEndLevel() {
    for (const PoolObject& entry : pool)
        if (engine::GameObject* instance = entry.sceneObject.Get()) engine::Object::Destroy(instance);
    pool.clear();
    // Lets a later PreAllocate stock the pool to its full count again. Instances that are out are
    // not in the queue and stay alive.
    instanciatedCount = 0;
}

void ObjectPool::StartPreAllocate() {
    engine::GameObject* templateObject = template_.Get();
    if (!templateObject) return;
    // Has to come before the preallocation, which finds its pool by template and would otherwise
    // create another one.
    ObjectPoolManager::AddPool(this, templateObject);
    if (instanciatedCount < preAllocateCount) {
        preallocated = true;
        ObjectPoolManager::PreAllocatePool(templateObject, preAllocateCount, false);
    }
}

void ObjectPool::LogUseage() const {
    const std::string name = template_ ? template_->GetName() : std::string();
    // Growth takes precedence over the second report. That one needs more than twice the used
    // figure: with 10 created, 4 is reported (8 < 10) but 5 is not.
    if (unexpectedGrowth)
        engine::Log::Info("Allocated new objects during play. " + name + " instanciatedCount " +
                          std::to_string(instanciatedCount) + " warning " + std::to_string(warnNumber) + ".");
    else if (maxUsedAtOnce * 2 < instanciatedCount)
        engine::Log::Info("Pool has over allocated! " + name + " totalAllocated: " + std::to_string(instanciatedCount) +
                          " maxUsedAtOnce: " + std::to_string(maxUsedAtOnce));
}

}  // namespace zorvik
