#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {

struct BodyEntry;

// What the world keeps for a collider. Solid convex colliders of a body are children of the body's
// compound shape; every other collider has a collision object of its own ("standalone"), static when
// it has no body, otherwise moved along with its transform.
struct ColliderEntry {
    Collider* collider = nullptr;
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
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;
    btVector3 com{0, 0, 0};  // centre of mass in the object's frame
    uint64_t version = ~0ull;
    bool dirty = true;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    btVector3 preStepVelocity{0, 0, 0};
    btTransform previousPose = btTransform::getIdentity();
};

struct JointEntry {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
};

}  // namespace detail

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::JointEntry;

namespace {

constexpr int kStatic = 1;      // user index of a standalone collider without a body
constexpr int kFollower = 2;    // standalone collider moved with a body, or a controller
constexpr int kBody = 3;        // a rigid body's compound
constexpr float kContactSlop = 0.01f;
constexpr float kFar = 1.0e5f;  // unlimited queries reach this far

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) {
    const Quaternion n = q.Normalized();
    return {n.x, n.y, n.z, n.w};
}
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform ObjectPose(const Transform* t) { return btTransform(ToBt(t->GetRotation()), ToBt(t->GetPosition())); }

struct PairState {
    Ref<Collider> a;  // the lower creation order
    Ref<Collider> b;
    bool trigger = false;
};

struct Touch {
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    bool trigger = false;
    struct Point {
        btVector3 point;
        btVector3 normalTowardsA;
        float distance;
    };
    std::vector<Point> points;
};

int LayerOf(const ColliderEntry* e) { return e->collider->GetGameObject()->GetLayer(); }

class Dispatcher;
class PairFilter;

struct State {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<Dispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<PairFilter> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // by creation order
    std::vector<std::unique_ptr<BodyEntry>> bodies;         // in the order they joined
    std::vector<std::unique_ptr<JointEntry>> joints;
    std::map<std::pair<uint64_t, uint64_t>, PairState> pairs;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
    uint32_t layerMasks[32];
    Vector3 gravity = Physics::DefaultGravity();
    bool hitTriggers = true;
    bool attachmentsDirty = false;
    uint64_t nextOrder = 1;

    State() { std::fill(std::begin(layerMasks), std::end(layerMasks), 0xFFFFFFFFu); }
};

State& S() {
    static State state;
    return state;
}

ColliderEntry* ColliderAt(const btCollisionObject* object, int child) {
    switch (object->getUserIndex()) {
        case kStatic:
        case kFollower:
            return static_cast<ColliderEntry*>(object->getUserPointer());
        case kBody: {
            auto* body = static_cast<BodyEntry*>(object->getUserPointer());
            if (body->children.empty()) return nullptr;
            if (child < 0 || child >= static_cast<int>(body->children.size())) child = 0;
            return body->children[static_cast<size_t>(child)];
        }
        default:
            return nullptr;
    }
}

bool PairAllowed(const ColliderEntry* a, const ColliderEntry* b) {
    const State& s = S();
    if (!(s.layerMasks[LayerOf(a)] & (1u << LayerOf(b)))) return false;
    const auto key = std::minmax(a->order, b->order);
    return !s.ignoredPairs.contains({key.first, key.second});
}

// Whether two world objects may touch at all: layers, ignored pairs, collision detection switches, and
// that someone moves (triggers need a body or controller on one side, contacts a dynamic body).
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
        info.dynamic = !info.body->rigidbody->IsKinematic();
        info.moving = true;
        info.detect = info.body->rigidbody->DetectsCollisions();
    } else if (kind == kStatic || kind == kFollower) {
        info.single = static_cast<ColliderEntry*>(o->getUserPointer());
        info.body = info.single->body;
        info.trigger = info.single->collider->IsTrigger();
        info.moving = kind == kFollower;
        if (info.single->controller)
            info.detect = static_cast<CharacterController*>(info.single->collider)->DetectsCollisions();
        else if (info.body)
            info.detect = info.body->rigidbody->DetectsCollisions();
    }
    return info;
}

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
    auto each = [](const ObjectInfo& i, auto f) {
        if (i.single) return f(i.single);
        if (i.body)
            for (const ColliderEntry* c : i.body->children)
                if (f(c)) return true;
        return false;
    };
    return each(ia, [&](const ColliderEntry* ca) { return each(ib, [&](const ColliderEntry* cb) { return PairAllowed(ca, cb); }); });
}

class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && ObjectsMayTouch(a, b);
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsResponse(a, b) && ObjectsMayTouch(a, b);
    }
};

// Broad phase: only pairs that can never touch are dropped here (the pair cache keeps what it found);
// layer and switch rules are read live by the dispatcher.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a->getUserIndex() == kStatic && b->getUserIndex() == kStatic) return false;
        const ObjectInfo ia = InfoOf(a);
        const ObjectInfo ib = InfoOf(b);
        return !(ia.body && ia.body == ib.body);
    }
};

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

