#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/physics/detail/QueryCollectors.h"

namespace engine {

using detail::ColliderEntry;
using namespace detail::physics;

namespace {

constexpr float kFar = 1.0e5f;  // unlimited queries reach this far

RaycastHit ToHit(const Hit& h, float length) {
    RaycastHit hit;
    hit.point = FromBt(h.point);
    hit.normal = FromBt(h.normal);
    hit.distance = h.fraction * length;
    hit.collider = h.entry->collider;
    hit.rigidbody = h.entry->collider->AttachedRigidbody();
    hit.transform = h.entry->collider->GetTransform();
    return hit;
}

void SortEntries(std::vector<ColliderEntry*>& v) {
    std::sort(v.begin(), v.end(), [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; });
}

// Colliders that a sphere of `radius` at `center` overlaps by more than `maxDistance` (negative: depth).
std::vector<ColliderEntry*> Overlapping(btConvexShape& shape, const btTransform& pose, const QueryFilter& filter,
                                        float maxDistance) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    ContactCollector collect(filter, &probe, maxDistance);
    World()->contactTest(&probe, collect);
    SortEntries(collect.found);
    return collect.found;
}

}  // namespace

void PhysicsWorld::Cast(Query kind, const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                        uint32_t layerMask, bool nearestOnly, std::vector<RaycastHit>& out) {
    out.clear();
    Sync();
    State& s = S();
    if (!s.world) return;
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return;
    const float length = std::min(maxDistance, kFar);
    QueryFilter filter;
    filter.mask = layerMask;
    filter.hitTriggers = s.hitTriggers;

    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    btSphereShape probe(kind == Query::Ray ? 1e-4f : std::max(radius, 1e-4f));
    const std::vector<ColliderEntry*> inside = Overlapping(probe, btTransform(btQuaternion::getIdentity(), from), filter, -1e-5f);
    for (ColliderEntry* e : inside) {
        out.push_back({origin, -dir, 0.0f, e->collider, e->collider->AttachedRigidbody(), e->collider->GetTransform()});
        if (nearestOnly) return;
    }
    if (length <= 0.0f) return;
    std::vector<Hit> hits;
    if (kind == Query::Ray) {
        RayCollector collect(filter, hits, inside, nearestOnly);
        collect.from = from;
        collect.to = to;
        s.world->rayTest(from, to, collect);
    } else {
        SweepCollector collect(filter, hits, inside, ToBt(dir), nearestOnly);
        s.world->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                                 btTransform(btQuaternion::getIdentity(), to), collect);
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.entry->order < b.entry->order;
    });
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    for (const Hit& h : hits) out.push_back(ToHit(h, length));
}

void PhysicsWorld::Overlap(const Vector3& center, float radius, uint32_t layerMask, std::vector<Collider*>& found) {
    found.clear();
    Sync();
    State& s = S();
    if (!s.world || !(radius >= 0.0f)) return;
    QueryFilter filter;
    filter.mask = layerMask;
    filter.hitTriggers = s.hitTriggers;
    btSphereShape probe(std::max(radius, 1e-4f));
    for (ColliderEntry* e : Overlapping(probe, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter, 0.0f))
        found.push_back(e->collider);
}

}  // namespace engine
