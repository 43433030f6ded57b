/*
 * Adds additionalPower to the weapon's shotPower in place, so repeated calls add up: two with 5
 * turn 1 into 11.
 */
#include "combat/PowerShotModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PowerShotModifier> registration{"PowerShotModifier", [](auto& c) {
    c.Field("additionalPower", &PowerShotModifier::additionalPower);
}};
}  // namespace

void PowerShotModifier::ModifyInternal(Weapon& weapon) {
    weapon.shotPower += static_cast<float>(additionalPower);
}

}  // namespace zorvik