// ---- shapes

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

void BuildShape(ColliderEntry& e) {
    Collider* c = e.collider;
    ColliderShape d;
    c->DescribeShape(d);
    const Vector3 s = d.type == ShapeType::Controller ? Vector3::One() : c->GetTransform()->GetLossyScale();
    e.built = d;
    e.builtScale = s;
    e.meshData.reset();
    switch (d.type) {
        case ShapeType::Box: {
            const Vector3 half = Vector3::Scale(d.size, s) * 0.5f;
            e.shape = std::make_unique<btBoxShape>(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
            break;
        }
        case ShapeType::Sphere:
            e.shape = std::make_unique<btSphereShape>(std::fabs(d.radius) * MaxAbs(MaxAbs(s.x, s.y), s.z));
            break;
        case ShapeType::Capsule:
        case ShapeType::Controller: {
            const int axis = std::clamp(d.direction, 0, 2);
            const float r = std::fabs(d.radius) * MaxAbs(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float h = std::max(0.0f, std::fabs(d.height * s[axis]) - 2.0f * r);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(r, h);
            else e.shape = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
        case ShapeType::Mesh: {
            e.meshVertices.clear();
            e.meshIndices = d.indices ? *d.indices : std::vector<int32_t>{};
            if (d.vertices)
                for (const Vector3& v : *d.vertices) e.meshVertices.push_back(ToBt(Vector3::Scale(v, s)));
            if (e.meshIndices.size() < 3 || e.meshVertices.empty()) {
                e.shape = std::make_unique<btEmptyShape>();
                break;
            }
            e.meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(), 3 * static_cast<int>(sizeof(int32_t)),
                static_cast<int>(e.meshVertices.size()), &e.meshVertices[0][0], static_cast<int>(sizeof(btVector3)));
            e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshData.get(), true);
            break;
        }
    }
    e.shapeDirty = false;
}

// The pose of a collider's shape frame in the world.
btTransform ShapePose(const ColliderEntry& e) {
    const Transform* t = e.collider->GetTransform();
    if (e.built.type == ShapeType::Controller) return btTransform(btQuaternion::getIdentity(), ToBt(t->TransformPoint(e.built.center)));
    if (e.built.type == ShapeType::Mesh) return ObjectPose(t);
    return btTransform(ToBt(t->GetRotation()), ToBt(t->TransformPoint(e.built.center)));
}

float Volume(const ColliderEntry& e) {
    const btVector3 ext = [&] {
        btVector3 mn, mx;
        e.shape->getAabb(btTransform::getIdentity(), mn, mx);
        return mx - mn;
    }();
    return std::max(1e-6f, static_cast<float>(ext.x() * ext.y() * ext.z()));
}

// ---- world membership of colliders

void RemoveStandalone(ColliderEntry& e) {
    if (e.object) {
        World()->removeCollisionObject(e.object.get());
        e.object.reset();
    }
}

void AddStandalone(ColliderEntry& e) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.shape.get());
    object->setWorldTransform(ShapePose(e));
    const bool follower = e.body || e.controller;
    object->setUserIndex(follower ? kFollower : kStatic);
    object->setUserPointer(&e);
    int flags = follower ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    if (follower) object->setActivationState(DISABLE_DEACTIVATION);
    World()->addCollisionObject(object.get());
    e.object = std::move(object);
    e.version = e.collider->GetTransform()->GetVersion();
}

bool JoinsCompound(const ColliderEntry& e) {
    return e.body && !e.controller && !e.collider->IsTrigger() && e.built.type != ShapeType::Mesh;
}

BodyEntry* FindBody(const Rigidbody* rb) { return rb ? PhysicsWorld::EntryOf(rb) : nullptr; }

void TakeBodyOut(BodyEntry& b);

void Detach(ColliderEntry& e) {
    RemoveStandalone(e);
    if (e.body && e.child >= 0) {
        TakeBodyOut(*e.body);
        std::erase(e.body->children, &e);
        e.body->dirty = true;
    }
    e.child = -1;
}

void Attach(ColliderEntry& e) {
    if (e.shapeDirty) BuildShape(e);
    if (JoinsCompound(e)) {
        e.body->dirty = true;  // the body picks it up when rebuilt
    } else {
        AddStandalone(e);
    }
}

// ---- bodies

void RemoveConstraintsOf(BodyEntry* b) {
    for (auto& j : S().joints)
        if (j->constraint && (j->a == b || j->b == b)) {
            World()->removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
        }
}

void TakeBodyOut(BodyEntry& b) {
    if (!b.body) return;
    RemoveConstraintsOf(&b);
    if (b.body->isInWorld()) World()->removeRigidBody(b.body.get());
    if (b.compound)
        while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
}

