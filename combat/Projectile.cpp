#include "combat/Projectile.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Projectile> registration{"Projectile"};
}  // namespace

bool Projectile::CheckFXCollision(const WeaponProjectileInfo&, const engine::Vector3&, const engine::Vector3&) {
    return false;
}

}  // namespace zorvik
