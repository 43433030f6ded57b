#pragma once

#include <cstdint>
#include <vector>

#include "combat/Warhead.h"
#include "combat/WarheadExplosion.h"
#include "engine/physics/Physics.h"

namespace engine {
class GameObject;
}

namespace zorvik {

// Follows the shot ray like the camera-ray warhead (always-hit rule, aim assist) to find where the
// shot lands, and explodes there; nothing along the ray is hurt. At most ten colliders take part.
class CameraRayExplosionWarhead : public Warhead {
public:
    using ExplosionImpactInfo = warhead_explosion::ExplosionImpactInfo;

    CameraRayExplosionWarhead();
    CameraRayExplosionWarhead(const CameraRayExplosionWarhead& other);

    // Scene data.
    float rayRadius = 0.1f;
    float maxDistance = 10.0f;
    float bias = -0.5f;
    bool debugWarhead = false;
    // This warhead's hits of the current detonation, reused.
    std::vector<engine::RaycastHit> hitInfos;
    bool unblockable = false;
    float radius = 10.0f;
    float widthScalar = 1.0f;
    engine::Ref<Warhead> deathWarhead;
    engine::Ref<engine::GameObject> deathWarheadEffect;
    float deathWarheadDamage = 1.0f;
    int32_t deathWarheadImpactForce = 1;

    static std::vector<engine::RaycastHit> blockHitInfo;

private:
    void OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                    const engine::Quaternion& rotation);
};

}  // namespace zorvik