btTransform ChildLocal(const BodyEntry& b, const ColliderEntry& c) {
    const btTransform objectPose = ObjectPose(b.rigidbody->GetTransform());
    return btTransform(btQuaternion::getIdentity(), -b.com) * objectPose.inverse() * ShapePose(c);
}

void ApplySettings(BodyEntry& b) {
    Rigidbody* rb = b.rigidbody;
    btRigidBody* body = b.body.get();
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb->IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    body->setFlags((body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY) | (rb->UsesGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY));
    body->setGravity(rb->UsesGravity() ? ToBt(S().gravity) : btVector3(0, 0, 0));
    const float linear = std::clamp(1.0f - std::exp(-std::max(0.0f, rb->GetDrag())), 0.0f, 1.0f);
    const float angular = std::clamp(1.0f - std::exp(-std::max(0.0f, rb->GetAngularDrag())), 0.0f, 1.0f);
    body->setDamping(linear, angular);
    body->setActivationState(rb->IsKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body->setDeactivationTime(0);
}

void Rebuild(BodyEntry& b) {
    State& s = S();
    btVector3 linear = ToBt(b.rigidbody->GetVelocity()), angular = ToBt(b.rigidbody->GetAngularVelocity());
    if (b.body) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
    }
    TakeBodyOut(b);
    b.children.clear();
    for (auto& c : s.colliders) {
        if (c->body != &b) continue;
        if (c->shapeDirty) {
            RemoveStandalone(*c);
            BuildShape(*c);
            if (!JoinsCompound(*c)) AddStandalone(*c);
        }
        if (JoinsCompound(*c)) b.children.push_back(c.get());
    }
    // Centre of mass: the volume-weighted centre of the solid colliders.
    b.com = btVector3(0, 0, 0);
    const btTransform objectInverse = ObjectPose(b.rigidbody->GetTransform()).inverse();
    float total = 0.0f;
    for (ColliderEntry* c : b.children) {
        const float v = Volume(*c);
        b.com += (objectInverse * ShapePose(*c)).getOrigin() * v;
        total += v;
    }
    if (total > 0.0f) b.com /= total;
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (size_t i = 0; i < b.children.size(); ++i) {
        b.children[i]->child = static_cast<int>(i);
        b.compound->addChildShape(ChildLocal(b, *b.children[i]), b.children[i]->shape.get());
        b.children[i]->version = b.children[i]->collider->GetTransform()->GetVersion();
    }
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(b.empty.get()) : b.compound.get();

    const Rigidbody* rb = b.rigidbody;
    const float mass = rb->IsKinematic() ? 0.0f : std::max(rb->GetMass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        if (b.children.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else b.compound->calculateLocalInertia(mass, inertia);
    }
    const btTransform pose = ObjectPose(rb->GetTransform()) * btTransform(btQuaternion::getIdentity(), b.com);
    b.motion = std::make_unique<btDefaultMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.motion.get(), shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBody);
    b.body->setUserPointer(&b);
    b.body->setSleepingThresholds(0.05f, 0.05f);
    ApplySettings(b);
    World()->addRigidBody(b.body.get());
    ApplySettings(b);
    if (!rb->IsKinematic()) {
        b.body->setLinearVelocity(linear);
        b.body->setAngularVelocity(angular);
    }
    b.previousPose = pose;
    b.version = rb->GetTransform()->GetVersion();
    b.dirty = false;
}

void MoveKinematicOrTeleport(BodyEntry& b, const btTransform& pose) {
    btRigidBody* body = b.body.get();
    b.motion->setWorldTransform(pose);
    body->setWorldTransform(pose);
    if (!b.rigidbody->IsKinematic()) {
        body->setInterpolationWorldTransform(pose);
        body->activate(true);
    }
    World()->updateSingleAabb(body);
}

// ---- joints

void ConnectJoints() {
    State& s = S();
    for (auto& j : s.joints) {
        if (j->constraint) continue;
        Rigidbody* own = j->joint->GetComponent<Rigidbody>();
        BodyEntry* a = own ? FindBody(own) : nullptr;
        if (!a || !a->body || !a->body->isInWorld()) continue;
        Rigidbody* other = j->joint->GetConnectedBody();
        BodyEntry* b = other ? FindBody(other) : nullptr;
        if (other && (!b || !b->body || !b->body->isInWorld())) continue;
        btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
        const btTransform frameB = b ? b->body->getWorldTransform().inverse() * a->body->getWorldTransform()
                                     : a->body->getWorldTransform();
        j->constraint = std::make_unique<btFixedConstraint>(*a->body, bodyB, btTransform::getIdentity(), frameB);
        j->a = a;
        j->b = b;
        World()->addConstraint(j->constraint.get(), true);
    }
}

// ---- callbacks

GameObject* ReceiverOf(Collider* c) {
    Rigidbody* rb = c->AttachedRigidbody();
    return rb ? rb->GetGameObject() : c->GetGameObject();
}

