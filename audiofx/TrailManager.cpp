/*
 * Keeps at most one current trail, taken from the object pool and parented so that it moves along.
 * Starting a trail ends the one before it. Ending and killing both hand the trail to the pool's
 * parent and forget it, and differ in how soon it is recycled.
 */
#include "audiofx/TrailManager.h"

#include <algorithm>

#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TrailManager> registration{"TrailManager", [](auto& c) {
    using T = TrailManager;
    c.Method("StartNewTrail", static_cast<engine::GameObject* (T::*)()>(&T::StartNewTrail))
        .Method("EndTrail", &T::EndTrail)
        .Method("KillTrail", &T::KillTrail)
        .Field("trailTemplate", &T::trailTemplate)
        .Field("trailParent", &T::trailParent);
}};
}  // namespace

engine::GameObject* TrailManager::StartNewTrail(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!IsEnabled()) return nullptr;
    // Runs before the template check, so a missing template still ends the live trail, while a
    // disabled manager leaves it alone.
    EndTrail();
    if (!trailTemplate) return nullptr;
    engine::GameObject* trail = ObjectPoolManager::InstantiatePooled(trailTemplate.Get(), position, rotation);
    if (!trail) return nullptr;
    engine::Transform* parent = trailParent ? trailParent.Get() : GetTransform();
    trail->GetTransform()->SetParent(parent, true);
    currentTrail = trail;
    trailRenderer = trail->GetComponent<engine::TrailRenderer>();
    return trail;
}

engine::GameObject* TrailManager::StartNewTrail() {
    const engine::Transform* parent = trailParent ? trailParent.Get() : GetTransform();
    return StartNewTrail(parent->GetPosition(), parent->GetRotation());
}

void TrailManager::EndTrail() {
    engine::GameObject* trail = currentTrail.Get();
    if (!trail) return;
    // Detached with its world pose kept, so the fading trail no longer moves with the old parent.
    trail->GetTransform()->SetParent(ObjectPoolManager::GetInstanceParent(), true);
    if (RecycleObject* recycle = trail->GetComponent<RecycleObject>()) {
        // The longer time wins: with a longest delay of 1 second and a trail time of 2.5,
        // recycling waits 2.5 seconds, so the trail is not cut short.
        const float fade = trailRenderer ? trailRenderer->time : 0.0f;
        recycle->RecycleInSeconds(std::max(recycle->GetDelayLongest(), fade));
    }
    trail->SendMessage("OnEndTrail");
    currentTrail = nullptr;
    trailRenderer = nullptr;
}

void TrailManager::KillTrail() {
    engine::GameObject* trail = currentTrail.Get();
    if (!trail) return;
    trail->GetTransform()->SetParent(ObjectPoolManager::GetInstanceParent(), true);
    // No fade time is allowed for here, and no OnEndTrail message is sent.
    if (RecycleObject* recycle = trail->GetComponent<RecycleObject>()) recycle->RecycleInSeconds(0.0f);
    currentTrail = nullptr;
    trailRenderer = nullptr;
}

}  // namespace zorvik
