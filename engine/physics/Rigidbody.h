#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct BodyEntry;
}

enum class ForceMode {
    Force = 0,           // mass-dependent, over the step
    Acceleration = 5,    // mass-independent, over the step
    Impulse = 1,         // mass-dependent, at once
    VelocityChange = 2,  // mass-independent, at once
};

// Moves its object under gravity, forces and contacts; the colliders on its object and below it
// make its shape. A kinematic body is moved by its transform or MovePosition/MoveRotation and pushes
// dynamic bodies without being pushed.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool detect);
    float GetMass() const { return mass; }
    void SetMass(float value);
    float GetDrag() const { return drag; }
    void SetDrag(float value);
    float GetAngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    // Interpolated bodies show a pose blended between the last two steps between steps.
    bool IsInterpolated() const { return interpolate; }
    void SetInterpolation(bool on) { interpolate = on; }

    // The pose of the body as of the last step (or the transform while out of the world).
    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    Vector3 WorldCenterOfMass() const;

    // Moves the body to the pose at the next step (kinematic bodies sweep there, pushing others).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position` with a force that falls off linearly to zero at `radius` (0: no
    // fall-off); `upwardsModifier` lowers the apparent centre to lift the body.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    detail::BodyEntry* entry = nullptr;
    Vector3 velocity;
    Vector3 angularVelocity;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    bool detectCollisions = true;
    bool interpolate = false;
};

}  // namespace engine
