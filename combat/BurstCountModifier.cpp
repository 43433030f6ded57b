/*
 * Adds `additionalBurst` to the weapon's burst in place, so repeated calls stack and a negative
 * value shortens the burst.
 */
#include "combat/BurstCountModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BurstCountModifier> registration{"BurstCountModifier", [](auto& c) {
    c.Field("additionalBurst", &BurstCountModifier::additionalBurst);
}};
}  // namespace

void BurstCountModifier::ModifyInternal(Weapon& weapon) {
    weapon.burst += additionalBurst;
}

}  // namespace zorvik
