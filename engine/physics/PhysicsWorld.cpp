/*
 * Owns the Bullet world and the rules deciding which objects may touch. World() builds the library
 * parts on first use and Reset tears them down; both work on the shared State from S(). The broad
 * phase filter, while in use, drops hopeless pairs; the dispatcher then asks ObjectsMayTouch,
 * which works from facts packed into the objects and falls back to checking collider by collider.
 * Settings calls change State, and the pair checks read layer masks and ignored pairs from it
 * live.
 */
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

// The defaults describe an object that is none of the world's own: still, solid, detecting, with
// no entry behind it.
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

namespace {
// The pair checks run for every touching pair several times a step; what they read of an object is
// kept packed in its spare user indices, keyed by the revision of the rules and layers it was read
// at, so they need not reach the entries behind it.
constexpr int kDynamic = 1 << 0;
constexpr int kMoving = 1 << 1;
constexpr int kTrigger = 1 << 2;
constexpr int kDetect = 1 << 3;
constexpr int kHasBody = 1 << 4;
constexpr int kOneLayer = 1 << 5;  // one collider, whose layer follows
constexpr int kLayerShift = 6;     // 5 bits
// Twenty bits of the order end at bit 30, so the sign stays clear and -1 can mean no packed value.
constexpr int kBodyShift = 11;     // the low bits of the body's join order

int RulesKey() {
    const uint64_t sum = S().touchRevision + GameObject::LayerRevision();
    return static_cast<int>((sum & 0x3FFFFFFFu) << 1 | 1u);  // odd: never a new object's own value
}

// The packed facts of one of the world's own objects; -1 for any other object.
int Packed(const btCollisionObject* o, int key) {
    const int kind = o->getUserIndex();
    if (kind != kStatic && kind != kFollower && kind != kBody) return -1;
    // Facts read under this key are reused as they are, so a change to anything packed here has to
    // move one of the two revisions.
    if (o->getUserIndex3() == key) return o->getUserIndex2();
    const ObjectInfo info = InfoOf(o);
    int bits = (info.dynamic ? kDynamic : 0) | (info.moving ? kMoving : 0) | (info.trigger ? kTrigger : 0) |
               (info.detect ? kDetect : 0);
    if (info.body) bits |= kHasBody | static_cast<int>((info.body->joinOrder & 0xFFFFFu) << kBodyShift);
    const ColliderEntry* one = info.single;
    // A body with a single child can also be judged by one layer; with more children their layers
    // may differ.
    if (!one && info.body && info.body->children.size() == 1) one = info.body->children.front();
    // A static trigger on layer 3 with detection on and no body packs to 4 + 8 + 32 + 192 = 236.
    if (one) bits |= kOneLayer | LayerOf(one) << kLayerShift;
    auto* object = const_cast<btCollisionObject*>(o);
    object->setUserIndex2(bits);
    object->setUserIndex3(key);
    return bits;
}

// The pair rule over every pair of colliders of the two objects.
bool AnyPairAllowed(const btCollisionObject* a, const btCollisionObject* b) {
    const ObjectInfo ia = InfoOf(a);
    const ObjectInfo ib = InfoOf(b);
    auto each = [](const ObjectInfo& i, auto f) {
        if (i.single) return f(i.single);
        if (i.body)
            for (const ColliderEntry* c : i.body->children)
                if (f(c)) return true;
        return false;
    };
    // Stops at the first collider pair that is allowed, so one permitted pair lets the whole
    // objects touch.
    return each(ia, [&](const ColliderEntry* ca) { return each(ib, [&](const ColliderEntry* cb) { return PairAllowed(ca, cb); }); });
}

bool ObjectsMayTouchSlowly(const btCollisionObject* a, const btCollisionObject* b) {
    const ObjectInfo ia = InfoOf(a);
    const ObjectInfo ib = InfoOf(b);
    if (!ia.detect || !ib.detect) return false;
    if (ia.body && ia.body == ib.body) return false;
    // A trigger pair needs one moving object; a solid pair needs a dynamic one, so kinematic
    // bodies and static colliders do not meet.
    if (ia.trigger || ib.trigger) {
        if (!ia.moving && !ib.moving) return false;
    } else if (!ia.dynamic && !ib.dynamic) {
        return false;
    }
    const State& s = S();
    if (!s.layerRules && s.ignoredPairs.empty()) return true;  // no pair rule to look up
    return AnyPairAllowed(a, b);
}
}  // namespace

bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) {
    const int key = RulesKey();
    const int pa = Packed(a, key);
    const int pb = Packed(b, key);
    if (pa < 0 || pb < 0) return ObjectsMayTouchSlowly(a, b);
    if (!(pa & kDetect) || !(pb & kDetect)) return false;
    // The packed orders hold only their low 20 bits, so 3 and 1048579 look equal; BodyOf settles
    // such a match.
    if ((pa & pb & kHasBody) && (pa >> kBodyShift) == (pb >> kBodyShift) && BodyOf(a) == BodyOf(b)) return false;
    if ((pa | pb) & kTrigger) {
        if (!((pa | pb) & kMoving)) return false;
    } else if (!((pa | pb) & kDynamic)) {
        return false;
    }
    const State& s = S();
    // Ignored pairs are set per collider, which the packed bits cannot tell, so a single entry
    // forces the full check.
    if (!s.ignoredPairs.empty()) return AnyPairAllowed(a, b);
    if (!s.layerRules) return true;
    // Layers 3 and 8 touch if bit 8 of layerMasks[3] is set; IgnoreLayers changes both directions
    // together, so one lookup is enough.
    if ((pa & pb & kOneLayer))
        return (s.layerMasks[(pa >> kLayerShift) & 31] & (1u << ((pb >> kLayerShift) & 31))) != 0;
    return AnyPairAllowed(a, b);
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
    const bool staticA = a->getUserIndex() == kStatic, staticB = b->getUserIndex() == kStatic;
    if (staticA || staticB) return !(staticA && staticB);  // a static collider has no body to share
    const BodyEntry* body = BodyOf(a);
    return !(body && body == BodyOf(b));
}

