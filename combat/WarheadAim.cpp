#include "combat/WarheadAim.h"

#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace zorvik::warhead_aim {

uint32_t MaskOf(const engine::Ref<ProxyLayerMask>& proxy) {
    const ProxyLayerMask* mask = proxy.Get();
    return mask ? mask->layerMask : 0u;
}

int LayerOf(const engine::Collider* collider) {
    const engine::GameObject* object = collider ? collider->GetGameObject() : nullptr;
    return object ? object->GetLayer() : -1;
}

engine::Vector3 AssistedDirection(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                                  float sphereRadius, bool sortSphereHits) {
    const uint32_t shootable = MaskOf(LayerManager::heroShootableLayerMask);
    const uint32_t autoAim = MaskOf(LayerManager::autoAimLayerMask);
    engine::RaycastHit straight;
    if (engine::Physics::Raycast(origin, direction, straight, length, shootable) &&
        LayerMaskUtility::Contains(autoAim, LayerOf(straight.collider)))
        return direction;

    const int count = PhysicsNoAllocHelper::SphereCastAll(origin, sphereRadius, direction, length, shootable);
    auto& hits = PhysicsNoAllocHelper::raycastResults;
    if (sortSphereHits) PhysicsNoAllocHelper::SortByDistance(hits.data(), count);
    for (int i = 0; i < count; ++i) {
        if (!LayerMaskUtility::Contains(autoAim, LayerOf(hits[i].collider))) continue;
        const engine::Vector3 candidate = (hits[i].point - origin).Normalized();
        engine::RaycastHit check;
        if (engine::Physics::Raycast(origin, candidate, check, length, shootable) &&
            check.collider == hits[i].collider)
            return candidate;
    }
    return direction;
}

engine::Quaternion ImpactRotation(const engine::Vector3& shotDirection) {
    return engine::Quaternion::LookRotation(-shotDirection) *
           engine::Quaternion::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::Vector3::Forward());
}

}  // namespace zorvik::warhead_aim
