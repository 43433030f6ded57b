/*
 * Overwrites the weapon's projectile reference with the scene-set one, so among several such
 * modifiers the last applied with a filled slot wins.
 */
#include "combat/ProjectileModifier.h"

#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ProjectileModifier> registration{"ProjectileModifier", [](auto& c) {
    c.Field("newProjectile", &ProjectileModifier::newProjectile);
}};
}  // namespace

void ProjectileModifier::ModifyInternal(Weapon& weapon) {
    if (newProjectile) weapon.projectile = newProjectile;
}

}  // namespace zorvik
