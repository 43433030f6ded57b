/*
 * Hands out pooled instances by template and takes them back by instance. templateToPool leads
 * from a template's id to its pool, and instanceToPool from the id of an instance that is out to
 * the pool it returns to. InstantiatePooled finds or creates the pool and records the hand-out;
 * DestroyPooled and SpeedPool take that record away before recycling. ownedPools keeps the pools
 * created here alive, whereas the other containers hold plain pointers to them. EndOfLevelAutoPool
 * calls back what is still out and then drops pools whose template is gone.
 */
#include "core/runtime/ObjectPoolManager.h"

#include <algorithm>
#include <unordered_set>

#include "core/runtime/LayerManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"

namespace zorvik {

bool ObjectPoolManager::debugPoolManager = false;
// Once set on quit, instance() yields null until the statics reset clears it.
bool ObjectPoolManager::applicationClosing = false;
engine::Ref<ObjectPoolManager> ObjectPoolManager::internalInstance;

namespace {
constexpr int kRecordCount = 50;
constexpr size_t kMapCapacity = 100;

const engine::ClassRegistration<ObjectPoolManager> registration{"ObjectPoolManager"};
const engine::Statics::Registration reset{"ObjectPoolManager", [] {
    ObjectPoolManager::debugPoolManager = false;
    ObjectPoolManager::applicationClosing = false;
}};

// Supplies poolPool with blank pool records, which CreatePool takes over and fills in.
Pool<std::unique_ptr<ObjectPool>>::ObjectGenerator RecordGenerator() {
    return [] { return std::make_unique<ObjectPool>(); };
}

void DestroyNotPooled(engine::GameObject* instance) {
    if (engine::Application::IsPlaying())
        engine::Object::Destroy(instance);
    else
        engine::Object::DestroyImmediate(instance);
}

std::string NonPooledText(const engine::GameObject* instance) {
    return "ObjectPoolManager.InternalDestroy(): Destroying non-pooled object " + instance->GetName() + ".";
}
}  // namespace

ObjectPoolManager::ObjectPoolManager() : poolPool(RecordGenerator(), kRecordCount) {
    pools.reserve(kMapCapacity);
}

// Copies only the base behaviour. The pools, lookups and hand-out records start empty, because a
// pool held by unique_ptr cannot belong to two managers.
ObjectPoolManager::ObjectPoolManager(const ObjectPoolManager& other)
    : engine::Behaviour(other), poolPool(RecordGenerator(), kRecordCount) {
    pools.reserve(kMapCapacity);
}

ObjectPoolManager::~ObjectPoolManager() = default;

ObjectPoolManager* ObjectPoolManager::instance() { return applicationClosing ? nullptr : internalInstance.Get(); }

engine::Transform* ObjectPoolManager::GetInstanceParent() {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    return manager ? manager->GetTransform() : nullptr;
}

void ObjectPoolManager::Awake() {
    // A second manager removes its whole game object and leaves before touching any state, so the
    // first one stays in charge.
    if (internalInstance && internalInstance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    internalInstance = this;
    templateToPool.reserve(kMapCapacity);
    engine::GameObject* parking = engine::GameObject::Create("PooledInstances");
    parking->GetTransform()->SetParent(GetTransform(), false);
    pooledInstances = parking->GetTransform();
}

void ObjectPoolManager::OnApplicationQuit() {
    // A duplicate that is still around at quit must not shut down pooling for the registered
    // manager.
    if (internalInstance.Get() != this) return;
    internalInstance.Reset();
    applicationClosing = true;
}

void ObjectPoolManager::OnDestroy() {
    // Covers the pools list only, which holds the pools first created by preallocation.
    if (debugPoolManager)
        for (const ObjectPool* pool : pools) pool->LogUseage();
    // The duplicate discarded in Awake comes through here as well; the test keeps it from clearing
    // the first manager's registration.
    if (internalInstance.Get() == this) internalInstance.Reset();
}

ObjectPool* ObjectPoolManager::FindPool(const engine::GameObject* templateObject) const {
    if (!templateObject) return nullptr;
    const auto it = templateToPool.find(templateObject->GetInstanceId());
    return it == templateToPool.end() ? nullptr : it->second;
}

ObjectPool* ObjectPoolManager::HandedOutPool(engine::ObjectId id) const { return instanceToPool.Find(id); }

// Looks up and removes in one step, so of two returns for the same hand-out only the first gets a
// pool.
ObjectPool* ObjectPoolManager::TakeHandedOut(engine::ObjectId id) { return instanceToPool.Take(id); }

void ObjectPoolManager::AddHandedOut(engine::ObjectId id, ObjectPool* pool) { instanceToPool.Set(id, pool); }

// Creates and fills in the record but does not register it: the caller must enter it in
// templateToPool, or the next request for the template would create another pool.
ObjectPool* ObjectPoolManager::CreatePool(engine::GameObject* templateObject) {
    if (!templateObject) {
        engine::Log::Warning("ObjectPoolManager.CreatePool(): Trying to instantiate a null template.");
        return nullptr;
    }
    // The record lives on the heap, so the plain pointers to it stay valid when ownedPools grows
    // and moves its elements.
    ownedPools.push_back(poolPool.GetObject());
    ObjectPool* pool = ownedPools.back().get();
    pool->SceneObject = GetGameObject();
    // Idle instances are parked directly under the manager's own transform, which is the parent
    // IsParked looks for.
    pool->Transform = GetTransform();
    pool->template_ = templateObject;
    if (debugPoolManager)
        engine::Log::Info("ObjectPoolManager.CreatePool() pool created for " + templateObject->GetName());
    return pool;
}


engine::GameObject* ObjectPoolManager::InstantiatePooled(engine::GameObject* templateObject,
                                                         const engine::Vector3& position,
                                                         const engine::Quaternion& rotation) {
    // With pooling off or outside play the result is a plain instance with no hand-out record, so
    // no pool will be found for it later.
    if (!enablePooling || !engine::Application::IsPlaying())
        return templateObject ? engine::Instantiate(templateObject, position, rotation) : nullptr;
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager) {
        engine::Log::Error("ObjectPoolManager.Instantiate(): Could not create instance because ObjectPoolManager is null.");
        return nullptr;
    }
    return manager->InternalCreate(templateObject, position, rotation);
}

engine::GameObject* ObjectPoolManager::InternalCreate(engine::GameObject* templateObject,
                                                      const engine::Vector3& position,
                                                      const engine::Quaternion& rotation) {
    ObjectPool* pool = FindPool(templateObject);
    if (!pool) {
        pool = CreatePool(templateObject);
        if (!pool) return nullptr;
        // A pool created on demand is not added to the pools list, so the end-of-level autoCleanUp
        // pass does not visit it; DropOrphanedPools still reaches it through ownedPools.
        templateToPool[templateObject->GetInstanceId()] = pool;
    }
    engine::GameObject* made = pool->InstantiatePooled(position, rotation);
    if (!made) return nullptr;
    // Matched by the decrement in Recycle or SpeedRecycle, hence raised only once an instance has
    // really been made.
    ++pool->maxUsedAtOnce;
    // This record is what later sends the instance back to its pool; without it a return is
    // treated as non-pooled.
    AddHandedOut(made->GetInstanceId(), pool);
    return made;
}

engine::GameObject* ObjectPoolManager::InstantiatePooledChild(engine::GameObject* templateObject,
                                                              engine::Transform* parent, bool resetLocalTransform) {
    if (!parent) return InstantiatePooled(templateObject, engine::Vector3(), engine::Quaternion::Identity());
    engine::GameObject* made = InstantiatePooled(templateObject, parent->GetPosition(), parent->GetRotation());
    if (!made) return nullptr;
    // The instance already stands at the parent's pose, and the attachment keeps it there. A
    // reused instance has been activated by now, so its OnEnable handlers ran before it had this
    // parent.
    made->GetTransform()->SetParent(parent, true);
    if (resetLocalTransform) made->GetTransform()->ResetLocal();
    return made;
}

// Bypasses the pools altogether: nothing is recorded, so DestroyPooled handles the result as a
// non-pooled object.
engine::GameObject* ObjectPoolManager::InstantiateChild(engine::GameObject* templateObject, engine::Transform* parent,
                                                        bool resetLocalTransform) {
    if (!templateObject) return nullptr;
    engine::GameObject* made =
        parent ? engine::Instantiate(templateObject, parent->GetPosition(), parent->GetRotation(), parent)
               : engine::Instantiate(templateObject);
    if (made && resetLocalTransform) made->GetTransform()->ResetLocal();
    return made;
}


// Being under the manager is not enough. The instance must also be inactive, as Recycle leaves it,
// or on the disabled layer, as SpeedRecycle does.
bool ObjectPoolManager::IsParked(const engine::GameObject* instance) const {
    return instance->GetTransform()->GetParent() == GetTransform() &&
           (!instance->ActiveSelf() || instance->GetLayer() == LayerManager::GetDisabledLayer());
}

void ObjectPoolManager::DestroyPooled(engine::GameObject* instance) {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    // With no manager, as during shutdown, the instance is destroyed outright, so callers need not
    // check for one.
    if (!manager) {
        if (instance) DestroyNotPooled(instance);
        return;
    }
    if (instance) manager->InternalDestroy(instance);
}

void ObjectPoolManager::InternalDestroy(engine::GameObject* instance) {
    if (!enablePooling) {
        DestroyNotPooled(instance);
        return;
    }
    if (ObjectPool* pool = TakeHandedOut(instance->GetInstanceId())) {
        // The true makes the next hand-out send Start again, so the instance sets itself up as a
        // new one would.
        pool->Recycle(instance, true);
        return;
    }
    // No record but still parked means a second return. Going on would detach an instance whose
    // queue entry is still waiting to be handed out.
    if (IsParked(instance)) {
        engine::Log::Warning("Object already pooled! " + instance->GetName() + ".", instance);
        return;
    }
    if (debugPoolManager) engine::Log::Warning(NonPooledText(instance), instance);
    // An object no pool has out is detached and switched off, not destroyed, as long as pooling is
    // enabled.
    instance->GetTransform()->SetParent(nullptr, true);
    instance->SetActive(false);
}

void ObjectPoolManager::DestroyPooled(engine::GameObject* instance, float delay, bool realtimeDelay) {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager) return;
    // A zero or negative delay returns the instance at once, without starting a task.
    if (delay <= 0.0f) {
        DestroyPooled(instance);
        return;
    }
    // The hand-out number is read now, while the caller still has the instance, and compared when
    // the delay has run out.
    manager->StartTask(manager->DelayedDestroy(instance, HandOutOf(instance), delay, realtimeDelay));
}

