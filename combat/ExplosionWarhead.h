#pragma once

#include <cstdint>
#include <vector>

#include "combat/Warhead.h"
#include "combat/WarheadExplosion.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace zorvik {

// The area warhead: hits every visible collider inside an ellipsoid around the shot direction,
// once per body, with a force falling off with distance and the shot's full damage. A target the
// blast kills can set off `deathWarhead` where it was.
class ExplosionWarhead : public Warhead {
public:
    using ExplosionImpactInfo = warhead_explosion::ExplosionImpactInfo;

    ExplosionWarhead();
    ExplosionWarhead(const ExplosionWarhead& other);

    // Scene data.
    bool unblockable = false;
    float radius = 10.0f;
    float widthScalar = 1.0f;
    engine::Ref<Warhead> deathWarhead;
    engine::Ref<engine::GameObject> deathWarheadEffect;
    float deathWarheadDamage = 1.0f;
    int32_t deathWarheadImpactForce = 1;

    // The line-of-sight hits, reused by every detonation of this class.
    static std::vector<engine::RaycastHit> blockHitInfo;
    // The colliders of the current detonation's sphere query, reused; grows when a query fills it.
    static std::vector<engine::Collider*> overlapColliders;

private:
    void OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                    const engine::Quaternion& rotation);
};

}  // namespace zorvik
