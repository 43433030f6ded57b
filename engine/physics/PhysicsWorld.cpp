#include "engine/physics/PhysicsWorld.h"

#include <cstdint>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/time/Time.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using namespace detail::physics;

namespace {

struct ObjectInfo {
    bool dynamic = false;
    bool moving = false;
    bool trigger = false;
    bool detect = true;
    BodyEntry* body = nullptr;
    ColliderEntry* single = nullptr;
};

ObjectInfo InfoOf(const btCollisionObject* o) {
    ObjectInfo info;
    const int kind = o->getUserIndex();
    if (kind == kBody) {
        info.body = static_cast<BodyEntry*>(o->getUserPointer());
        info.dynamic = !info.body->kinematic;
        info.moving = true;
        info.detect = info.body->detectsCollisions;
    } else if (kind == kStatic || kind == kFollower) {
        info.single = static_cast<ColliderEntry*>(o->getUserPointer());
        info.body = info.single->body;
        info.trigger = info.single->trigger;
        info.moving = kind == kFollower;
        if (info.single->controller)
            info.detect = static_cast<CharacterController*>(info.single->collider)->DetectsCollisions();
        else if (info.body)
            info.detect = info.body->detectsCollisions;
    }
    return info;
}

const BodyEntry* BodyOf(const btCollisionObject* o) {
    const int kind = o->getUserIndex();
    if (kind == kBody) return static_cast<const BodyEntry*>(o->getUserPointer());
    if (kind == kStatic || kind == kFollower) return static_cast<const ColliderEntry*>(o->getUserPointer())->body;
    return nullptr;
}

}  // namespace

namespace detail::physics {

bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) {
    const ObjectInfo ia = InfoOf(a);
    const ObjectInfo ib = InfoOf(b);
    if (!ia.detect || !ib.detect) return false;
    if (ia.body && ia.body == ib.body) return false;
    if (ia.trigger || ib.trigger) {
        if (!ia.moving && !ib.moving) return false;
    } else if (!ia.dynamic && !ib.dynamic) {
        return false;
    }
    const State& s = S();
    if (!s.layerRules && s.ignoredPairs.empty()) return true;  // no pair rule to look up
    auto each = [](const ObjectInfo& i, auto f) {
        if (i.single) return f(i.single);
        if (i.body)
            for (const ColliderEntry* c : i.body->children)
                if (f(c)) return true;
        return false;
    };
    return each(ia, [&](const ColliderEntry* ca) { return each(ib, [&](const ColliderEntry* cb) { return PairAllowed(ca, cb); }); });
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && ObjectsMayTouch(a, b);
}

bool Dispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsResponse(a, b) && ObjectsMayTouch(a, b);
}

// Broad phase: only pairs that can never touch are dropped here (the pair cache keeps what it found);
// layer and switch rules are read live by the dispatcher.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (a->getUserIndex() == kStatic && b->getUserIndex() == kStatic) return false;
    const BodyEntry* body = BodyOf(a);
    return !(body && body == BodyOf(b));
}

btDiscreteDynamicsWorld* World() {
    State& s = S();
    if (!s.world) {
        s.config = std::make_unique<btDefaultCollisionConfiguration>();
        s.dispatcher = std::make_unique<Dispatcher>(s.config.get());
        s.broadphase = std::make_unique<btDbvtBroadphase>();
        s.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        s.world = std::make_unique<btDiscreteDynamicsWorld>(s.dispatcher.get(), s.broadphase.get(), s.solver.get(),
                                                            s.config.get());
        s.filter = std::make_unique<PairFilter>();
        s.world->getPairCache()->setOverlapFilterCallback(s.filter.get());
        s.world->setGravity(ToBt(s.gravity));
    }
    return s.world.get();
}

}  // namespace detail::physics

// ---- settings

Vector3 PhysicsWorld::Gravity() { return S().gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    State& s = S();
    s.gravity = gravity;
    if (!s.world) return;
    s.world->setGravity(ToBt(gravity));
    for (auto& b : s.bodies)
        if (b->body) {
            ApplySettings(*b);
            b->body->activate(true);
        }
}

bool& PhysicsWorld::QueriesHitTriggers() { return S().hitTriggers; }

void PhysicsWorld::IgnorePair(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b) return;
    const auto key = PairKey(a->GetCreationOrder(), b->GetCreationOrder());
    if (ignore) S().ignoredPairs.insert(key);
    else S().ignoredPairs.erase(key);
}

bool PhysicsWorld::IsPairIgnored(const Collider* a, const Collider* b) {
    if (!a || !b) return false;
    return S().ignoredPairs.contains(PairKey(a->GetCreationOrder(), b->GetCreationOrder()));
}

void PhysicsWorld::IgnoreLayers(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Warning("IgnoreLayerCollision: layers run from 0 to 31.");
        return;
    }
    uint32_t* masks = S().layerMasks;
    if (ignore) {
        masks[layer1] &= ~(1u << layer2);
        masks[layer2] &= ~(1u << layer1);
    } else {
        masks[layer1] |= 1u << layer2;
        masks[layer2] |= 1u << layer1;
    }
    S().layerRules = std::any_of(masks, masks + 32, [](uint32_t m) { return m != 0xFFFFFFFFu; });
}

bool PhysicsWorld::LayersIgnored(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !(S().layerMasks[layer1] & (1u << layer2));
}

uint64_t PhysicsWorld::NextColliderOrder() { return S().nextOrder++; }

void PhysicsWorld::Reset() {
    State& s = S();
    for (auto& j : s.joints) {
        if (j->constraint && s.world) s.world->removeConstraint(j->constraint.get());
        j->joint->entry = nullptr;
    }
    s.joints.clear();
    for (auto& c : s.colliders) {
        if (c->object && s.world) s.world->removeCollisionObject(c->object.get());
        c->collider->entry = nullptr;
    }
    for (auto& b : s.bodies) {
        if (b->body && s.world && b->body->isInWorld()) s.world->removeRigidBody(b->body.get());
        b->rigidbody->entry = nullptr;
    }
    s.colliders.clear();
    s.bodies.clear();
    s.world.reset();
    s.filter.reset();
    s.solver.reset();
    s.broadphase.reset();
    s.dispatcher.reset();
    s.config.reset();
    s = State();
}

namespace {
const Statics::Registration reset{"Physics", [] { PhysicsWorld::Reset(); }, -40};
const FrameHooks::Registration step{FramePhase::PhysicsStep, "Physics", [] { PhysicsWorld::Step(Time::FixedDeltaTime()); }};
}  // namespace

}  // namespace engine