// Gives 0 for a null instance or when there is no manager; DelayedDestroy takes 0 as nothing to
// compare and goes ahead with the return.
uint64_t ObjectPoolManager::HandOutOf(const engine::GameObject* instance) {
    const ObjectPoolManager* manager = ObjectPoolManager::instance();
    return manager && instance ? manager->instanceToPool.HandOut(instance->GetInstanceId()) : 0;
}

// A return that comes due after the instance went back by another way (the end-of-level reclaim) is
// dropped: the instance may be out again by then, with its new owner.
engine::Task ObjectPoolManager::DelayedDestroy(engine::Ref<engine::GameObject> target, const uint64_t handOut, float delay,
                                               bool realtimeDelay) {
    while (delay > 0.0f) {
        // Time is taken off before each wait: a delay of 0.05 with frames of 0.02 goes to 0.03,
        // 0.01 and -0.01, so the return follows after three waits.
        delay -= realtimeDelay ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // Resolved only after the waiting, since the instance may have been destroyed meanwhile; the
    // result is then null and DestroyPooled does nothing with it.
    engine::GameObject* instance = target.Get();
    // If number 7 was noted and the instance is now out as number 8, the two differ and its new
    // owner keeps it.
    if (instance && handOut != 0 && instanceToPool.HandOut(instance->GetInstanceId()) != handOut) co_return;
    DestroyPooled(instance);
}

void ObjectPoolManager::SpeedPool(engine::GameObject* instance) {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager) {
        if (instance) DestroyNotPooled(instance);
        return;
    }
    if (instance) manager->InternalSpeedPool(instance);
}

