#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/physics/detail/QueryCollectors.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using namespace detail::physics;

namespace {

constexpr float kFar = 1.0e5f;          // unlimited queries reach this far
constexpr float kPointRadius = 1e-4f;   // a ray's start is a sphere this small
constexpr float kInsideDepth = -1e-5f;  // a start this deep in a collider is inside it

// What the queries reuse, so that a query allocates nothing once warm. Queries run no callbacks,
// so one set serves them all.
struct Scratch {
    btSphereShape probeShape{kPointRadius};
    btCollisionObject probe;
    std::vector<ColliderEntry*> inside;
    std::vector<ColliderEntry*> found;
    std::vector<ColliderEntry*> touched;
    std::vector<Hit> hits;
    std::vector<RaycastHit> results;
    Scratch() { probe.setCollisionShape(&probeShape); }
};

Scratch& Q() {
    static Scratch scratch;
    return scratch;
}

RaycastHit ToHit(const Hit& h, float length) {
    RaycastHit hit;
    hit.point = FromBt(h.point);
    hit.normal = FromBt(h.normal);
    hit.distance = h.fraction * length;
    // Attachments are current: every query syncs first.
    hit.collider = h.entry->collider;
    hit.rigidbody = h.entry->body ? h.entry->body->rigidbody : nullptr;
    hit.transform = const_cast<Transform*>(h.entry->transform);
    return hit;
}

bool MadeBefore(const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; }

void SortEntries(std::vector<ColliderEntry*>& v) { std::sort(v.begin(), v.end(), MadeBefore); }

// The signed distance between a sphere and a collider's shape as the library's contact test measures
// it (shape margins included); false for shapes left to that test.
bool SphereDistance(const btCollisionShape* shape, const btTransform& pose, const btVector3& center, float radius,
                    float& distance) {
    const btVector3 local = pose.invXform(center);
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto* box = static_cast<const btBoxShape*>(shape);
            const btVector3& half = box->getHalfExtentsWithoutMargin();
            if (half.x() < 0 || half.y() < 0 || half.z() < 0) return false;
            const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                                    std::clamp(local.z(), -half.z(), half.z()));
            const btScalar outside = (local - nearest).length();
            if (outside > 0) {
                distance = outside - box->getMargin() - radius;
            } else {
                const btVector3 faces = half - local.absolute();
                distance = -std::min({faces.x(), faces.y(), faces.z()}) - box->getMargin() - radius;
            }
            return true;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            distance = local.length() - static_cast<const btSphereShape*>(shape)->getRadius() - radius;
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            const int axis = capsule->getUpAxis();
            btVector3 onSegment(0, 0, 0);
            onSegment[axis] = std::clamp(local[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
            distance = (local - onSegment).length() - capsule->getRadius() - radius;
            return true;
        }
        default:
            return false;
    }
}

// The colliders that a sphere at `center` overlaps by more than `maxDistance` (negative: depth).
// Boxes, spheres and capsules are measured here; the rest get the library's contact test on their
// own object. A query's walk of the broad phase hands it the objects around the sphere.
struct SphereTest {
    const QueryFilter& filter;
    btVector3 center;
    float radius;
    float maxDistance;
    std::vector<ColliderEntry*>& found;

