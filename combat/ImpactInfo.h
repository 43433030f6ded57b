#pragma once

#include <cstdint>

#include "combat/ImpactType.h"
#include "combat/WeaponProjectileInfo.h"
#include "engine/math/Vector3.h"

namespace zorvik {

// The description of one hit, filled by warheads and enemy projectiles. A plain value.
struct ImpactInfo {
    ImpactType type = ImpactType::Bullet;
    engine::Vector3 direction;
    float force = 0.0f;
    engine::Vector3 surfaceNormal;
    engine::Vector3 point;
    float impactTime = 0.0f;
    int32_t hitDepth = 0;
    WeaponProjectileInfo weaponProjectileInfo;

    // A bullet hit along the world forward axis on an upward surface at the origin, with an
    // all-zero shot record that carries a fresh shot id.
    static ImpactInfo GetDefault();
    // The same values in place, except that the shot record keeps its fields and only takes a fresh id.
    void Reset();
};

}  // namespace zorvik