template <class F>
void Deliver(GameObject* go, F&& call) {
    if (!go || !go->ActiveInHierarchy() || go->IsMarkedForDestruction()) return;
    std::vector<ObjectId> ids;
    for (const auto& c : go->Components()) ids.push_back(c->GetInstanceId());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(detail::Lookup(id));
        if (c && c->IsAwake() && !c->IsMarkedForDestruction()) call(c);
    }
}

enum class Phase { Enter, Stay, Exit };

Vector3 VelocityOf(Collider* c, bool preStep) {
    Rigidbody* rb = c->AttachedRigidbody();
    BodyEntry* b = FindBody(rb);
    if (!b || !b->body) return Vector3::Zero();
    return FromBt(preStep ? b->preStepVelocity : b->body->getLinearVelocity());
}

void DeliverPair(Phase phase, Collider* a, Collider* b, bool trigger, const std::vector<Touch::Point>* points) {
    if (trigger) {
        auto send = [&](Collider* self, Collider* other) {
            auto call = [&](Component* comp) {
                if (!Object::IsAlive(other->GetInstanceId())) return;
                if (phase == Phase::Enter) comp->OnTriggerEnter(other);
                else if (phase == Phase::Stay) comp->OnTriggerStay(other);
                else comp->OnTriggerExit(other);
            };
            Deliver(self->GetGameObject(), call);
            GameObject* bodyObject = ReceiverOf(self);
            if (bodyObject != self->GetGameObject()) Deliver(bodyObject, call);
        };
        const ObjectId aId = a->GetInstanceId(), bId = b->GetInstanceId();
        send(a, b);
        if (Object::IsAlive(aId) && Object::IsAlive(bId)) send(b, a);
        return;
    }
    auto send = [&](Collider* self, Collider* other, float sign) {
        Collision collision;
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.relativeVelocity = VelocityOf(other, phase == Phase::Enter) - VelocityOf(self, phase == Phase::Enter);
        if (points)
            for (const Touch::Point& p : *points)
                collision.contacts.push_back({FromBt(p.point), FromBt(p.normalTowardsA) * sign, other});
        Deliver(ReceiverOf(self), [&](Component* comp) {
            if (!Object::IsAlive(other->GetInstanceId())) return;
            if (phase == Phase::Enter) comp->OnCollisionEnter(collision);
            else if (phase == Phase::Stay) comp->OnCollisionStay(collision);
            else comp->OnCollisionExit(collision);
        });
    };
    const ObjectId aId = a->GetInstanceId(), bId = b->GetInstanceId();
    send(a, b, 1.0f);
    if (Object::IsAlive(aId) && Object::IsAlive(bId)) send(b, a, -1.0f);
}

void GatherAndDeliver() {
    State& s = S();
    std::map<std::pair<uint64_t, uint64_t>, Touch> touches;
    btDispatcher* dispatcher = s.world->getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (m->getNumContacts() == 0 || !ObjectsMayTouch(o0, o1)) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderEntry* c0 = ColliderAt(o0, pt.m_index0);
            ColliderEntry* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !PairAllowed(c0, c1)) continue;
            const bool trigger = c0->collider->IsTrigger() || c1->collider->IsTrigger();
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            const bool swap = c1->order < c0->order;
            Touch& t = touches[{std::min(c0->order, c1->order), std::max(c0->order, c1->order)}];
            t.a = swap ? c1 : c0;
            t.b = swap ? c0 : c1;
            t.trigger = trigger;
            const btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            t.points.push_back({mid, swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB, pt.getDistance()});
        }
    }
    struct Event {
        Phase phase;
        Ref<Collider> a, b;
        bool trigger;
        std::vector<Touch::Point> points;
    };
    std::vector<Event> events;
    std::map<std::pair<uint64_t, uint64_t>, PairState> next;
    auto t = touches.begin();
    auto p = s.pairs.begin();
    while (t != touches.end() || p != s.pairs.end()) {
        if (p == s.pairs.end() || (t != touches.end() && t->first < p->first)) {
            std::stable_sort(t->second.points.begin(), t->second.points.end(),
                             [](const Touch::Point& x, const Touch::Point& y) { return x.distance < y.distance; });
            events.push_back({Phase::Enter, t->second.a->collider, t->second.b->collider, t->second.trigger, t->second.points});
            next[t->first] = {t->second.a->collider, t->second.b->collider, t->second.trigger};
            ++t;
        } else if (t == touches.end() || p->first < t->first) {
            if (p->second.a && p->second.b) events.push_back({Phase::Exit, p->second.a, p->second.b, p->second.trigger, {}});
            ++p;
        } else {
            std::stable_sort(t->second.points.begin(), t->second.points.end(),
                             [](const Touch::Point& x, const Touch::Point& y) { return x.distance < y.distance; });
            events.push_back({Phase::Stay, t->second.a->collider, t->second.b->collider, t->second.trigger, t->second.points});
            next[t->first] = p->second;
            ++t;
            ++p;
        }
    }
    s.pairs = std::move(next);
    for (const Event& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (a && b) DeliverPair(e.phase, a, b, e.trigger, e.phase == Phase::Exit ? nullptr : &e.points);
    }
}

