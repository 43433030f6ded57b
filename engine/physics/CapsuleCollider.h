#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` end to end (caps included), along the local axis `direction`
// (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
public:
    Vector3 GetCenter() const { return center; }
    void SetCenter(const Vector3& value);
    float GetRadius() const { return radius; }
    void SetRadius(float value);
    float GetHeight() const { return height; }
    void SetHeight(float value);
    int GetDirection() const { return direction; }
    void SetDirection(int axis);

    // The world centres of the two cap spheres and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const;

    void GetBounds(Vector3& min, Vector3& max) const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    void DescribeShape(ColliderShape& shape) const override;

private:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace engine