    // True when the proxy is one collider of its own (no body's compound) that the sphere overlaps.
    bool Visit(const btBroadphaseProxy* proxy) const {
        const btVector3 r(radius, radius, radius);
        if (!TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, center - r, center + r)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int kind = o->getUserIndex();
        if (kind == kStatic || kind == kFollower) {
            auto* e = static_cast<ColliderEntry*>(o->getUserPointer());
            if (filter.Passes(e) && Touches(o, e, o->getWorldTransform())) {
                Add(e);
                return true;
            }
        } else if (kind == kBody) {
            const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
            for (ColliderEntry* c : b->children) {
                if (!filter.Passes(c)) continue;
                const btTransform pose = b->direct ? o->getWorldTransform()
                                                   : o->getWorldTransform() * b->compound->getChildTransform(c->child);
                if (Touches(o, c, pose)) Add(c);
            }
        }
        return false;
    }
    bool Touches(const btCollisionObject* o, const ColliderEntry* e, const btTransform& pose) const {
        float distance;
        if (SphereDistance(e->shape.get(), pose, center, radius, distance)) return distance <= maxDistance;
        // Meshes and the like: the library's own contact test on this one object.
        Scratch& q = Q();
        q.probeShape.setUnscaledRadius(radius);
        q.probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
        std::vector<ColliderEntry*>& hits = q.touched;
        hits.clear();
        ContactCollector collect(filter, &q.probe, maxDistance, hits);
        World()->contactPairTest(&q.probe, const_cast<btCollisionObject*>(o), collect);
        return std::find(hits.begin(), hits.end(), e) != hits.end();
    }
    void Add(ColliderEntry* e) const {
        if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
    }
};

// The sphere test over the broad phase's objects whose bounds meet the sphere's.
struct SphereWalk : btBroadphaseAabbCallback {
    const QueryFilter& filter;
    const SphereTest& test;
    SphereWalk(const QueryFilter& f, const SphereTest& t) : filter(f), test(t) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (filter.ObjectPasses(proxy)) test.Visit(proxy);
        return true;
    }
};

// Below this many objects on a mask's layers a query looks at them one by one rather than walking
// the broad phase, which visits everything near the query whatever its layer.
constexpr size_t kFewObjects = 48;

// The objects on the layers of `mask` when they are few, else false.
bool FewObjectsOnLayers(uint32_t mask, const std::vector<const btCollisionObject*>*& lists) {
    State& s = S();
    if (mask == Physics::AllLayers) return false;
    const uint64_t revision = GameObject::LayerRevision();
    if (s.layerObjectsDirty || s.layerRevision != revision) {
        s.layerObjectsDirty = false;
        s.layerRevision = revision;
        for (auto& list : s.layerObjects) list.clear();
        for (const auto& c : s.colliders) {
            const btCollisionObject* object = c->object.get();
            if (!object && c->body && c->child >= 0 && c->body->body && c->body->body->isInWorld()) object = c->body->body.get();
            if (!object) continue;
            std::vector<const btCollisionObject*>& list = s.layerObjects[LayerOf(c.get())];
            if (list.empty() || list.back() != object) list.push_back(object);
        }
    }
    size_t count = 0;
    for (uint32_t bits = mask; bits; bits &= bits - 1) {
        count += s.layerObjects[std::countr_zero(bits)].size();
        if (count > kFewObjects) return false;
    }
    lists = s.layerObjects;
    return true;
}

// Colliders that a sphere of `radius` at `center` overlaps by more than `maxDistance`, into `found`
// in creation order.
void Overlapping(float radius, const btVector3& center, const QueryFilter& filter, float maxDistance,
                 std::vector<ColliderEntry*>& found) {
    const SphereTest test{filter, center, radius, maxDistance, found};
    const std::vector<const btCollisionObject*>* lists = nullptr;
    if (FewObjectsOnLayers(filter.mask, lists)) {
        // An object may be listed under several layers; the test adds each collider once.
        for (uint32_t bits = filter.mask; bits; bits &= bits - 1)
            for (const btCollisionObject* o : lists[std::countr_zero(bits)]) {
                const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
                if (proxy && filter.ObjectPasses(proxy)) test.Visit(proxy);
            }
    } else {
        SphereWalk walk(filter, test);
        const btVector3 r(radius, radius, radius);
        S().broadphase->aabbTest(center - r, center + r, walk);
    }
    SortEntries(found);
}