void ObjectPoolManager::InternalSpeedPool(engine::GameObject* instance) {
    if (!enablePooling) {
        DestroyNotPooled(instance);
        return;
    }
    if (ObjectPool* pool = TakeHandedOut(instance->GetInstanceId())) {
        // The instance stays active through this route, which spares it the deactivation that
        // Recycle performs.
        pool->SpeedRecycle(instance);
        return;
    }
    if (debugPoolManager) engine::Log::Error(NonPooledText(instance), instance);
    instance->SetActive(false);
    instance->GetTransform()->SetParent(nullptr, true);
}


void ObjectPoolManager::PreAllocatePool(engine::GameObject* templateObject, int count, bool cleanUpOnLevelEnd) {
    // A null template or disabled pooling ends the call quietly, before the missing-manager
    // warning can be logged.
    if (!templateObject || !enablePooling) return;
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager) {
        engine::Log::Warning(
            "ObjectPoolManager.PreAllocatePool(): Could not pre allocate because ObjectPoolManager is null.");
        return;
    }
    manager->InternalPreAllocatePool(templateObject, count, cleanUpOnLevelEnd);
}

void ObjectPoolManager::InternalPreAllocatePool(engine::GameObject* templateObject, int count, bool cleanUpOnLevelEnd) {
    ObjectPool* pool = FindPool(templateObject);
    if (!pool) {
        pool = CreatePool(templateObject);
        if (!pool) return;
        templateToPool[templateObject->GetInstanceId()] = pool;
        // Only a pool first created on this path joins the list. One that already existed, made on
        // demand or registered through AddPool, is stocked without being added.
        pools.push_back(pool);
    }
    pool->PreAllocate(templateObject, count, cleanUpOnLevelEnd);
}

