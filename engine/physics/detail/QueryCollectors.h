/*
 * Turns the physics library's raw ray, sweep and contact results into lists of colliders. A
 * QueryFilter works at two levels: ObjectPasses drops whole collision objects in the broad phase,
 * then Passes judges the collider that ColliderAt finds for a reported hit. Ray and sweep hits are
 * stored through Keep, while the contact collector lists colliders and remembers one push. The
 * collectors refer to the caller's filter and lists, which must outlive the query.
 */
#pragma once

// The filter and result collectors of the world's queries and of the controller sweep. Pulls in the
// physics library, so only engine/physics/*.cpp may include it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/PhysicsWorldState.h"

namespace engine::detail::physics {

struct QueryFilter {
    uint32_t mask = Physics::AllLayers;
    bool hitTriggers = true;
    const ColliderEntry* exclude = nullptr;
    const CharacterController* controller = nullptr;  // sweeps of a controller: solid colliders it may touch
    bool bodies = true;                                // false: colliders of rigid bodies are left out

    // With `controller` set, `exclude` must be set too, since PairAllowed reads its layer and
    // order. A null entry is refused, so ColliderAt's result can be passed in unchecked.
    bool Passes(const ColliderEntry* e) const {
        if (!e || e == exclude) return false;
        if (mask != Physics::AllLayers && !(mask & (1u << LayerOf(e)))) return false;
        if (!hitTriggers && e->trigger) return false;
        if (!bodies && e->body) return false;
        if (controller) {
            if (!PairAllowed(exclude, e)) return false;
            if (e->controller && !static_cast<CharacterController*>(e->collider)->DetectsCollisions()) return false;
            if (e->body && !e->body->rigidbody->DetectsCollisions()) return false;
        }
        return true;
    }
    // A body's object stands for all its children, which may differ in layer or trigger flag, so
    // they are left for Passes to judge one by one. A standalone object holds a single collider
    // and can be judged at once.
    bool ObjectPasses(const btBroadphaseProxy* proxy) const {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int kind = o->getUserIndex();
        if (kind == kBody) return bodies && !static_cast<BodyEntry*>(o->getUserPointer())->children.empty();
        if (kind == kStatic || kind == kFollower) return Passes(static_cast<ColliderEntry*>(o->getUserPointer()));
        return false;
    }
};

struct Hit {
    ColliderEntry* entry;
    float fraction;
    btVector3 point;
    btVector3 normal;
};

inline void Keep(std::vector<Hit>& hits, const Hit& hit) {
    for (Hit& h : hits)
        if (h.entry == hit.entry) {
            if (hit.fraction < h.fraction) h = hit;
            return;
        }
    hits.push_back(hit);
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    const QueryFilter& filter;
    std::vector<Hit>& hits;
    const std::vector<ColliderEntry*>& skip;
    // Not set by the constructor: fill them in before the cast, as addSingleResult interpolates
    // the hit point between them.
    btVector3 from, to;
    bool nearest;
    RayCollector(const QueryFilter& f, std::vector<Hit>& h, const std::vector<ColliderEntry*>& s, bool n)
        : filter(f), hits(h), skip(s), nearest(n) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.ObjectPasses(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound the library passes the child's index in m_triangleIndex. ColliderAt reads
        // the index for bodies alone, so a standalone mesh's triangle number has no effect.
        ColliderEntry* e = ColliderAt(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        // Returning the fraction unchanged keeps a rejected hit from shortening the ray, so
        // colliders behind it are still found.
        if (!filter.Passes(e) || std::find(skip.begin(), skip.end(), e) != skip.end()) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The library hands back unit normals; only a stray one is normalised here.
        const btScalar squared = n.length2();
        const btVector3 unit = squared > btScalar(0.999999) && squared < btScalar(1.000001) ? n : n.normalized();
        Keep(hits, {e, static_cast<float>(r.m_hitFraction), from.lerp(to, r.m_hitFraction), unit});
        m_collisionObject = r.m_collisionObject;
        // A shorter ray spares farther objects, but hits already kept stay: one at 0.7, then
        // another collider's at 0.3, leaves both in the list.
        if (nearest) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    std::vector<Hit>& hits;
    const std::vector<ColliderEntry*>& skip;
    btVector3 direction;
    bool nearest;
    SweepCollector(const QueryFilter& f, std::vector<Hit>& h, const std::vector<ColliderEntry*>& s, btVector3 d, bool n)
        : filter(f), hits(h), skip(s), direction(d), nearest(n) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.ObjectPasses(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = ColliderAt(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!filter.Passes(e) || std::find(skip.begin(), skip.end(), e) != skip.end()) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() < 1e-12f) return m_closestHitFraction;
        n.normalize();
        // A mesh normal whose dot with the direction is 0.8 is flipped to -0.8 and survives the
        // next test; the same 0.8 on a box is dropped there.
        if (e->built.type == ShapeType::Mesh && n.dot(direction) > 0.0f) n = -n;  // either side of a triangle
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;              // grazing or moving away
        Keep(hits, {e, static_cast<float>(r.m_hitFraction), r.m_hitPointLocal, n});
        if (nearest) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct ContactCollector : btCollisionWorld::ContactResultCallback {
    const QueryFilter& filter;
    const btCollisionObject* self;
    float maxDistance;
    std::vector<ColliderEntry*> own;
    std::vector<ColliderEntry*>& found;  // `own` unless the caller lends a list
    btVector3 push{0, 0, 0};  // the deepest push that takes `self` out
    float deepest = 0.0f;
    ContactCollector(const QueryFilter& f, const btCollisionObject* s, float d)
        : filter(f), self(s), maxDistance(d), found(own) {}
    ContactCollector(const QueryFilter& f, const btCollisionObject* s, float d, std::vector<ColliderEntry*>& out)
        : filter(f), self(s), maxDistance(d), found(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && filter.ObjectPasses(proxy);
    }
    // Climbs to the wrapper just below the root, whose index is the child's place in the compound.
    // A wrapper without a parent gives -1.
    static int ChildOf(const btCollisionObjectWrapper* w) {
        int index = -1;
        for (; w->m_parent; w = w->m_parent) index = w->m_index;
        return index;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > maxDistance) return 0;
        const bool selfIsA = w0->getCollisionObject() == self;
        const btCollisionObjectWrapper* other = selfIsA ? w1 : w0;
        ColliderEntry* e = ColliderAt(other->getCollisionObject(), ChildOf(other));
        if (!filter.Passes(e)) return 0;
        if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
        // `deepest` starts at 0, so a contact that is merely near joins `found` but adds no push.
        // The library's normal points from B to A: distance -0.2 with normal (0, 1, 0) pushes by
        // (0, 0.2, 0) if self is A, by (0, -0.2, 0) if it is B.
        if (cp.getDistance() < deepest) {
            deepest = cp.getDistance();
            push = (selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * -cp.getDistance();
        }
        return 0;
    }
};

}  // namespace engine::detail::physics