// The library's ray walk of the broad phase, widened by the start's probe so that every collider
// that may hold the start is visited, and the inside test made on the way.
struct RayWalk : btBroadphaseRayCallback {
    btTransform fromPose, toPose;
    RayCollector& collect;
    const SphereTest& inside;
    // `dir` is the unit direction from `from` to `to`, `length` their distance.
    RayWalk(const btVector3& from, const btVector3& to, const btVector3& dir, float length, RayCollector& c,
            const SphereTest& i)
        : collect(c), inside(i) {
        // setIdentity writes the basis outright; the library's shared identity sits behind a guard.
        fromPose.setIdentity();
        fromPose.setOrigin(from);
        toPose.setIdentity();
        toPose.setOrigin(to);
        for (int k = 0; k < 3; ++k) {
            m_rayDirectionInverse[k] = dir[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0 ? 1 : 0;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!collect.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        // As for sweeps: a lone collider holding the start gives no hit.
        if (inside.Visit(proxy)) return true;
        if (collect.m_closestHitFraction > 0)  // the library's own walk stops casting at a hit on the start
            btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(), o->getWorldTransform(), collect);
        return true;
    }
};

struct SweepWithInside : SweepCollector {
    const SphereTest& inside;
    SweepWithInside(const QueryFilter& f, std::vector<Hit>& h, const SphereTest& i, btVector3 d, bool n)
        : SweepCollector(f, h, i.found, d, n), inside(i) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!SweepCollector::needsCollision(proxy)) return false;
        // A lone collider holding the start gives no sweep hit (the collector skips it): spare the
        // library its sweep out from inside, its slowest case.
        return !inside.Visit(proxy);
    }
};

// Runs the ray or sweep; the colliders holding its start land in `inside`. False when the library
// stopped a sweep's walk early (a hit right at the start), which leaves `inside` incomplete.
bool CastOnce(PhysicsWorld::Query kind, const QueryFilter& filter, const btVector3& from, const btVector3& to,
              const btVector3& dir, float length, float probeRadius, bool nearestOnly,
              std::vector<ColliderEntry*>& inside, std::vector<Hit>& hits) {
    btDiscreteDynamicsWorld* world = S().world.get();
    const SphereTest test{filter, from, probeRadius, kInsideDepth, inside};
    if (kind == PhysicsWorld::Query::Ray) {
        RayCollector collect(filter, hits, inside, nearestOnly);
        collect.from = from;
        collect.to = to;
        RayWalk walk(from, to, dir, length, collect, test);
        const btVector3 reach(probeRadius, probeRadius, probeRadius);
        S().broadphase->rayTest(from, to, walk, -reach, reach);
        return true;
    }
    Scratch& q = Q();
    q.probeShape.setUnscaledRadius(probeRadius);
    SweepWithInside collect(filter, hits, test, dir, nearestOnly);
    world->convexSweepTest(&q.probeShape, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), collect);
    return collect.m_closestHitFraction > 0;
}

// Nearer first, ties to the first-made collider.
bool Nearer(const Hit& a, const Hit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.entry->order < b.entry->order;
}

// Where a ray or sweep runs: its unit direction, its length within the world's reach, its ends and
// its filter.
struct Line {
    Vector3 dir;
    float length = 0.0f;
    btVector3 from, to;
    QueryFilter filter;
};

// Brings the world in step and sets the line up. False when there is nothing to cast: no world, no
// direction or a negative distance.
bool StartLine(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
               Line& line) {
    State& s = S();
    if (!InSync(s)) PhysicsWorld::Sync();
    if (!s.world) return false;
    const float squared = direction.SqrMagnitude();
    line.dir = std::fabs(squared - 1.0f) < 1e-6f ? direction : direction.Normalized();
    if (line.dir == Vector3::Zero() || !(maxDistance >= 0.0f)) return false;
    line.length = std::min(maxDistance, kFar);
    line.from = ToBt(origin);
    line.to = ToBt(origin + line.dir * line.length);
    line.filter.mask = layerMask;
    line.filter.hitTriggers = s.hitTriggers;
    return true;
}

}  // namespace

