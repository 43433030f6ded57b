/*
 * Places a box in the world by its transform, clamps points to it, and hands its local shape to
 * the physics world. Setters store the new value first and then call ShapeChanged, which reports
 * to PhysicsWorld::ColliderChanged. Bounds and point queries work from the current fields and
 * transform on every call, so there is no cached result to refresh.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    size = value;
    ShapeChanged();
}

void BoxCollider::GetBounds(Vector3& min, Vector3& max) const {
    const Transform* t = GetTransform();
    const Vector3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the sign on x, y and z: i = 5 gives +x, -y, +z. A rotation
        // can make any corner the extreme one, so all eight are tested.
        const Vector3 corner = center + Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const Vector3 p = t->TransformPoint(corner);
        // The first corner seeds both outputs, so the caller's initial values do not matter.
        if (i == 0) {
            min = max = p;
            continue;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    const Transform* t = GetTransform();
    const Vector3 local = t->InverseTransformPoint(position) - center;
    const Vector3 half = size * 0.5f;
    // std::clamp needs its low bound at or below its high one, hence the abs for a negative size.
    const Vector3 clamped{std::clamp(local.x, -std::abs(half.x), std::abs(half.x)),
                          std::clamp(local.y, -std::abs(half.y), std::abs(half.y)),
                          std::clamp(local.z, -std::abs(half.z), std::abs(half.z))};
    return t->TransformPoint(clamped + center);
}

void BoxCollider::DescribeShape(ColliderShape& shape) const {
    shape.type = ShapeType::Box;
    shape.center = center;
    shape.size = size;
}

namespace {
const ClassRegistration<BoxCollider> registration{"BoxCollider", [](auto& c) {
    c.Property("center", &BoxCollider::GetCenter, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize)
        .Property("isTrigger", &BoxCollider::IsTrigger, &BoxCollider::SetIsTrigger);
}};
}

}  // namespace engine
