#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
}

namespace zorvik {

// Shared result buffers for physics queries and distance ordering of ray-cast hits in place, so that
// queries allocate nothing. Each query overwrites the buffers: finish with one query's results
// before running the next.
class PhysicsNoAllocHelper {
public:
    static constexpr int maxDepth = 10;
    static constexpr int maxOverlaps = 10;

    static std::array<engine::RaycastHit, maxDepth> raycastResults;
    static std::array<engine::Collider*, maxOverlaps> overlapResults;

    // Multi-hit queries into raycastResults (nearest first); the number of hits written.
    static int RaycastAll(const engine::Vector3& origin, const engine::Vector3& direction,
                          float maxDistance = engine::Physics::Infinity, uint32_t layerMask = engine::Physics::AllLayers);
    static int SphereCastAll(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                             float maxDistance = engine::Physics::Infinity,
                             uint32_t layerMask = engine::Physics::AllLayers);
    // Colliders touching the sphere into overlapResults; the number written.
    static int OverlapSphere(const engine::Vector3& center, float radius,
                             uint32_t layerMask = engine::Physics::AllLayers);

    // Insertion sort of the first count hits by ascending distance; equal distances keep their order.
    template <class Hit>
    static void SortByDistance(Hit* hits, int count) {
        for (int i = 1; i < count; ++i) {
            Hit moving = hits[i];
            int j = i - 1;
            for (; j >= 0 && hits[j].distance > moving.distance; --j) hits[j + 1] = hits[j];
            hits[j + 1] = moving;
        }
    }

    // Inserts newHit before every hit that is not nearer; the caller keeps count below the buffer's
    // length. Returns count + 1.
    template <class Hit>
    static int InsertDistanceOrdered(Hit* hits, int count, const Hit& newHit) {
        int at = 0;
        while (at < count && hits[at].distance < newHit.distance) ++at;
        for (int i = count; i > at; --i) hits[i] = hits[i - 1];
        hits[at] = newHit;
        return count + 1;
    }
};

}  // namespace zorvik
