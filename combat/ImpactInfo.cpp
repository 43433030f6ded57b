/*
 * Gives a hit record its neutral starting values, as a new value or in place; both ways end by
 * initialising the shot record, which renews its shot id.
 */
#include "combat/ImpactInfo.h"

namespace zorvik {

ImpactInfo ImpactInfo::GetDefault() {
    ImpactInfo info;
    info.direction = engine::Vector3::Forward();
    info.surfaceNormal = engine::Vector3::Up();
    info.weaponProjectileInfo.Initialise();
    return info;
}

void ImpactInfo::Reset() {
    type = ImpactType::Bullet;
    direction = engine::Vector3::Forward();
    force = 0.0f;
    surfaceNormal = engine::Vector3::Up();
    point = engine::Vector3::Zero();
    impactTime = 0.0f;
    hitDepth = 0;
    weaponProjectileInfo.Initialise();
}

}  // namespace zorvik
