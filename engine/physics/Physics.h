#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One query hit. A query that starts inside a collider reports it at distance 0, with the point at
// the query origin and the normal facing back along the query direction.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

// World settings and queries. Moved transforms reach the world before every query and step. Queries
// take a layer mask and a maximum distance; multi-hit queries report each collider once, nearest
// first, ties in collider creation order, and write at most the buffer's size, leaving the rest of
// the buffer as it was.
class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr Vector3 DefaultGravity() { return {0.0f, -18.0f, 0.0f}; }

    static Vector3 GetGravity();
    static void SetGravity(const Vector3& gravity);
    // On by default: queries report trigger colliders.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        uint32_t layerMask = AllLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, uint32_t layerMask = AllLayers);
    static int RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                          float maxDistance = Infinity, uint32_t layerMask = AllLayers);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, uint32_t layerMask = AllLayers);
    static int SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance = Infinity,
                             uint32_t layerMask = AllLayers);
    // Colliders touching the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = AllLayers);
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = AllLayers);

    // Pair rules for contacts and triggers; they take effect from the next step.
    static void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Pushes moved transforms into the world (done before every query and step anyway).
    static void SyncTransforms();
    // One physics step of `seconds` and its callbacks; the frame driver runs it every fixed step.
    static void Simulate(float seconds);
};

}  // namespace engine