void ForgetPairsOf(const Collider* c) {
    State& s = S();
    const uint64_t order = c->GetCreationOrder();
    std::erase_if(s.pairs, [&](const auto& kv) { return kv.first.first == order || kv.first.second == order; });
}

// ---- queries

struct QueryFilter {
    uint32_t mask = Physics::AllLayers;
    bool hitTriggers = true;
    const ColliderEntry* exclude = nullptr;
    const CharacterController* controller = nullptr;  // sweeps of a controller: solid colliders it may touch

    bool Passes(const ColliderEntry* e) const {
        if (!e || e == exclude) return false;
        if (!(mask & (1u << LayerOf(e)))) return false;
        if (e->collider->IsTrigger() && !hitTriggers) return false;
        if (controller) {
            if (!PairAllowed(exclude, e)) return false;
            if (e->controller && !static_cast<CharacterController*>(e->collider)->DetectsCollisions()) return false;
            if (e->body && !e->body->rigidbody->DetectsCollisions()) return false;
        }
        return true;
    }
    bool ObjectPasses(const btBroadphaseProxy* proxy) const {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int kind = o->getUserIndex();
        if (kind == kBody) return !static_cast<BodyEntry*>(o->getUserPointer())->children.empty();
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

void Keep(std::vector<Hit>& hits, const Hit& hit) {
    for (Hit& h : hits)
        if (h.entry == hit.entry) {
            if (hit.fraction < h.fraction) h = hit;
            return;
        }
    hits.push_back(hit);
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    const QueryFilter& filter;
    std::vector<Hit>& hits;
    const std::vector<ColliderEntry*>& skip;
    btVector3 from, to;
    bool nearest;
    RayCollector(const QueryFilter& f, std::vector<Hit>& h, const std::vector<ColliderEntry*>& s, bool n)
        : filter(f), hits(h), skip(s), nearest(n) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.ObjectPasses(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = ColliderAt(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!filter.Passes(e) || std::find(skip.begin(), skip.end(), e) != skip.end()) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Keep(hits, {e, static_cast<float>(r.m_hitFraction), from.lerp(to, r.m_hitFraction), n.normalized()});
        m_collisionObject = r.m_collisionObject;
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
        if (n.dot(direction) > 0.0f) {
            if (e->built.type != ShapeType::Mesh) return m_closestHitFraction;  // moving away from it
            n = -n;
        }
        Keep(hits, {e, static_cast<float>(r.m_hitFraction), r.m_hitPointLocal, n});
        if (nearest) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct ContactCollector : btCollisionWorld::ContactResultCallback {
    const QueryFilter& filter;
    const btCollisionObject* self;
    float maxDistance;
    std::vector<ColliderEntry*> found;
    btVector3 push{0, 0, 0};  // the deepest push that takes `self` out
    float deepest = 0.0f;
    ContactCollector(const QueryFilter& f, const btCollisionObject* s, float d) : filter(f), self(s), maxDistance(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && filter.ObjectPasses(proxy);
    }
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
        if (cp.getDistance() < deepest) {
            deepest = cp.getDistance();
            push = (selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * -cp.getDistance();
        }
        return 0;
    }
};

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

// ---- components in and out

void PhysicsWorld::AddCollider(Collider* collider) {
    if (collider->entry) return;
    State& s = S();
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->order = collider->GetCreationOrder();
    entry->controller = dynamic_cast<CharacterController*>(collider) != nullptr;
    collider->entry = entry.get();
    auto at = std::lower_bound(s.colliders.begin(), s.colliders.end(), entry->order,
                               [](const auto& e, uint64_t order) { return e->order < order; });
    s.colliders.insert(at, std::move(entry));
    s.attachmentsDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderEntry* e = collider->entry;
    if (!e) return;
    State& s = S();
    Detach(*e);
    ForgetPairsOf(collider);
    collider->entry = nullptr;
    std::erase_if(s.colliders, [e](const auto& p) { return p.get() == e; });
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    if (ColliderEntry* e = collider->entry) {
        e->shapeDirty = true;
        S().attachmentsDirty = true;
    }
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* collider) {
    if (const ColliderEntry* e = collider->entry) {
        if (S().attachmentsDirty) Sync();
        return e->body ? e->body->rigidbody : nullptr;
    }
    return dynamic_cast<const CharacterController*>(collider) ? nullptr : collider->GetComponentInParent<Rigidbody>();
}

BodyEntry* PhysicsWorld::EntryOf(const Rigidbody* body) { return body->entry; }

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->entry) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = body;
    body->entry = entry.get();
    S().bodies.push_back(std::move(entry));
    S().attachmentsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    BodyEntry* b = body->entry;
    if (!b) return;
    State& s = S();
    if (b->body) {
        body->velocity = FromBt(b->body->getLinearVelocity());
        body->angularVelocity = FromBt(b->body->getAngularVelocity());
    }
    TakeBodyOut(*b);
    for (auto& c : s.colliders)
        if (c->body == b) {
            Detach(*c);
            c->body = nullptr;
        }
    body->entry = nullptr;
    std::erase_if(s.bodies, [b](const auto& p) { return p.get() == b; });
    s.attachmentsDirty = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* body) {
    if (BodyEntry* b = body->entry) {
        if (!b->body) return;
        const bool wasKinematic = b->body->isKinematicObject();
        if (wasKinematic != body->IsKinematic() || b->body->getInvMass() != (body->IsKinematic() ? 0.0f : 1.0f / std::max(body->GetMass(), 1e-4f))) {
            b->dirty = true;
        } else {
            ApplySettings(*b);
            b->body->activate(true);
        }
    }
}

bool PhysicsWorld::ReadBodyVelocity(const Rigidbody* body, Vector3& linear, Vector3& angular) {
    const BodyEntry* b = body->entry;
    if (!b || !b->body) return false;
    linear = FromBt(b->body->getLinearVelocity());
    angular = FromBt(b->body->getAngularVelocity());
    return true;
}

void PhysicsWorld::WriteBodyVelocity(Rigidbody* body, const Vector3* linear, const Vector3* angular) {
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    if (linear) b->body->setLinearVelocity(ToBt(*linear));
    if (angular) b->body->setAngularVelocity(ToBt(*angular));
    b->body->activate(true);
}

bool PhysicsWorld::ReadBodyPose(const Rigidbody* body, Vector3& position, Quaternion& rotation, Vector3& centerOfMass) {
    const BodyEntry* b = body->entry;
    if (!b || !b->body) return false;
    const btTransform& pose = b->body->getWorldTransform();
    const btTransform objectPose = pose * btTransform(btQuaternion::getIdentity(), -b->com);
    position = FromBt(objectPose.getOrigin());
    rotation = FromBt(objectPose.getRotation());
    centerOfMass = FromBt(pose.getOrigin());
    return true;
}

void PhysicsWorld::MoveBody(Rigidbody* body, const Vector3* position, const Quaternion* rotation) {
    BodyEntry* b = body->entry;
    if (!b) {
        if (position) body->GetTransform()->SetPosition(*position);
        if (rotation) body->GetTransform()->SetRotation(*rotation);
        return;
    }
    if (position) {
        b->hasMovePosition = true;
        b->movePosition = *position;
    }
    if (rotation) {
        b->hasMoveRotation = true;
        b->moveRotation = *rotation;
    }
}

void PhysicsWorld::ApplyForce(Rigidbody* body, const Vector3& force, const Vector3* atPosition, ForceMode mode) {
    if (S().attachmentsDirty || (body->entry && body->entry->dirty)) Sync();
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    btRigidBody* rb = b->body.get();
    const btScalar mass = rb->getInvMass() > 0 ? 1.0f / rb->getInvMass() : 0.0f;
    const btVector3 f = ToBt(force);
    const btVector3 rel = atPosition ? ToBt(*atPosition) - rb->getCenterOfMassPosition() : btVector3(0, 0, 0);
    switch (mode) {
        case ForceMode::Force: rb->applyForce(f, rel); break;
        case ForceMode::Acceleration: rb->applyForce(f * mass, rel); break;
        case ForceMode::Impulse: rb->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: rb->applyImpulse(f * mass, rel); break;
    }
    rb->activate(true);
}

void PhysicsWorld::ApplyTorque(Rigidbody* body, const Vector3& torque, ForceMode mode) {
    if (S().attachmentsDirty || (body->entry && body->entry->dirty)) Sync();
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    btRigidBody* rb = b->body.get();
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(t); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
        case ForceMode::Acceleration: rb->setAngularVelocity(rb->getAngularVelocity() + t * Time::FixedDeltaTime()); break;
        case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + t); break;
    }
    rb->activate(true);
}

