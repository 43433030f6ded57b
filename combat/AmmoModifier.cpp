/*
 * Multiplies a weapon's ammoMax in place, so a second application compounds the first.
 */
#include "combat/AmmoModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AmmoModifier> registration{"AmmoModifier", [](auto& c) {
    c.Field("ammoScalar", &AmmoModifier::ammoScalar);
}};
}  // namespace

void AmmoModifier::ModifyInternal(Weapon& weapon) {
    // The cast drops the fraction: 1.5 times 5 rounds gives 7.
    weapon.ammoMax = static_cast<int>(ammoScalar * static_cast<float>(weapon.ammoMax));
}

}  // namespace zorvik
