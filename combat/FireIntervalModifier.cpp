/*
 * Multiplies the weapon's current bulletsPerSecond by the scalar, so a scalar of 2 turns 5 into
 * 10; applying it twice compounds to 20.
 */
#include "combat/FireIntervalModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FireIntervalModifier> registration{"FireIntervalModifier", [](auto& c) {
    c.Field("bulletPerSecondScalar", &FireIntervalModifier::bulletPerSecondScalar);
}};
}  // namespace

void FireIntervalModifier::ModifyInternal(Weapon& weapon) {
    weapon.bulletsPerSecond = bulletPerSecondScalar * weapon.bulletsPerSecond;
}

}  // namespace zorvik