void PhysicsWorld::SetBodySleeping(Rigidbody* body, bool sleeping) {
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    if (sleeping) {
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    } else {
        b->body->activate(true);
    }
}

bool PhysicsWorld::IsBodySleeping(const Rigidbody* body) {
    const BodyEntry* b = body->entry;
    return b && b->body && !body->IsKinematic() && !b->body->isActive();
}

void PhysicsWorld::AddJoint(Joint* joint) {
    if (joint->entry) return;
    auto entry = std::make_unique<JointEntry>();
    entry->joint = joint;
    joint->entry = entry.get();
    S().joints.push_back(std::move(entry));
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
    JointEntry* j = joint->entry;
    if (!j) return;
    if (j->constraint) World()->removeConstraint(j->constraint.get());
    joint->entry = nullptr;
    for (BodyEntry* b : {j->a, j->b})
        if (b && b->body) b->body->activate(true);
    std::erase_if(S().joints, [j](const auto& p) { return p.get() == j; });
}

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
    const auto key = std::minmax(a->GetCreationOrder(), b->GetCreationOrder());
    if (ignore) S().ignoredPairs.insert({key.first, key.second});
    else S().ignoredPairs.erase({key.first, key.second});
}

bool PhysicsWorld::IsPairIgnored(const Collider* a, const Collider* b) {
    if (!a || !b) return false;
    const auto key = std::minmax(a->GetCreationOrder(), b->GetCreationOrder());
    return S().ignoredPairs.contains({key.first, key.second});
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
}

