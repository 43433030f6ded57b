/*
 * Keeps a sphere in local space, describes it to the physics side and answers world-space bounds
 * and closest-point questions from the transform's current position and scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

Vector3 SphereCollider::WorldCenter() const { return GetTransform()->TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    const Vector3 s = GetTransform()->GetLossyScale();
    // A sphere has one radius, so the largest axis wins: radius 0.5 under scale (1,-3,2) gives
    // 1.5.
    return std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

void SphereCollider::GetBounds(Vector3& min, Vector3& max) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    min = c - Vector3(r, r, r);
    max = c + Vector3(r, r, r);
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 d = position - c;
    const float distance = d.Magnitude();
    // Points inside come back unchanged, which also keeps a zero distance out of the division.
    // With radius 2 at the origin, (6,8,0) gives (1.2,1.6,0).
    return distance <= r ? position : c + d * (r / distance);
}

void SphereCollider::DescribeShape(ColliderShape& shape) const {
    shape.type = ShapeType::Sphere;
    shape.center = center;
    shape.radius = radius;
}

namespace {
const ClassRegistration<SphereCollider> registration{"SphereCollider", [](auto& c) {
    // Center and radius are registered through their setters, so writing either property also
    // calls ShapeChanged.
    c.Property("center", &SphereCollider::GetCenter, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::GetRadius, &SphereCollider::SetRadius)
        .Property("isTrigger", &SphereCollider::IsTrigger, &SphereCollider::SetIsTrigger);
}};
}

}  // namespace engine
