#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Rigidbody;
struct ColliderShape;
namespace detail {
struct ColliderEntry;
}

// The shape of an object for the physics world. A collider of an inactive object or a disabled collider
// is out of the world. Colliders on an object with a rigid body, or below one, move with that body.
class Collider : public Behaviour {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);
    // The rigid body this collider moves with (on its object or a parent), if any.
    Rigidbody* AttachedRigidbody() const;

    // World-space axis-aligned bounds.
    virtual void GetBounds(Vector3& min, Vector3& max) const = 0;
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;
    Vector3 BoundsCenter() const;
    // The point of the collider nearest to `position`; the position itself when it lies inside.
    virtual Vector3 ClosestPoint(const Vector3& position) const = 0;

    // Creation order, used to order query results and callbacks.
    uint64_t GetCreationOrder() const { return creationOrder; }

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: what the physics world builds for this collider.
    virtual void DescribeShape(ColliderShape& shape) const = 0;

protected:
    // Tells the world that the shape parameters changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    detail::ColliderEntry* entry = nullptr;
    uint64_t creationOrder = 0;
    bool isTrigger = false;
    // Some ignored pair names this collider (set by the world, which only sees it as const).
    mutable bool inIgnoredPair = false;
};

}  // namespace engine