bool PhysicsWorld::LayersIgnored(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !(S().layerMasks[layer1] & (1u << layer2));
}

uint64_t PhysicsWorld::NextColliderOrder() { return S().nextOrder++; }

// ---- sync and step

namespace {
// Colliders whose body changed join or leave; dirty shapes and bodies are rebuilt.
void ProcessAttachments() {
    State& s = S();
    if (s.attachmentsDirty) {
        s.attachmentsDirty = false;
        for (auto& c : s.colliders) {
            BodyEntry* body = c->controller ? nullptr : FindBody(c->collider->GetComponentInParent<Rigidbody>());
            const bool joined = c->child >= 0 || c->object;
            if (joined && body == c->body && !c->shapeDirty) continue;
            Detach(*c);
            c->body = body;
            Attach(*c);
        }
    }
    for (auto& b : s.bodies)
        if (b->dirty) Rebuild(*b);
}
}  // namespace

void PhysicsWorld::Sync() {
    State& s = S();
    if (s.colliders.empty() && s.bodies.empty()) return;
    World();
    ProcessAttachments();
    for (auto& c : s.colliders) {
        const Transform* t = c->collider->GetTransform();
        if (t->GetVersion() != c->version && !c->controller && !(t->GetLossyScale() == c->builtScale)) {
            c->shapeDirty = true;
            s.attachmentsDirty = true;
        }
    }
    ProcessAttachments();
    for (auto& b : s.bodies) {
        const Transform* t = b->rigidbody->GetTransform();
        if (t->GetVersion() != b->version) {
            MoveKinematicOrTeleport(*b, ObjectPose(t) * btTransform(btQuaternion::getIdentity(), b->com));
            b->version = t->GetVersion();
        }
        bool childMoved = false;
        for (ColliderEntry* c : b->children) {
            const uint64_t v = c->collider->GetTransform()->GetVersion();
            if (v == c->version) continue;
            c->version = v;
            if (c->collider->GetTransform() == t) continue;
            b->compound->updateChildTransform(c->child, ChildLocal(*b, *c), false);
            childMoved = true;
        }
        if (childMoved) {
            b->compound->recalculateLocalAabb();
            World()->updateSingleAabb(b->body.get());
        }
    }
    for (auto& c : s.colliders) {
        if (!c->object) continue;
        const uint64_t v = c->collider->GetTransform()->GetVersion();
        if (v == c->version) continue;
        c->version = v;
        c->object->setWorldTransform(ShapePose(*c));
        World()->updateSingleAabb(c->object.get());
    }
    ConnectJoints();
}

void PhysicsWorld::Step(float seconds) {
    State& s = S();
    Sync();
    if (!s.world || seconds <= 0.0f) return;
    for (auto& b : s.bodies) {
        if (!b->body) continue;
        if (b->hasMovePosition || b->hasMoveRotation) {
            const btTransform current = b->body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b->com);
            const btVector3 position = b->hasMovePosition ? ToBt(b->movePosition) : current.getOrigin();
            const btQuaternion rotation = b->hasMoveRotation ? ToBt(b->moveRotation) : current.getRotation();
            MoveKinematicOrTeleport(*b, btTransform(rotation, position) * btTransform(btQuaternion::getIdentity(), b->com));
        }
        b->preStepVelocity = b->body->getLinearVelocity();
        b->previousPose = b->body->getWorldTransform();
    }
    s.world->stepSimulation(seconds, 0, seconds);
    for (auto& b : s.bodies) {
        if (!b->body) continue;
        const bool moved = b->hasMovePosition || b->hasMoveRotation;
        b->hasMovePosition = b->hasMoveRotation = false;
        if (b->rigidbody->IsKinematic() ? !moved : !b->body->isActive()) continue;
        const btTransform pose = b->body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b->com);
        Transform* t = b->rigidbody->GetTransform();
        t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->version = t->GetVersion();
        for (ColliderEntry* c : b->children) c->version = c->collider->GetTransform()->GetVersion();
    }
    Sync();
    GatherAndDeliver();
}

// ---- character controller

