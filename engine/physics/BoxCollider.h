#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 GetCenter() const { return center; }
    void SetCenter(const Vector3& value);
    Vector3 GetSize() const { return size; }
    void SetSize(const Vector3& value);

    void GetBounds(Vector3& min, Vector3& max) const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    void DescribeShape(ColliderShape& shape) const override;

private:
    Vector3 center;
    Vector3 size = Vector3::One();
};

}  // namespace engine
