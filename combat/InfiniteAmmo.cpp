/*
 * Switches on the weapon's infinite-ammo flag when applied; nothing here switches it off again.
 */
#include "combat/InfiniteAmmo.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<InfiniteAmmo> registration{"InfiniteAmmo"};
}  // namespace

void InfiniteAmmo::ModifyInternal(Weapon& weapon) {
    weapon.infiniteAmmo = true;
}

}  // namespace zorvik