void PhysicsWorld::Cast(Query kind, const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                        uint32_t layerMask, bool nearestOnly, std::vector<RaycastHit>& out) {
    out.clear();
    Line line;
    if (!StartLine(origin, direction, maxDistance, layerMask, line) || !(radius >= 0.0f)) return;
    const auto& [dir, length, from, to, filter] = line;
    State& s = S();
    Scratch& q = Q();
    std::vector<ColliderEntry*>& inside = q.inside;
    std::vector<Hit>& hits = q.hits;
    inside.clear();
    hits.clear();
    const float probeRadius = kind == Query::Ray ? kPointRadius : std::max(radius, kPointRadius);
    if (length > 0.0f && CastOnce(kind, filter, from, to, ToBt(dir), length, probeRadius, nearestOnly, inside, hits)) {
        SortEntries(inside);
    } else {
        // No walk, or one cut short: find the start's colliders on their own, then cast past them.
        inside.clear();
        hits.clear();
        Overlapping(probeRadius, from, filter, kInsideDepth, inside);
        if (length > 0.0f && !(nearestOnly && !inside.empty())) {
            if (kind == Query::Ray) {
                RayCollector collect(filter, hits, inside, nearestOnly);
                collect.from = from;
                collect.to = to;
                s.world->rayTest(from, to, collect);
            } else {
                q.probeShape.setUnscaledRadius(probeRadius);
                SweepCollector collect(filter, hits, inside, ToBt(dir), nearestOnly);
                s.world->convexSweepTest(&q.probeShape, btTransform(btQuaternion::getIdentity(), from),
                                         btTransform(btQuaternion::getIdentity(), to), collect);
            }
        }
    }
    for (ColliderEntry* e : inside) {
        out.push_back({origin, -dir, 0.0f, e->collider, e->collider->AttachedRigidbody(), e->collider->GetTransform()});
        if (nearestOnly) return;
    }
    if (length <= 0.0f) return;
    if (hits.size() > 1) std::sort(hits.begin(), hits.end(), Nearer);
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    for (const Hit& h : hits) out.push_back(ToHit(h, length));
}

bool PhysicsWorld::NearestRay(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                              RaycastHit& hit) {
    Line line;
    if (!StartLine(origin, direction, maxDistance, layerMask, line)) return false;
    Scratch& q = Q();
    if (!(line.length > 0.0f)) {
        // A ray of no length is an overlap test at its start: the general cast has it.
        Cast(Query::Ray, origin, 0.0f, direction, maxDistance, layerMask, true, q.results);
        if (q.results.empty()) return false;
        hit = q.results.front();
        return true;
    }
    q.inside.clear();
    q.hits.clear();
    CastOnce(Query::Ray, line.filter, line.from, line.to, ToBt(line.dir), line.length, kPointRadius, true, q.inside,
             q.hits);
    // What the cast's sort and a look at its front would give, without the sort.
    if (!q.inside.empty()) {
        const ColliderEntry* first = *std::min_element(q.inside.begin(), q.inside.end(), MadeBefore);
        Collider* collider = first->collider;
        hit = {origin, -line.dir, 0.0f, collider, collider->AttachedRigidbody(), collider->GetTransform()};
        return true;
    }
    if (q.hits.empty()) return false;
    hit = ToHit(*std::min_element(q.hits.begin(), q.hits.end(), Nearer), line.length);
    return true;
}

void PhysicsWorld::Overlap(const Vector3& center, float radius, uint32_t layerMask, std::vector<Collider*>& found) {
    found.clear();
    Sync();
    State& s = S();
    if (!s.world || !(radius >= 0.0f)) return;
    QueryFilter filter;
    filter.mask = layerMask;
    filter.hitTriggers = s.hitTriggers;
    std::vector<ColliderEntry*>& entries = Q().found;
    entries.clear();
    Overlapping(std::max(radius, kPointRadius), ToBt(center), filter, 0.0f, entries);
    for (ColliderEntry* e : entries) found.push_back(e->collider);
}

}  // namespace engine