// Counts queue entries, including those whose instance has been destroyed while idle, so it is an
// upper limit on what can be reused.
int ObjectPoolManager::GetAvailableCount(engine::GameObject* templateObject) {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager) {
        engine::Log::Error(
            "ObjectPoolManager.GetAvailableCount(): Could not get available count because ObjectPoolManager is null.");
        return 0;
    }
    const ObjectPool* pool = enablePooling ? manager->FindPool(templateObject) : nullptr;
    return pool ? pool->Count() : 0;
}

// Counts instances created, whether idle or out: a pool that made 5 and has 2 out gives 5 here and
// 3 from GetAvailableCount.
int ObjectPoolManager::GetAllocatedCount(engine::GameObject* templateObject) {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager) {
        engine::Log::Warning(
            "ObjectPoolManager.GetAllocatedCount(): Could not get allocated count because ObjectPoolManager is null.");
        return 0;
    }
    const ObjectPool* pool = enablePooling ? manager->FindPool(templateObject) : nullptr;
    return pool ? pool->InstanciatedCount() : 0;
}

void ObjectPoolManager::AddPool(ObjectPool* pool, engine::GameObject* templateObject) {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager || !pool || !templateObject) return;
    // Replaces any pool already registered for the template. The pool does not go into ownedPools,
    // so the caller keeps ownership and must keep it alive while the entry stands.
    manager->templateToPool[templateObject->GetInstanceId()] = pool;
}

void ObjectPoolManager::EndOfLevelAutoPool() {
    ObjectPoolManager* manager = ObjectPoolManager::instance();
    if (!manager) return;
    if (engine::Application::IsPlaying()) {
        // Works from a snapshot, because the message handlers and returns below change
        // instanceToPool during the loop. References are held instead of plain pointers, as a
        // handler may also destroy an object still to come.
        std::vector<engine::Ref<engine::GameObject>> handedOut;
        handedOut.reserve(manager->instanceToPool.Size());
        for (const auto& [id, pool] : manager->instanceToPool.Sorted())
            handedOut.emplace_back(static_cast<engine::GameObject*>(engine::detail::Lookup(id)));
        for (const engine::Ref<engine::GameObject>& ref : handedOut) {
            engine::GameObject* object = ref.Get();
            if (!object) continue;
            // Looked up again, since an earlier object's handler may have returned this one
            // already. Pools with reclaimOnPoolDisable off keep their instances out.
            const ObjectPool* pool = manager->HandedOutPool(object->GetInstanceId());
            if (!pool || !pool->reclaimOnPoolDisable) continue;
            const bool wasActive = object->ActiveSelf();
            object->GetTransform()->SetParent(nullptr, true);
            object->SetActive(true);
            object->SendMessage("OnEndOfLevelAutoPool");
            // An instance that was inactive before the message goes back to inactive, and one its
            // handler switched off stays off.
            object->SetActive(wasActive && object->ActiveSelf());
            // The handler may have returned the object itself; a second return would find no
            // record and be handled as a mistaken or non-pooled one.
            if (manager->HandedOutPool(object->GetInstanceId())) manager->InternalDestroy(object);
        }
    }
    // Comes after the reclaim, so instances that have just gone back to an autoCleanUp pool are
    // destroyed along with the other idle ones.
    for (ObjectPool* pool : manager->pools)
        if (pool->autoCleanUp) pool->CleanUpOnEndLevel();
    manager->DropOrphanedPools();
}

void ObjectPoolManager::DropOrphanedPools() {
    // A pool of a scene object (a token or label a screen copies) outlives its template: no hand-out
    // can reach it again, so its idle copies would pile up with every load of that scene.
    std::unordered_set<const ObjectPool*> inUse;
    // A pool with instances still out has to survive even without its template, because their
    // records point to it and their return will use it.
    for (const auto& [id, pool] : instanceToPool.Sorted()) inUse.insert(pool);
    std::erase_if(ownedPools, [&](const std::unique_ptr<ObjectPool>& owned) {
        ObjectPool* pool = owned.get();
        if (pool->Template() || inUse.contains(pool)) return false;
        // The idle copies are destroyed while the queue that refers to them still exists; the pool
        // itself is freed when the predicate returns true.
        pool->CleanUpOnEndLevel();
        // Both containers hold plain pointers, so they must let go before the pool is freed. The
        // search is by pool because the template, and with it the id used as key, is gone.
        std::erase_if(templateToPool, [pool](const auto& entry) { return entry.second == pool; });
        std::erase(pools, pool);
        return true;
    });
}

}  // namespace zorvik