CollisionFlags PhysicsWorld::MoveController(CharacterController* controller, const Vector3& displacement) {
    ColliderEntry* e = controller->entry;
    if (!e) {
        Log::Warning("CharacterController.Move called on an inactive controller.", controller);
        return CollisionFlags::None;
    }
    Sync();
    if (!e->object) return CollisionFlags::None;
    auto* capsule = static_cast<btCapsuleShape*>(e->shape.get());
    const float halfSegment = capsule->getHalfHeight();
    const float skin = std::max(0.001f, controller->skinWidth);
    const float slopeCos = std::cos(std::clamp(controller->slopeLimit, 0.0f, 90.0f) * 0.0174532925f);
    Transform* t = controller->GetTransform();
    const btVector3 start = ShapePose(*e).getOrigin();
    btVector3 pos = start;

    QueryFilter filter;
    filter.mask = S().layerMasks[LayerOf(e)];
    filter.hitTriggers = false;
    filter.exclude = e;
    filter.controller = controller;
    const std::vector<ColliderEntry*> none;

    // Start clear of whatever the controller was placed inside.
    for (int i = 0; i < 4; ++i) {
        btCollisionObject probe;
        probe.setCollisionShape(capsule);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
        ContactCollector collect(filter, &probe, 0.0f);
        World()->contactTest(&probe, collect);
        if (collect.deepest >= 0.0f) break;
        pos += collect.push + collect.push.normalized() * 0.001f;
    }

    struct Touched {
        ColliderEntry* entry;
        btVector3 point, normal;
        float travelled;
    };
    std::vector<Touched> touched;
    uint32_t flags = 0;
    const btVector3 wanted = ToBt(displacement);
    btVector3 remaining = wanted;
    float travelled = 0.0f;
    for (int iteration = 0; iteration < 5 && remaining.length2() > 1e-12f; ++iteration) {
        const btScalar length = remaining.length();
        const btVector3 dir = remaining / length;
        std::vector<Hit> hits;
        SweepCollector sweep(filter, hits, none, dir, true);
        World()->convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), pos),
                                 btTransform(btQuaternion::getIdentity(), pos + remaining), sweep);
        const Hit* hit = nullptr;
        for (const Hit& h : hits)
            if (!hit || h.fraction < hit->fraction) hit = &h;
        if (!hit) {
            pos += remaining;
            travelled += length;
            break;
        }
        const float advance = std::max(0.0f, hit->fraction * length - skin);
        pos += dir * advance;
        travelled += advance;
        const btVector3 n = hit->normal;
        if (hit->point.y() <= pos.y() - halfSegment + 1e-3f && n.y() > 1e-3f) flags |= static_cast<uint32_t>(CollisionFlags::Below);
        else if (hit->point.y() >= pos.y() + halfSegment - 1e-3f && n.y() < -1e-3f) flags |= static_cast<uint32_t>(CollisionFlags::Above);
        else flags |= static_cast<uint32_t>(CollisionFlags::Sides);
        if (std::none_of(touched.begin(), touched.end(), [&](const Touched& x) { return x.entry == hit->entry; }))
            touched.push_back({hit->entry, hit->point, n, travelled});
        btVector3 rest = dir * (length - advance);
        btVector3 plane = n;
        if (n.y() < slopeCos && n.y() > -1e-3f) {  // too steep to climb: a wall
            plane = btVector3(n.x(), 0, n.z());
            if (plane.length2() > 1e-8f) plane.normalize();
            else plane = n;
        }
        rest -= plane * rest.dot(plane);
        if (rest.dot(wanted) <= 0.0f) break;
        remaining = rest;
    }
    const Vector3 moved = FromBt(pos - start);
    t->SetPosition(t->GetPosition() + moved);
    e->object->setWorldTransform(ShapePose(*e));
    World()->updateSingleAabb(e->object.get());
    e->version = t->GetVersion();

    const float dt = Time::DeltaTime();
    controller->velocity = dt > 0.0f ? moved / dt : Vector3::Zero();
    controller->flags = static_cast<CollisionFlags>(flags);
    controller->grounded = HasFlag(controller->flags, CollisionFlags::Below);

    const Vector3 moveDirection = displacement.Normalized();
    std::vector<std::pair<Ref<Collider>, ControllerColliderHit>> calls;
    for (const Touched& x : touched) {
        ControllerColliderHit hit;
        hit.controller = controller;
        hit.collider = x.entry->collider;
        hit.point = FromBt(x.point);
        hit.normal = FromBt(x.normal);
        hit.moveDirection = moveDirection;
        hit.moveLength = x.travelled;
        calls.emplace_back(x.entry->collider, hit);
    }
    const ObjectId self = controller->GetInstanceId();
    for (auto& [other, hit] : calls) {
        if (!Object::IsAlive(self) || !other) continue;
        hit.collider = other.Get();
        Deliver(controller->GetGameObject(), [&](Component* c) { c->OnControllerColliderHit(hit); });
    }
    return static_cast<CollisionFlags>(flags);
}

// ---- queries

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
