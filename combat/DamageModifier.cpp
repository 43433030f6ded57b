/*
 * Writes the changed base damage back into the weapon, so repeated calls build up: base 10 with 2
 * added and a scalar of 1.5 gives 18, then 30.
 */
#include "combat/DamageModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DamageModifier> registration{"DamageModifier", [](auto& c) {
    c.Field("additionalDamage", &DamageModifier::additionalDamage)
        .Field("damageScalar", &DamageModifier::damageScalar);
}};
}  // namespace

void DamageModifier::ModifyInternal(Weapon& weapon) {
    weapon.baseDamage = damageScalar * (weapon.baseDamage + static_cast<float>(additionalDamage));
}

}  // namespace zorvik
