#include "combat/Projectile.h"

namespace zorvik {

bool Projectile::CheckFXCollision(const WeaponProjectileInfo&, const engine::Vector3&, const engine::Vector3&) {
    return false;
}

}  // namespace zorvik
