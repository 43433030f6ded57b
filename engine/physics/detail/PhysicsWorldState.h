#pragma once

// What the physics world's source files share. It pulls in the physics library, so only
// engine/physics/*.cpp may include it.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace detail {

struct BodyEntry;

// What the world keeps for a collider. Solid convex colliders of a body are children of the body's
// compound shape; every other collider has a collision object of its own ("standalone"), static when
// it has no body, otherwise moved along with its transform.
struct ColliderEntry {
    Collider* collider = nullptr;
    const GameObject* gameObject = nullptr;
    const Transform* transform = nullptr;
    uint64_t order = 0;
    ColliderShape built;
    Vector3 builtScale;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::vector<btVector3> meshVertices;
    std::vector<int32_t> meshIndices;
    std::unique_ptr<btCollisionObject> object;
    BodyEntry* body = nullptr;
    int child = -1;
    uint64_t version = ~0ull;
    bool shapeDirty = true;
    bool controller = false;
    bool trigger = false;  // as built; a change rebuilds the shape before the next query or step
    bool bodyFollower = false;  // its standalone object moves with a body (counted in State::bodyFollowers)
};

struct BodyEntry {
    // What every step reads comes first, so that it shares the entry's first lines. The library's
    // objects go in this order so that the body is destroyed before its motion state and shapes.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    Transform* transform = nullptr;
    uint64_t version = ~0ull;
    btVector3 com{0, 0, 0};  // centre of mass in the object's frame
    // The one child of a direct body, and the place of its watch as the last watch rebuild found it:
    // the step's write-back marks that watch current instead of reading the child's entry.
    ColliderEntry* ownChild = nullptr;
    uint32_t ownWatch = ~0u;
    // The component's flags, copied by its setters (through BodySettingsChanged), for the pair checks.
    bool kinematic = false;
    bool detectsCollisions = true;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    btVector3 preStepVelocity{0, 0, 0};
    bool dirty = true;
    bool direct = false;   // the body's shape is its one child's, not the compound
    bool touched = false;  // listed for the running sync
    const GameObject* gameObject = nullptr;  // the body's object, which receives its colliders' contact calls
    Rigidbody* rigidbody = nullptr;
    std::vector<ColliderEntry*> children;
    Vector3 movePosition;
    Quaternion moveRotation;
    uint64_t joinOrder = 0;
};

struct JointEntry {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
};

namespace physics {

inline constexpr int kStatic = 1;    // user index of a standalone collider without a body
inline constexpr int kFollower = 2;  // standalone collider moved with a body, or a controller
inline constexpr int kBody = 3;      // a rigid body's compound

inline btVector3 ToBt(const Vector3& v) {
#if defined(__SSE__)
    // Written whole: a copy read back at once right after would stall on a vector written in parts.
    btVector3 r;
    _mm_store_ps(r.m_floats, _mm_setr_ps(v.x, v.y, v.z, 0.0f));
    return r;
#else
    return {v.x, v.y, v.z};
#endif
}
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) {
    const Quaternion n = q.Normalized();
    return {n.x, n.y, n.z, n.w};
}
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ObjectPose(const Transform* t) { return btTransform(ToBt(t->GetRotation()), ToBt(t->GetPosition())); }

struct PairState {
    Ref<Collider> a;  // the lower creation order
    Ref<Collider> b;
    bool trigger = false;
};

inline int LayerOf(const ColliderEntry* e) { return e->gameObject->GetLayer(); }

// The library's hooks that apply the world's pair rules; defined with the world.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
};

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Filter groups of the world's objects, for the broad phase while it runs without PairFilter.
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
// Puts PairFilter in or out of the broad phase.
void UsePairFilter(bool use);

struct State {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<Dispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<PairFilter> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // by creation order
    // The transforms of the colliders, flat, so the check before every query stays cheap.
    static constexpr uint32_t kEnd = ~0u;
    struct Watch {
        const Transform* transform;
        uint64_t seen;
        ColliderEntry* entry;
        uint32_t next;  // the next watch of the same transform
    };
    std::vector<Watch> watches;
    // What is watched on each watched transform (its slot), so that a moved transform leads straight
    // to its colliders and bodies; a slot whose transform is another is stale.
    struct Watched {
        const Transform* transform;
        uint32_t firstWatch;
        uint32_t lastWatch;  // so that a transform's watches run in creation order
        uint32_t firstBody;  // into bodyWatches
    };
    std::vector<Watched> watched;
    std::vector<std::pair<BodyEntry*, uint32_t>> bodyWatches;  // a body and the next of its transform
    // The bodies a sync found moved (their own object or a child collider's), so that it visits no
    // body that stood still.
    std::vector<BodyEntry*> touched;
    uint64_t nextJoinOrder = 1;
    std::vector<Transform*> moved;
    bool watchesDirty = false;
    uint64_t syncedVersion = ~0ull;
    std::vector<std::unique_ptr<BodyEntry>> bodies;         // in the order they joined
    std::vector<std::unique_ptr<JointEntry>> joints;
    // Touching pairs of the last step, sorted by key.
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, PairState>> pairs;
    // When a controller's move took it into a trigger (game time, along the move), by pair key: the
    // enter call of the next step counts from then rather than from the step, which clears them.
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, double>> triggerEntries;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
    uint32_t layerMasks[32];
    bool layerRules = false;  // some pair of layers ignores the other
    Vector3 gravity = Physics::DefaultGravity();
    bool hitTriggers = true;
    bool attachmentsDirty = false;
    bool bodiesDirty = false;    // some body waits for a rebuild
    bool jointsPending = false;  // some joint waits for its bodies
    // Collision objects added since the broad phase was last balanced, and the steps after a bulk
    // insert that balance again (the library moves resting objects into its static tree meanwhile).
    size_t insertsSinceBalance = 0;
    // The world objects that hold a collider of each layer, for queries whose mask selects few;
    // rebuilt when objects join or leave the world or some layer changes.
    std::vector<const btCollisionObject*> layerObjects[32];
    bool layerObjectsDirty = true;
    uint64_t layerRevision = ~0ull;
    int balanceSteps = 0;
    uint64_t nextOrder = 1;
    // Rises when something the pair checks read of a world object changes other than by a new object
    // (body flags, a controller's switch).
    uint64_t touchRevision = 1;
    // Standalone objects that move with a body. While there are none, the broad phase needs no filter
    // of its own: the filter groups keep statics apart, and every other pair may touch.
    size_t bodyFollowers = 0;

