/*
 * Hands out shot ids from one shared counter, 0 first and then 1, which a statics reset returns to
 * 0.
 */
#include "combat/WeaponProjectileInfo.h"

#include "engine/core/Statics.h"

namespace zorvik {

int32_t WeaponProjectileInfo::GlobalProjectileId = 0;

namespace {
const engine::Statics::Registration reset{"WeaponProjectileInfo", [] { WeaponProjectileInfo::GlobalProjectileId = 0; }};
}  // namespace

void WeaponProjectileInfo::Initialise() { projectileId = GlobalProjectileId++; }

}  // namespace zorvik
