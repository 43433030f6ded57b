#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
class Joint;
struct RaycastHit;
enum class ForceMode;
enum class CollisionFlags : uint32_t;
namespace detail {
struct BodyEntry;
}

enum class ShapeType { Box, Sphere, Capsule, Mesh, Controller };

// A collider's shape in its object's local space, as the world builds it.
struct ColliderShape {
    ShapeType type = ShapeType::Box;
    Vector3 center;
    Vector3 size = Vector3::One();
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<int32_t>* indices = nullptr;
    uint64_t meshRevision = 0;
};

// The engine side of the physics components: the one world, created on first use. Components call in
// here; nothing of the physics library shows outside the engine/physics/ sources.
class PhysicsWorld {
public:
    static void AddCollider(Collider* collider);
    static void RemoveCollider(Collider* collider);
    // The collider is being destroyed: it leaves the world and its ignored pairs are dropped.
    static void ColliderDestroyed(Collider* collider);
    static void ColliderChanged(Collider* collider);
    static Rigidbody* AttachedBody(const Collider* collider);
    static detail::BodyEntry* EntryOf(const Rigidbody* body);
    static void StoredVelocity(const Rigidbody* body, Vector3& linear, Vector3& angular);

    static void AddBody(Rigidbody* body);
    static void RemoveBody(Rigidbody* body);
    // Mass, kinematic flag, gravity use, drag or collision detection changed.
    static void BodySettingsChanged(Rigidbody* body);
    static bool ReadBodyVelocity(const Rigidbody* body, Vector3& linear, Vector3& angular);
    static void WriteBodyVelocity(Rigidbody* body, const Vector3* linear, const Vector3* angular);
    static bool ReadBodyPose(const Rigidbody* body, Vector3& position, Quaternion& rotation, Vector3& centerOfMass);
    static void MoveBody(Rigidbody* body, const Vector3* position, const Quaternion* rotation);
    static void ApplyForce(Rigidbody* body, const Vector3& force, const Vector3* atPosition, ForceMode mode);
    static void ApplyTorque(Rigidbody* body, const Vector3& torque, ForceMode mode);
    static void SetBodySleeping(Rigidbody* body, bool sleeping);
    static bool IsBodySleeping(const Rigidbody* body);

    static void AddJoint(Joint* joint);
    static void RemoveJoint(Joint* joint);

    static CollisionFlags MoveController(CharacterController* controller, const Vector3& displacement);
    // A controller's collision switch changed.
    static void DetectionChanged();

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    static bool& QueriesHitTriggers();
    static void IgnorePair(const Collider* a, const Collider* b, bool ignore);
    static bool IsPairIgnored(const Collider* a, const Collider* b);
    // Pairs of colliders set to pass through each other; a destroyed collider's pairs go with it.
    static size_t IgnoredPairCount();
    static void IgnoreLayers(int layer1, int layer2, bool ignore);
    static bool LayersIgnored(int layer1, int layer2);
    static uint64_t NextColliderOrder();

    static void Sync();
    static void Step(float seconds);

    enum class Query { Ray, Sphere };
    // Every collider hit once (nearest hit each), sorted; start-inside hits first at distance 0.
    static void Cast(Query kind, const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                     uint32_t layerMask, bool nearestOnly, std::vector<RaycastHit>& hits);
    // The nearest hit of a ray, as Cast with nearestOnly gives it, without the list.
    static bool NearestRay(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit);
    static void Overlap(const Vector3& center, float radius, uint32_t layerMask, std::vector<Collider*>& found);

    static void Reset();
};

}  // namespace engine
