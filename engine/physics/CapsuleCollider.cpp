/*
 * Turns a capsule stored in local terms into a world segment and radius. WorldSegment does the
 * conversion, and GetBounds and ClosestPoint pass its result to CapsuleSegment for the geometry.
 * DescribeShape hands over the local values with no scale applied.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CapsuleSegment.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // WorldSegment indexes vectors with this value, so it must stay within 0 to 2: 5 is stored as
    // 2.
    direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const {
    const Transform* t = GetTransform();
    const Vector3 s = t->GetLossyScale();
    const int axis = direction;
    // The modulo picks the two axes across the capsule, 2 and 0 for direction 1. The larger scale
    // wins: radius 0.5 under scales 1 and 3 becomes 1.5.
    worldRadius = std::abs(radius) * std::max(std::abs(s[(axis + 1) % 3]), std::abs(s[(axis + 2) % 3]));
    // Height includes the caps, so height 2 and radius 0.5 at scale 1 leave 0.5. A height below
    // the diameter gives 0, and the capsule becomes a sphere.
    const float half = std::max(0.0f, std::abs(height * s[axis]) * 0.5f - worldRadius);
    Vector3 local;
    local[axis] = 1.0f;
    // Only the rotation is applied here, because `half` already carries the scale.
    const Vector3 along = t->GetRotation() * local * half;
    const Vector3 c = t->TransformPoint(center);
    a = c + along;
    b = c - along;
}

void CapsuleCollider::GetBounds(Vector3& min, Vector3& max) const {
    CapsuleSegment seg;
    WorldSegment(seg.a, seg.b, seg.radius);
    seg.Bounds(min, max);
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& position) const {
    CapsuleSegment seg;
    WorldSegment(seg.a, seg.b, seg.radius);
    return seg.ClosestPoint(position);
}

void CapsuleCollider::DescribeShape(ColliderShape& shape) const {
    shape.type = ShapeType::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
}

namespace {
const ClassRegistration<CapsuleCollider> registration{"CapsuleCollider", [](auto& c) {
    c.Property("center", &CapsuleCollider::GetCenter, &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::GetDirection, &CapsuleCollider::SetDirection)
        .Property("isTrigger", &CapsuleCollider::IsTrigger, &CapsuleCollider::SetIsTrigger);
}};
}

}  // namespace engine
