/*
 * Runs ray, sphere-cast and overlap queries into fixed static arrays and hands back how many
 * entries were written. Both casts share one array and overlaps have their own, so an overlap
 * query leaves cast hits intact.
 */
#include "core/runtime/PhysicsNoAllocHelper.h"

#include "engine/core/Statics.h"

namespace zorvik {

std::array<engine::RaycastHit, PhysicsNoAllocHelper::maxDepth> PhysicsNoAllocHelper::raycastResults{};
std::array<engine::Collider*, PhysicsNoAllocHelper::maxOverlaps> PhysicsNoAllocHelper::overlapResults{};

namespace {
const engine::Statics::Registration reset{"PhysicsNoAllocHelper", [] {
    // Clears hits and collider pointers so that none outlives the objects it refers to.
    PhysicsNoAllocHelper::raycastResults.fill(engine::RaycastHit{});
    PhysicsNoAllocHelper::overlapResults.fill(nullptr);
}};
}  // namespace

int PhysicsNoAllocHelper::RaycastAll(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                                     uint32_t layerMask) {
    // The array's length caps the result at 10 hits. Read only the entries below the returned
    // count, since later slots may hold hits of an earlier query.
    return engine::Physics::RaycastAll(origin, direction, raycastResults, maxDistance, layerMask);
}

int PhysicsNoAllocHelper::SphereCastAll(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                                        float maxDistance, uint32_t layerMask) {
    return engine::Physics::SphereCastAll(origin, radius, direction, raycastResults, maxDistance, layerMask);
}

int PhysicsNoAllocHelper::OverlapSphere(const engine::Vector3& center, float radius, uint32_t layerMask) {
    return engine::Physics::OverlapSphereNonAlloc(center, radius, overlapResults, layerMask);
}

}  // namespace zorvik
