#pragma once

#include <cstdint>
#include <vector>

#include "combat/Warhead.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Projectile;
class ProxyLayerMask;

// Resolves a lightning hit: searches along the shot ray from the detonation point as the camera-ray
// warheads do, but with sphere casts, takes the nearest thing found, spawns the impact effect there
// and hurts that one target. The chain settings are kept for a chain that does not jump yet.
class LightningChainWarhead : public Warhead {
public:
    LightningChainWarhead();
    LightningChainWarhead(const LightningChainWarhead& other);

    // Scene data.
    float radius = 0.1f;
    float maxDistance = 10.0f;
    float bias = -0.5f;
    engine::Ref<Projectile> chainProjectile;
    engine::Ref<Warhead> chainWarhead;
    float maxChainRadius = 5.0f;
    int32_t hitsPerChain = 3;
    engine::Ref<ProxyLayerMask> chainLayers;
    bool chainCanBeBlocked = true;
    bool debugWarhead = false;
    // The hits of the current detonation, reused.
    std::vector<engine::RaycastHit> hitInfos;

private:
    void OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                    const engine::Quaternion& rotation);
};

}  // namespace zorvik
