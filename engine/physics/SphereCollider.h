#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vector3 GetCenter() const { return center; }
    void SetCenter(const Vector3& value);
    float GetRadius() const { return radius; }
    void SetRadius(float value);

    // World centre and radius.
    Vector3 WorldCenter() const;
    float WorldRadius() const;

    void GetBounds(Vector3& min, Vector3& max) const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    void DescribeShape(ColliderShape& shape) const override;

private:
    Vector3 center;
    float radius = 0.5f;
};

}  // namespace engine
