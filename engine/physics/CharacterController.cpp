/*
 * Keeps an upright capsule for a character and passes its movement to
 * PhysicsWorld::MoveController, which writes back the velocity, flags and grounded state. Size
 * changes are reported through ShapeChanged, and the geometry queries go through WorldSegment to
 * CapsuleSegment.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/physics/CapsuleSegment.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

CollisionFlags CharacterController::Move(const Vector3& displacement) {
    return PhysicsWorld::MoveController(this, displacement);
}

void CharacterController::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void CharacterController::SetRadius(float value) {
    radius = std::max(0.0f, value);
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    height = std::max(0.0f, value);
    ShapeChanged();
}

void CharacterController::SetDetectCollisions(bool detect) {
    detectCollisions = detect;
    // The flag is not among the values DescribeShape fills in, so this takes a separate
    // notification from ShapeChanged.
    PhysicsWorld::DetectionChanged();
}

void CharacterController::WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const {
    worldRadius = radius;
    // Height 2 and radius 0.5 put the cap centres 0.5 above and below the middle; a height under
    // the diameter gives a sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    const Vector3 c = GetTransform()->TransformPoint(center);
    // The offset runs along world Y, so the object's rotation moves the centre but does not tilt
    // the capsule.
    a = c + Vector3(0.0f, half, 0.0f);
    b = c - Vector3(0.0f, half, 0.0f);
}

void CharacterController::GetBounds(Vector3& min, Vector3& max) const {
    CapsuleSegment seg;
    WorldSegment(seg.a, seg.b, seg.radius);
    seg.Bounds(min, max);
}

Vector3 CharacterController::ClosestPoint(const Vector3& position) const {
    CapsuleSegment seg;
    WorldSegment(seg.a, seg.b, seg.radius);
    return seg.ClosestPoint(position);
}

void CharacterController::DescribeShape(ColliderShape& shape) const {
    shape.type = ShapeType::Controller;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = 1;
}

namespace {
const ClassRegistration<CharacterController> registration{"CharacterController", [](auto&) {}};
}

}  // namespace engine
