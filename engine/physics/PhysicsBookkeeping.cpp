/*
 * Keeps Bullet's collision objects, rigid bodies and constraints in step with the engine's
 * colliders, bodies and joints. Adding a component just creates an entry and raises dirty flags;
 * Attach, Rebuild and ConnectJoints create the Bullet side later. A collider either becomes a
 * child of its body's compound shape or stands alone as its own collision object. The state behind
 * S() owns the entries, and each component's entry pointer is null while it is not registered.
 * Bullet holds raw pointers, so an object has to leave its world before it or its shape is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldState.h"
#include "engine/time/Time.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::JointEntry;
using namespace detail::physics;

// ---- shapes

namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Replaces e.shape, which frees the old one, so the collider must be out of the world before this
// runs. The description and scale used are kept in built and builtScale; ShapePose and
// JoinsCompound read built.
void BuildShape(ColliderEntry& e) {
    Collider* c = e.collider;
    ColliderShape d;
    c->DescribeShape(d);
    // Bullet poses carry rotation and translation but no scale, so the scale is baked into the
    // shape. Controllers ignore it.
    const Vector3 s = d.type == ShapeType::Controller ? Vector3::One() : c->GetTransform()->GetLossyScale();
    e.built = d;
    e.builtScale = s;
    e.trigger = c->IsTrigger();
    e.meshData.reset();
    switch (d.type) {
        case ShapeType::Box: {
            const Vector3 half = Vector3::Scale(d.size, s) * 0.5f;
            e.shape = std::make_unique<btBoxShape>(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
            break;
        }
        case ShapeType::Sphere:
            // A Bullet sphere cannot stretch unevenly, so the largest axis decides: radius 0.5
            // under scale (1, -3, 2) gives 1.5.
            e.shape = std::make_unique<btSphereShape>(std::fabs(d.radius) * MaxAbs(MaxAbs(s.x, s.y), s.z));
            break;
        case ShapeType::Capsule:
        case ShapeType::Controller: {
            const int axis = std::clamp(d.direction, 0, 2);
            const float r = std::fabs(d.radius) * MaxAbs(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            // Bullet's capsule height leaves out the two caps. At unit scale, height 2 and radius
            // 0.5 give h = 1; height 0.8 would give -0.2 and is clamped to 0, which leaves a
            // sphere.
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
            // Without a triangle there is nothing to build a tree over; the empty shape still
            // gives the collision object a valid shape pointer.
            if (e.meshIndices.size() < 3 || e.meshVertices.empty()) {
                e.shape = std::make_unique<btEmptyShape>();
                break;
            }
            // Bullet reads both arrays in place, so meshIndices and meshVertices must stay
            // unchanged for as long as this shape is in use. The vertex stride is that of
            // btVector3, which is wider than three floats.
            e.meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(), 3 * static_cast<int>(sizeof(int32_t)),
                static_cast<int>(e.meshVertices.size()), &e.meshVertices[0][0], static_cast<int>(sizeof(btVector3)));
            e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshData.get(), true);
            break;
        }
    }
    e.shapeDirty = false;
}

// Volume of the bounding box, not of the shape itself: a sphere of radius 1 counts as 8. It serves
// as a weight for the centre of mass, and the floor gives even a flat shape a positive one.
float Volume(const ColliderEntry& e) {
    const btVector3 ext = [&] {
        btVector3 mn, mx;
        e.shape->getAabb(btTransform::getIdentity(), mn, mx);
        return mx - mn;
    }();
    return std::max(1e-6f, static_cast<float>(ext.x() * ext.y() * ext.z()));
}

}  // namespace

namespace detail::physics {

// World pose of the shape, read from e.built, so the shape must have been built. A controller
// stays upright whatever the object's rotation. A mesh takes the object's pose as it is, having no
// centre offset.
btTransform ShapePose(const ColliderEntry& e) {
    const Transform* t = e.collider->GetTransform();
    if (e.built.type == ShapeType::Controller) return btTransform(btQuaternion::getIdentity(), ToBt(t->TransformPoint(e.built.center)));
    if (e.built.type == ShapeType::Mesh) return ObjectPose(t);
    return btTransform(ToBt(t->GetRotation()), ToBt(t->TransformPoint(e.built.center)));
}

}  // namespace detail::physics

// ---- world membership of colliders

namespace {

void RemoveStandalone(ColliderEntry& e) {
    if (e.object) {
        // Leaves the world before the reset below frees it.
        World()->removeCollisionObject(e.object.get());
        ObjectsChanged();
        e.object.reset();
        // The flag records that AddStandalone counted this object; the two keep the pair filter on
        // just while at least one follower of a body exists.
        if (e.bodyFollower) {
            e.bodyFollower = false;
            if (--S().bodyFollowers == 0) UsePairFilter(false);
        }
    }
}

void AddStandalone(ColliderEntry& e) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.shape.get());
    object->setWorldTransform(ShapePose(e));
    // Followers are moved along with a body or controller, so they are kinematic and kept from
    // sleeping. The rest are static.
    const bool follower = e.body || e.controller;
    object->setUserIndex(follower ? kFollower : kStatic);
    object->setUserPointer(&e);
    int flags = follower ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    if (follower) object->setActivationState(DISABLE_DEACTIVATION);
    World();
    // Followers of a body need the pair filter, which keeps them from pairing with their own body;
    // it goes in before the object, whose pairs are found as it joins.
    if (e.body) {
        e.bodyFollower = true;
        if (S().bodyFollowers++ == 0) UsePairFilter(true);
    }
    // The static mask leaves out the static group, as two objects that do not move need no contact
    // test.
    if (follower) World()->addCollisionObject(object.get(), kMovingGroup, kAllGroups);
    else World()->addCollisionObject(object.get(), kStaticGroup, kAllGroups & ~kStaticGroup);
    ObjectsChanged();
    ++S().insertsSinceBalance;
    e.object = std::move(object);
    // Marks which state of the transform the pose above was taken from.
    e.version = e.collider->GetTransform()->GetVersion();
}

// Colliders without a body, controllers, triggers and meshes stand alone and so add nothing to a
// body's mass centre or inertia. It reads e.built, so a dirty shape has to be built before asking.
bool JoinsCompound(const ColliderEntry& e) {
    return e.body && !e.controller && !e.collider->IsTrigger() && e.built.type != ShapeType::Mesh;
}

void TakeBodyOut(BodyEntry& b);

}  // namespace

namespace detail::physics {

BodyEntry* FindBody(const Rigidbody* rb) { return rb ? PhysicsWorld::EntryOf(rb) : nullptr; }

// Undoes either kind of membership; a child index of 0 or more means the collider sits in its
// body's compound. e.body is kept, so the caller clears it if the body is going away.
void Detach(ColliderEntry& e) {
    RemoveStandalone(e);
    if (e.body && e.child >= 0) {
        // The body may use this collider's shape directly, so the whole body leaves the world and
        // waits, marked dirty, for Rebuild.
        TakeBodyOut(*e.body);
        std::erase(e.body->children, &e);
        if (e.body->ownChild == &e) e.body->ownChild = nullptr;
        ObjectsChanged();
        MarkDirty(*e.body);
    }
    e.child = -1;
}

// Expects a detached collider: if e.object were still set, AddStandalone would free an object the
// world points to.
void Attach(ColliderEntry& e) {
    if (e.shapeDirty) BuildShape(e);
    if (JoinsCompound(e)) {
        MarkDirty(*e.body);  // the body picks it up when rebuilt
    } else {
        AddStandalone(e);
    }
}

}  // namespace detail::physics

// ---- bodies

namespace {

// The joint entries stay and become pending, so ConnectJoints can build new constraints once the
// bodies are back. Those hold the relative pose of that later moment.
void RemoveConstraintsOf(BodyEntry* b) {
    for (auto& j : S().joints)
        if (j->constraint && (j->a == b || j->b == b)) {
            World()->removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
            S().jointsPending = true;
        }
}

void TakeBodyOut(BodyEntry& b) {
    if (!b.body) return;
    // Constraints refer to the body, so they go first. The btRigidBody itself is kept, which lets
    // a later Rebuild still read its velocity.
    RemoveConstraintsOf(&b);
    if (b.body->isInWorld()) World()->removeRigidBody(b.body.get());
    ObjectsChanged();
    // Unhooks the child shapes, which the colliders own and may free next.
    if (b.compound)
        while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
}

}  // namespace

namespace detail::physics {

// Pose of a collider in the body's frame, which has the object's axes but its origin at the centre
// of mass. With com at (0, 1, 0), a collider centred at (0, 3, 0) from the object lands at (0, 2,
// 0). b.com must be final before this is called.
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
    // The flag keeps Bullet from handing the world's gravity to the body when it is added; the
    // zero vector below clears what it already has.
    body->setFlags((body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY) | (rb->UsesGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY));
    body->setGravity(rb->UsesGravity() ? ToBt(S().gravity) : btVector3(0, 0, 0));
    // Bullet's damping is the share of velocity lost per second, so this makes speed fall as
    // exp(-drag * t). Drag 1 gives 0.632, leaving about 37% after one second. Negative drag counts
    // as 0.
    const float linear = std::clamp(1.0f - std::exp(-std::max(0.0f, rb->GetDrag())), 0.0f, 1.0f);
    const float angular = std::clamp(1.0f - std::exp(-std::max(0.0f, rb->GetAngularDrag())), 0.0f, 1.0f);
    body->setDamping(linear, angular);
    // Bullet's setActivationState does not leave DISABLE_DEACTIVATION, so a body that stops being
    // kinematic needs the new btRigidBody that Rebuild makes.
    body->setActivationState(rb->IsKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body->setDeactivationTime(0);
}

// Builds the body anew from its colliders. The order matters: velocities are saved, the old body
// leaves the world, children and centre of mass are settled, and then the new body is made and
// added.
void Rebuild(BodyEntry& b) {
    State& s = S();
    Vector3 storedLinear, storedAngular;
    PhysicsWorld::StoredVelocity(b.rigidbody, storedLinear, storedAngular);
    btVector3 linear = ToBt(storedLinear), angular = ToBt(storedAngular);
    // The stored velocity serves a first build; an existing body knows better, even when Detach
    // has already taken it out of the world.
    if (b.body) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
    }
    TakeBodyOut(b);
    b.children.clear();
    for (auto& c : s.colliders) {
        if (c->body != &b) continue;
        // The standalone object leaves first because BuildShape frees its shape. JoinsCompound is
        // asked after the build, as the change may have moved the collider from one kind to the
        // other, for example by making it a trigger.
        if (c->shapeDirty) {
            RemoveStandalone(*c);
            BuildShape(*c);
            if (!JoinsCompound(*c)) AddStandalone(*c);
        }
        // s.colliders is sorted by creation order, so the child indices follow that order too.
        if (JoinsCompound(*c)) b.children.push_back(c.get());
    }
    // Centre of mass: the volume-weighted centre of the solid colliders.
    b.com = btVector3(0, 0, 0);
    const btTransform objectInverse = ObjectPose(b.rigidbody->GetTransform()).inverse();
    float total = 0.0f;
    for (ColliderEntry* c : b.children) {
        const float v = Volume(*c);
        // Volumes 1 and 3 at x = 0 and x = 4 give (0 + 12) / 4 = 3. With no children the centre
        // stays at the object's origin.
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
    // Bullet needs some shape even for a body without solid colliders. It is made once and reused
    // by later rebuilds.
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    // A body whose one collider sits on its own object uses that shape as it is: its frame is the
    // body's (the centre of mass is the shape's centre). The compound still gives the inertia.
    b.direct = b.children.size() == 1 && b.children[0]->transform == b.transform;
    b.ownChild = b.direct ? b.children[0] : nullptr;
    btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(b.empty.get())
                              : b.direct         ? b.children[0]->shape.get()
                                                 : static_cast<btCollisionShape*>(b.compound.get());

    const Rigidbody* rb = b.rigidbody;
    // Mass 0 tells Bullet that forces do not move the body. The floor keeps a dynamic body whose
    // mass is set to 0 from being taken for a static one.
    const float mass = rb->IsKinematic() ? 0.0f : std::max(rb->GetMass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        // There is no shape to derive inertia from, so a tenth of the mass on each axis lets
        // torques turn the body: mass 10 gives 1.
        if (b.children.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else b.compound->calculateLocalInertia(mass, inertia);
    }
    // Bullet puts a body's origin at its centre of mass, hence the shift by com; ReadBodyPose
    // undoes it.
    const btTransform pose = ObjectPose(rb->GetTransform()) * btTransform(btQuaternion::getIdentity(), b.com);
    b.motion = std::make_unique<btDefaultMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.motion.get(), shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBody);
    b.body->setUserPointer(&b);
    b.body->setSleepingThresholds(0.05f, 0.05f);
    // Needed before the body is added, because Bullet looks at its flags then.
    ApplySettings(b);
    World()->addRigidBody(b.body.get(), kMovingGroup, kAllGroups);  // a kinematic body pairs with statics too
    ObjectsChanged();
    ++s.insertsSinceBalance;
    // Joining the world can change gravity and activation state, so the settings are applied
    // again.
    ApplySettings(b);
    // Carries the motion over, so that adding a collider to a moving body does not stop it.
    if (!rb->IsKinematic()) {
        b.body->setLinearVelocity(linear);
        b.body->setAngularVelocity(angular);
    }
    b.version = rb->GetTransform()->GetVersion();
    b.dirty = false;
}

// The pose is that of the centre of mass, not of the object.
void MoveKinematicOrTeleport(BodyEntry& b, const btTransform& pose) {
    btRigidBody* body = b.body.get();
    // Bullet reads a kinematic body's pose from its motion state on each step, so a stale one
    // would pull the body back.
    b.motion->setWorldTransform(pose);
    body->setWorldTransform(pose);
    // A kinematic body keeps its old interpolation pose, from which Bullet works out the velocity
    // of the move. A teleported dynamic body gets the new pose in both places.
    if (!b.rigidbody->IsKinematic()) {
        body->setInterpolationWorldTransform(pose);
        body->activate(true);
    }
    // Refreshes the bounds now, so that the broadphase knows the new place before the next step.
    World()->updateSingleAabb(body);
}

}  // namespace detail::physics

// ---- joints

namespace detail::physics {

// A joint waits while its own body, or a connected body it names, is not in the world.
// jointsPending stays true as long as some joint has no constraint, so a later call tries again.
void ConnectJoints() {
    State& s = S();
    if (!s.jointsPending) return;
    s.jointsPending = false;
    for (auto& j : s.joints) {
        if (j->constraint) continue;
        s.jointsPending = true;  // until it connects below
        Rigidbody* own = j->joint->GetComponent<Rigidbody>();
        BodyEntry* a = own ? FindBody(own) : nullptr;
        if (!a || !a->body || !a->body->isInWorld()) continue;
        Rigidbody* other = j->joint->GetConnectedBody();
        BodyEntry* b = other ? FindBody(other) : nullptr;
        if (other && (!b || !b->body || !b->body->isInWorld())) continue;
        btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
        // Frame A is the identity, so frame B is a's pose seen from b, which fixes the present
        // relative pose. With a at x = 5 and an unrotated b at x = 2 the offset is 3. Without a
        // second body, a's world pose serves.
        const btTransform frameB = b ? b->body->getWorldTransform().inverse() * a->body->getWorldTransform()
                                     : a->body->getWorldTransform();
        j->constraint = std::make_unique<btFixedConstraint>(*a->body, bodyB, btTransform::getIdentity(), frameB);
        j->a = a;
        j->b = b;
        // The true turns off collisions between the two linked bodies.
        World()->addConstraint(j->constraint.get(), true);
        // Setting the flag at the top of each pass would leave it true after the last joint
        // connects, so it is worked out again.
        s.jointsPending = std::any_of(s.joints.begin(), s.joints.end(), [](const auto& x) { return !x->constraint; });
    }
}

void BalanceAfterBulkInserts() {
    State& s = S();
    if (s.insertsSinceBalance < 64 || !s.world) return;
    // The inserts must also be at least a quarter of all objects: among 1000, 64 inserts are too
    // few (256 < 1000), while 250 are enough. This keeps the costly rebalancing for real bursts.
    if (s.insertsSinceBalance * 4 < static_cast<size_t>(s.world->getNumCollisionObjects())) return;
    s.insertsSinceBalance = 0;
    s.broadphase->optimize();
    s.balanceSteps = 3;
}

}  // namespace detail::physics

// ---- components in and out

void PhysicsWorld::AddCollider(Collider* collider) {
    if (collider->entry) return;
    State& s = S();
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->gameObject = collider->GetGameObject();
    entry->transform = collider->GetTransform();
    entry->order = collider->GetCreationOrder();
    entry->controller = dynamic_cast<CharacterController*>(collider) != nullptr;
    // The entry lives on the heap, so this pointer holds while the vector moves its unique_ptrs
    // around.
    collider->entry = entry.get();
    // Keeps the list in creation order whatever the order of enabling: with 3 and 7 present, 5
    // goes between them.
    auto at = std::lower_bound(s.colliders.begin(), s.colliders.end(), entry->order,
                               [](const auto& e, uint64_t order) { return e->order < order; });
    s.colliders.insert(at, std::move(entry));
    s.attachmentsDirty = true;
    s.watchesDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderEntry* e = collider->entry;
    if (!e) return;
    State& s = S();
    Detach(*e);
    ForgetPairsOf(collider);
    collider->entry = nullptr;
    // Frees the entry with its shape and object, so it has to come after Detach.
    std::erase_if(s.colliders, [e](const auto& p) { return p.get() == e; });
    s.watchesDirty = true;
}

void PhysicsWorld::ColliderDestroyed(Collider* collider) {
    RemoveCollider(collider);
    // Spares the scan of all ignored pairs for colliders that were not in one.
    if (!collider->inIgnoredPair) return;
    // No later collider takes its creation order, so its pairs could never apply again.
    const uint64_t order = collider->GetCreationOrder();
    std::erase_if(S().ignoredPairs, [order](const auto& key) { return key.first == order || key.second == order; });
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    if (ColliderEntry* e = collider->entry) {
        e->shapeDirty = true;
        S().attachmentsDirty = true;
    }
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* collider) {
    if (const ColliderEntry* e = collider->entry) {
        // e->body may be out of date while attachments are dirty, so the sync comes first. A
        // collider without an entry searches its parents instead, and a controller reports no
        // body.
        if (S().attachmentsDirty) Sync();
        return e->body ? e->body->rigidbody : nullptr;
    }
    return dynamic_cast<const CharacterController*>(collider) ? nullptr : collider->GetComponentInParent<Rigidbody>();
}

BodyEntry* PhysicsWorld::EntryOf(const Rigidbody* body) { return body->entry; }

// Velocity kept on the component for times without a Bullet body: RemoveBody saves it and Rebuild
// picks it up.
void PhysicsWorld::StoredVelocity(const Rigidbody* body, Vector3& linear, Vector3& angular) {
    linear = body->velocity;
    angular = body->angularVelocity;
}

namespace {
// Bodies join the world at the next sync; reads and pushes that need the body bring it forward.
void EnsureBuilt(const Rigidbody* body) {
    const BodyEntry* b = PhysicsWorld::EntryOf(body);
    // A rebuild replaces b->body, so callers look it up after this call and not before.
    if (b && (S().attachmentsDirty || b->dirty)) PhysicsWorld::Sync();
}
}  // namespace

// Creates just the entry; b->body stays null until Rebuild, which is why the functions below test
// for it.
void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->entry) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = body;
    entry->transform = body->GetTransform();
    entry->gameObject = body->GetGameObject();
    CopyBodyFlags(*entry);
    entry->joinOrder = S().nextJoinOrder++;
    body->entry = entry.get();
    S().bodies.push_back(std::move(entry));
    S().attachmentsDirty = true;
    S().bodiesDirty = true;
    S().watchesDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    BodyEntry* b = body->entry;
    if (!b) return;
    State& s = S();
    // Saved so that a body added again goes on at the same speed.
    if (b->body) {
        body->velocity = FromBt(b->body->getLinearVelocity());
        body->angularVelocity = FromBt(b->body->getAngularVelocity());
    }
    TakeBodyOut(*b);
    for (auto& c : s.colliders)
        if (c->body == b) {
            // Detach needs c->body to find the compound, so the pointer is cleared after it. The
            // dirty flag below asks for these colliders to be attached again.
            Detach(*c);
            c->body = nullptr;
        }
    body->entry = nullptr;
    std::erase_if(s.bodies, [b](const auto& p) { return p.get() == b; });
    s.attachmentsDirty = true;
    s.watchesDirty = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* body) {
    if (BodyEntry* b = body->entry) {
        CopyBodyFlags(*b);
        if (!b->body) return;
        const bool wasKinematic = b->body->isKinematicObject();
        // Compares inverse masses with the same floor as Rebuild: mass 2 expects 0.5. A new mass
        // or kinematic state changes the inertia and needs a rebuild, while drag and gravity can
        // be applied in place.
        if (wasKinematic != body->IsKinematic() || b->body->getInvMass() != (body->IsKinematic() ? 0.0f : 1.0f / std::max(body->GetMass(), 1e-4f))) {
            MarkDirty(*b);
        } else {
            ApplySettings(*b);
            b->body->activate(true);
        }
    }
}

bool PhysicsWorld::ReadBodyVelocity(const Rigidbody* body, Vector3& linear, Vector3& angular) {
    const BodyEntry* b = body->entry;
    // Unlike ReadBodyPose this does not bring a sync forward; false means there is no Bullet body
    // to read.
    if (!b || !b->body) return false;
    linear = FromBt(b->body->getLinearVelocity());
    angular = FromBt(b->body->getAngularVelocity());
    return true;
}

// A null pointer leaves that velocity as it is. Setting a velocity does not wake a sleeping Bullet
// body, hence the activate call.
void PhysicsWorld::WriteBodyVelocity(Rigidbody* body, const Vector3* linear, const Vector3* angular) {
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    if (linear) b->body->setLinearVelocity(ToBt(*linear));
    if (angular) b->body->setAngularVelocity(ToBt(*angular));
    b->body->activate(true);
}

bool PhysicsWorld::ReadBodyPose(const Rigidbody* body, Vector3& position, Quaternion& rotation, Vector3& centerOfMass) {
    EnsureBuilt(body);
    const BodyEntry* b = body->entry;
    if (!b || !b->body) return false;
    const btTransform& pose = b->body->getWorldTransform();
    // Takes the shift by com out again: an unrotated body at (5, 1, 0) with com (0, 1, 0) puts its
    // object at (5, 0, 0).
    const btTransform objectPose = pose * btTransform(btQuaternion::getIdentity(), -b->com);
    position = FromBt(objectPose.getOrigin());
    rotation = FromBt(objectPose.getRotation());
    centerOfMass = FromBt(pose.getOrigin());
    return true;
}

// Without an entry the transform moves at once. With one the target is just stored, and a second
// call before it is used replaces the first.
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
    EnsureBuilt(body);
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    btRigidBody* rb = b->body.get();
    const btScalar mass = rb->getInvMass() > 0 ? 1.0f / rb->getInvMass() : 0.0f;
    const btVector3 f = ToBt(force);
    // Offset from the centre of mass in world axes; without a position it is zero and the force
    // causes no turning.
    const btVector3 rel = atPosition ? ToBt(*atPosition) - rb->getCenterOfMassPosition() : btVector3(0, 0, 0);
    switch (mode) {
        case ForceMode::Force: rb->applyForce(f, rel); break;
        // Multiplying by the mass cancels Bullet's division by it: 3 on a body of mass 2 becomes a
        // force of 6 and an acceleration of 3.
        case ForceMode::Acceleration: rb->applyForce(f * mass, rel); break;
        case ForceMode::Impulse: rb->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: rb->applyImpulse(f * mass, rel); break;
    }
    rb->activate(true);
}

void PhysicsWorld::ApplyTorque(Rigidbody* body, const Vector3& torque, ForceMode mode) {
    EnsureBuilt(body);
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    btRigidBody* rb = b->body.get();
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(t); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
        // Changing the velocity directly leaves inertia out. One fixed step's worth is added at
        // once: 10 with a step of 0.02 adds 0.2.
        case ForceMode::Acceleration: rb->setAngularVelocity(rb->getAngularVelocity() + t * Time::FixedDeltaTime()); break;
        case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + t); break;
    }
    rb->activate(true);
}

void PhysicsWorld::SetBodySleeping(Rigidbody* body, bool sleeping) {
    EnsureBuilt(body);
    BodyEntry* b = body->entry;
    if (!b || !b->body || body->IsKinematic()) return;
    if (sleeping) {
        // The sleeping state alone keeps the velocities, and the body would move off with them on
        // waking.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    } else {
        b->body->activate(true);
    }
}

bool PhysicsWorld::IsBodySleeping(const Rigidbody* body) {
    const BodyEntry* b = body->entry;
    // A kinematic body, or one not built yet, counts as awake.
    return b && b->body && !body->IsKinematic() && !b->body->isActive();
}

void PhysicsWorld::AddJoint(Joint* joint) {
    if (joint->entry) return;
    auto entry = std::make_unique<JointEntry>();
    entry->joint = joint;
    joint->entry = entry.get();
    S().joints.push_back(std::move(entry));
    // The constraint is left to ConnectJoints, as the bodies may not be built yet.
    S().jointsPending = true;
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
    JointEntry* j = joint->entry;
    if (!j) return;
    // Has to happen before the entry, which owns the constraint, is erased below.
    if (j->constraint) World()->removeConstraint(j->constraint.get());
    joint->entry = nullptr;
    // Wakes the bodies the joint held, as a sleeping one would not notice that it is free. Both
    // pointers are null if the joint did not connect, and b is null for a joint to the world.
    for (BodyEntry* b : {j->a, j->b})
        if (b && b->body) b->body->activate(true);
    std::erase_if(S().joints, [j](const auto& p) { return p.get() == j; });
}

}  // namespace engine
