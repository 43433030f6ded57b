/*
 * Rewrites a weapon's stats in place for a pair of guns. The factors multiply the current values:
 * 8 rounds at 5 per second become 16 at 10.
 */
#include "combat/DualWield.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DualWield> registration{"DualWield"};
}  // namespace

void DualWield::ModifyInternal(Weapon& weapon) {
    weapon.heroWeaponAnimationType = HeroWeaponAnimationType::Dual;
    weapon.triggerActivationType = TriggerActivationType::DualWield;
    weapon.recoilScalar *= 1.3f;
    weapon.bulletsPerSecond *= 2.0f;
    weapon.ammoMax *= 2;
    weapon.autoAimScalar *= 0.5f;
}

}  // namespace zorvik
