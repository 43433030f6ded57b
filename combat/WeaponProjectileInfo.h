#pragma once

#include <cstdint>

#include "combat/ImpactType.h"
#include "combat/TargetingInfo.h"
#include "combat/WeaponId.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class Projectile;
class Warhead;

// The whole per-shot record, from the trigger to the hit. A plain value copied at every hand-over
// (launch queue, projectile, warhead, impact); copies of one shot share its `projectileId`, which is
// how a target recognises a second impact of the same shot.
struct WeaponProjectileInfo {
    TargetingInfo targetingInfo;
    engine::Ref<Projectile> projectileTemplate;
    engine::Ref<Warhead> warhead;
    engine::Ref<engine::GameObject> warheadImpactEffect;
    engine::Ray shotRay;
    engine::Vector3 launchPosition;
    engine::Ref<engine::Transform> muzzel;
    float damage = 0.0f;
    float speed = 0.0f;
    float radius = 0.0f;
    float impactForce = 0.0f;
    ImpactType impactType = ImpactType::Bullet;
    WeaponId weaponId = WeaponId::None;
    int32_t projectileId = 0;
    bool isSeeker = false;
    bool hurtsFriendly = false;
    float headshotDamageBonus = 0.0f;
    int32_t sprayId = 0;
    int32_t sprayProjectileIndex = 0;
    int32_t roundIndex = 0;
    int32_t palletIndex = 0;
    int32_t shotPower = 0;
    bool armourPiercing = false;
    int32_t chainReaction = 0;
    int32_t ricochetCount = 0;
    int32_t hitCount = 0;

    // Takes the next shot id; nothing else changes.
    void Initialise();

    // The next shot id. Starts at 0 with the program and only grows.
    static int32_t GlobalProjectileId;
};

}  // namespace zorvik
