/*
 * Holds a body's settings and last set velocities and passes the work to PhysicsWorld. Getters ask
 * the world for the live value and fall back to the stored field or the transform when there is
 * none. Setters store first and then notify the world, so values set while the body is out of it
 * are kept. Enabling adds the body; disabling or destroying removes it.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

// Takes the other's live velocities through its getters, as its fields may be older. The entry is
// not copied, so the copy starts outside the world.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), velocity(other.GetVelocity()), angularVelocity(other.GetAngularVelocity()), mass(other.mass),
      drag(other.drag), angularDrag(other.angularDrag), isKinematic(other.isKinematic), useGravity(other.useGravity),
      detectCollisions(other.detectCollisions), interpolate(other.interpolate) {}

Rigidbody::~Rigidbody() { PhysicsWorld::RemoveBody(this); }

Vector3 Rigidbody::GetVelocity() const {
    Vector3 linear, angular;
    return PhysicsWorld::ReadBodyVelocity(this, linear, angular) ? linear : velocity;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    velocity = value;
    PhysicsWorld::WriteBodyVelocity(this, &value, nullptr);
}

Vector3 Rigidbody::GetAngularVelocity() const {
    Vector3 linear, angular;
    return PhysicsWorld::ReadBodyVelocity(this, linear, angular) ? angular : angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    angularVelocity = value;
    PhysicsWorld::WriteBodyVelocity(this, nullptr, &value);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    if (kinematic) {
        // The live velocities are saved while the body still counts as dynamic, before the flag
        // changes.
        velocity = GetVelocity();
        angularVelocity = GetAngularVelocity();
    }
    isKinematic = kinematic;
    PhysicsWorld::BodySettingsChanged(this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity = use;
    PhysicsWorld::BodySettingsChanged(this);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    detectCollisions = detect;
    PhysicsWorld::BodySettingsChanged(this);
}

void Rigidbody::SetMass(float value) {
    // Bullet treats zero mass as a static body, so zero or less becomes 0.0001.
    mass = std::max(value, 1e-4f);
    PhysicsWorld::BodySettingsChanged(this);
}

void Rigidbody::SetDrag(float value) {
    drag = std::max(0.0f, value);
    PhysicsWorld::BodySettingsChanged(this);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = std::max(0.0f, value);
    PhysicsWorld::BodySettingsChanged(this);
}

Vector3 Rigidbody::GetPosition() const {
    Vector3 p, com;
    Quaternion r;
    return PhysicsWorld::ReadBodyPose(this, p, r, com) ? p : GetTransform()->GetPosition();
}

Quaternion Rigidbody::GetRotation() const {
    Vector3 p, com;
    Quaternion r;
    return PhysicsWorld::ReadBodyPose(this, p, r, com) ? r : GetTransform()->GetRotation();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    Vector3 p, com;
    Quaternion r;
    // Out of the world the transform's position stands in, without any centre offset.
    return PhysicsWorld::ReadBodyPose(this, p, r, com) ? com : GetTransform()->GetPosition();
}

// A null argument leaves that half of the pose out of the request.
void Rigidbody::MovePosition(const Vector3& position) { PhysicsWorld::MoveBody(this, &position, nullptr); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { PhysicsWorld::MoveBody(this, nullptr, &rotation); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { PhysicsWorld::ApplyForce(this, force, nullptr, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    PhysicsWorld::ApplyForce(this, force, &position, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { PhysicsWorld::ApplyTorque(this, torque, mode); }

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 target = WorldCenterOfMass();
    // Lowering the centre only tilts the direction; the distance still comes from the true
    // position. With force 100, radius 10, position (4,0,0), the body at the origin and modifier
    // 3, direction is (-0.8,0.6,0), scale 0.6 and the push (-48,36,0).
    const Vector3 centre = position - Vector3(0.0f, upwardsModifier, 0.0f);
    const float distance = Vector3::Distance(target, position);
    if (radius > 0.0f && distance > radius) return;
    // A radius of zero or less means full force at any distance.
    const float scale = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    Vector3 direction = (target - centre).Normalized();
    // A body exactly at the lowered centre has no direction away from it and is pushed up.
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    AddForce(direction * (force * scale), mode);
}

void Rigidbody::Sleep() { PhysicsWorld::SetBodySleeping(this, true); }
void Rigidbody::WakeUp() { PhysicsWorld::SetBodySleeping(this, false); }
bool Rigidbody::IsSleeping() const { return PhysicsWorld::IsBodySleeping(this); }

void Rigidbody::OnEnable() { PhysicsWorld::AddBody(this); }
void Rigidbody::OnDisable() { PhysicsWorld::RemoveBody(this); }

namespace {
const ClassRegistration<Rigidbody> registration{"Rigidbody", [](auto&) {}};
}

}  // namespace engine
