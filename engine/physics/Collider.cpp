/*
 * Ties a collider's life to the physics world: enabling adds it, disabling removes it, and
 * destruction is reported too. Shape and trigger changes go out through ShapeChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() : creationOrder(PhysicsWorld::NextColliderOrder()) {}

// A copy draws its own creation order, and its `entry` starts null, so it does not share the
// source's place in the world.
Collider::Collider(const Collider& other)
    : Behaviour(other), creationOrder(PhysicsWorld::NextColliderOrder()), isTrigger(other.isTrigger) {}

Collider::~Collider() { PhysicsWorld::ColliderDestroyed(this); }

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const { return PhysicsWorld::AttachedBody(this); }

// Each bounds getter runs GetBounds afresh; call that directly when both corners are needed.
Vector3 Collider::BoundsMin() const {
    Vector3 min, max;
    GetBounds(min, max);
    return min;
}

Vector3 Collider::BoundsMax() const {
    Vector3 min, max;
    GetBounds(min, max);
    return max;
}

Vector3 Collider::BoundsCenter() const {
    Vector3 min, max;
    GetBounds(min, max);
    return (min + max) * 0.5f;
}

void Collider::OnEnable() { PhysicsWorld::AddCollider(this); }
void Collider::OnDisable() { PhysicsWorld::RemoveCollider(this); }
void Collider::ShapeChanged() { PhysicsWorld::ColliderChanged(this); }

}  // namespace engine