    State() { std::fill(std::begin(layerMasks), std::end(layerMasks), 0xFFFFFFFFu); }
};

inline State& S() {
    static State state;
    return state;
}
// Nothing changed since the last sync (the common case before a query), so a sync would do nothing.
inline bool InSync(const State& s) {
    return s.world && !s.attachmentsDirty && !s.bodiesDirty && !s.watchesDirty && !s.jointsPending &&
           Transform::LatestVersion() == s.syncedVersion;
}
// The world, created on first use.
btDiscreteDynamicsWorld* World();
inline void CopyBodyFlags(BodyEntry& b) {
    b.kinematic = b.rigidbody->IsKinematic();
    b.detectsCollisions = b.rigidbody->DetectsCollisions();
    ++S().touchRevision;
}
inline void MarkDirty(BodyEntry& b) {
    b.dirty = true;
    S().bodiesDirty = true;
}
// World objects joined or left: the lists by layer are out of date.
inline void ObjectsChanged() { S().layerObjectsDirty = true; }
// Rebalances the broad phase once many objects went in one by one.
void BalanceAfterBulkInserts();

inline ColliderEntry* ColliderAt(const btCollisionObject* object, int child) {
    switch (object->getUserIndex()) {
        case kStatic:
        case kFollower:
            return static_cast<ColliderEntry*>(object->getUserPointer());
        case kBody: {
            auto* body = static_cast<BodyEntry*>(object->getUserPointer());
            if (body->ownChild) return body->ownChild;  // the only child, without a look at the list
            if (body->children.empty()) return nullptr;
            if (child < 0 || child >= static_cast<int>(body->children.size())) child = 0;
            return body->children[static_cast<size_t>(child)];
        }
        default:
            return nullptr;
    }
}

inline std::pair<uint64_t, uint64_t> PairKey(uint64_t a, uint64_t b) { return {std::min(a, b), std::max(a, b)}; }

inline bool PairAllowed(const ColliderEntry* a, const ColliderEntry* b) {
    const State& s = S();
    if (s.layerRules && !(s.layerMasks[LayerOf(a)] & (1u << LayerOf(b)))) return false;
    return s.ignoredPairs.empty() || !s.ignoredPairs.contains(PairKey(a->order, b->order));
}

// Whether two world objects may touch at all: layers, ignored pairs, collision detection switches, and
// that someone moves (triggers need a body or controller on one side, contacts a dynamic body).
bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b);

// ---- bookkeeping of colliders, bodies and joints

// The pose of a collider's shape frame in the world.
btTransform ShapePose(const ColliderEntry& e);
BodyEntry* FindBody(const Rigidbody* rb);
void Detach(ColliderEntry& e);
void Attach(ColliderEntry& e);
btTransform ChildLocal(const BodyEntry& b, const ColliderEntry& c);
void ApplySettings(BodyEntry& b);
void Rebuild(BodyEntry& b);
void MoveKinematicOrTeleport(BodyEntry& b, const btTransform& pose);
void ConnectJoints();

// ---- callbacks

// Hands `call` every awake component of an active object that is not being destroyed; components
// destroyed by an earlier call are skipped.
template <class F>
void Deliver(GameObject* go, F&& call) {
    if (!go || !go->ActiveInHierarchy() || go->IsMarkedForDestruction()) return;
    constexpr size_t kInline = 16;
    ObjectId inlineIds[kInline];
    std::vector<ObjectId> moreIds;
    const auto& components = go->Components();
    const size_t count = components.size();
    ObjectId* ids = inlineIds;
    if (count > kInline) {
        moreIds.resize(count);
        ids = moreIds.data();
    }
    for (size_t i = 0; i < count; ++i) ids[i] = components[i]->GetInstanceId();
    for (size_t i = 0; i < count; ++i) {
        auto* c = static_cast<Component*>(detail::Lookup(ids[i]));
        if (c && c->IsAwake() && !c->IsMarkedForDestruction()) {
            const Log::Scope running(c);
            call(c);
        }
    }
}

// Reads the contacts of the last step and sends enter, stay and exit calls.
void GatherAndDeliver();
void ForgetPairsOf(const Collider* c);

}  // namespace physics

}  // namespace detail

}  // namespace engine
