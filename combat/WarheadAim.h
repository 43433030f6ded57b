#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}

namespace zorvik {

class ProxyLayerMask;

// Pieces the hitscan warheads share.
namespace warhead_aim {

uint32_t MaskOf(const engine::Ref<ProxyLayerMask>& proxy);
int LayerOf(const engine::Collider* collider);

// Aim assist for a ray that met no always-hit collider: the ray's direction unchanged when it
// already meets an auto-aim collider, else turned onto the first auto-aim collider within
// `sphereRadius` that a straight cast from the origin reaches. Uses the shared ten-hit buffer;
// `sortSphereHits` walks those hits nearest first, else in the order the cast reports.
engine::Vector3 AssistedDirection(const engine::Vector3& origin, const engine::Vector3& direction, float length,
                                  float sphereRadius, bool sortSphereHits);

// Looks back along the shot, rolled by a random angle about that axis.
engine::Quaternion ImpactRotation(const engine::Vector3& shotDirection);

}  // namespace warhead_aim
}  // namespace zorvik