void UsePairFilter(bool use) {
    State& s = S();
    // With no callback set, Bullet falls back to its own group and mask test.
    if (s.world) s.world->getPairCache()->setOverlapFilterCallback(use ? s.filter.get() : nullptr);
}

btDiscreteDynamicsWorld* World() {
    State& s = S();
    if (!s.world) {
        // The world keeps raw pointers to these parts; State owns them and they must outlive it.
        s.config = std::make_unique<btDefaultCollisionConfiguration>();
        s.dispatcher = std::make_unique<Dispatcher>(s.config.get());
        s.broadphase = std::make_unique<btDbvtBroadphase>();
        s.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        s.world = std::make_unique<btDiscreteDynamicsWorld>(s.dispatcher.get(), s.broadphase.get(), s.solver.get(),
                                                            s.config.get());
        s.filter = std::make_unique<PairFilter>();
        // Followers may have been counted before the world existed, when UsePairFilter had nothing
        // to set.
        if (s.bodyFollowers > 0) UsePairFilter(true);
        s.world->setGravity(ToBt(s.gravity));
    }
    return s.world.get();
}

}  // namespace detail::physics

// ---- settings

void PhysicsWorld::DetectionChanged() { ++S().touchRevision; }

Vector3 PhysicsWorld::Gravity() { return S().gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    State& s = S();
    s.gravity = gravity;
    // Without a world the stored value is enough, as World() applies it on creation.
    if (!s.world) return;
    s.world->setGravity(ToBt(gravity));
    for (auto& b : s.bodies)
        if (b->body) {
            // Settings are reapplied body by body and the body is forced awake, so that a sleeping
            // one also feels the new pull.
            ApplySettings(*b);
            b->body->activate(true);
        }
}

bool& PhysicsWorld::QueriesHitTriggers() { return S().hitTriggers; }

void PhysicsWorld::IgnorePair(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b) return;
    // The key is made from creation orders, not addresses, so a later collider at a reused address
    // does not inherit the rule.
    const auto key = PairKey(a->GetCreationOrder(), b->GetCreationOrder());
    if (ignore) {
        S().ignoredPairs.insert(key);
        // The flags stay set when a pair is lifted, as the collider may be in others.
        a->inIgnoredPair = b->inIgnoredPair = true;
    } else {
        S().ignoredPairs.erase(key);
    }
}

bool PhysicsWorld::IsPairIgnored(const Collider* a, const Collider* b) {
    if (!a || !b) return false;
    return S().ignoredPairs.contains(PairKey(a->GetCreationOrder(), b->GetCreationOrder()));
}

size_t PhysicsWorld::IgnoredPairCount() { return S().ignoredPairs.size(); }

void PhysicsWorld::IgnoreLayers(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Warning("IgnoreLayerCollision: layers run from 0 to 31.");
        return;
    }
    uint32_t* masks = S().layerMasks;
    if (ignore) {
        // Ignoring layers 3 and 5 clears bit 5 in masks[3] and bit 3 in masks[5].
        masks[layer1] &= ~(1u << layer2);
        masks[layer2] &= ~(1u << layer1);
    } else {
        masks[layer1] |= 1u << layer2;
        masks[layer2] |= 1u << layer1;
    }
    // Scanned afresh because lifting one rule may leave others in force.
    S().layerRules = std::any_of(masks, masks + 32, [](uint32_t m) { return m != 0xFFFFFFFFu; });
}

bool PhysicsWorld::LayersIgnored(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !(S().layerMasks[layer1] & (1u << layer2));
}

uint64_t PhysicsWorld::NextColliderOrder() { return S().nextOrder++; }

void PhysicsWorld::Reset() {
    State& s = S();
    // Joints go first, so no constraint is left holding a body that is removed. The components'
    // entry pointers are cleared along the way, so they do not point to freed entries.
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
    // The world goes before the parts it points to.
    s.world.reset();
    s.filter.reset();
    s.solver.reset();
    s.broadphase.reset();
    s.dispatcher.reset();
    s.config.reset();
    // Starting over from a default State also drops the set gravity, layer masks, ignored pairs
    // and the order counter.
    s = State();
}

namespace {
// These objects register themselves during static initialisation; Step then runs in the physics
// phase with the fixed time step.
const Statics::Registration reset{"Physics", [] { PhysicsWorld::Reset(); }, -40};
const FrameHooks::Registration step{FramePhase::PhysicsStep, "Physics", [] { PhysicsWorld::Step(Time::FixedDeltaTime()); }};
}  // namespace

}  // namespace engine
