#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// Where the last Move touched something, as bits.
enum class CollisionFlags : uint32_t {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags bit) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(bit)) != 0;
}

// An upright capsule moved by Move: it stops at solid colliders and slides along them, passes through
// triggers (which see it), and is not pushed by bodies: one in its way stops it, one that moved into it
// is passed through until they part. A Move starts clear of a fixed collider it was placed inside.
// OnControllerColliderHit goes to the components of its object once per collider touched during a Move.
class CharacterController : public Collider {
public:
    CollisionFlags Move(const Vector3& displacement);
    bool IsGrounded() const { return grounded; }
    CollisionFlags GetCollisionFlags() const { return flags; }
    // The displacement of the last Move over the frame's delta time, less the separation from what
    // it started inside.
    Vector3 GetVelocity() const { return velocity; }

    Vector3 GetCenter() const { return center; }
    void SetCenter(const Vector3& value);
    float GetRadius() const { return radius; }
    void SetRadius(float value);
    float GetHeight() const { return height; }
    void SetHeight(float value);
    float slopeLimit = 45.0f;   // degrees; steeper surfaces act as walls
    float stepOffset = 0.3f;    // kept for the game; Move does not step up ledges yet
    float skinWidth = 0.02f;    // gap kept to what it touches
    bool DetectsCollisions() const { return detectCollisions; }
    // Off: bodies and other controllers pass through it.
    void SetDetectCollisions(bool detect);

    // The world centres of the two cap spheres and the radius.
    void WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const;

    void GetBounds(Vector3& min, Vector3& max) const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    void DescribeShape(ColliderShape& shape) const override;

private:
    friend class PhysicsWorld;
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    Vector3 velocity;
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;
    bool detectCollisions = true;
};

}  // namespace engine
