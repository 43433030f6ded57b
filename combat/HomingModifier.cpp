/*
 * Writes this modifier's `homing` value into the weapon it is applied to, so it can switch homing
 * off as well as on.
 */
#include "combat/HomingModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HomingModifier> registration{"HomingModifier", [](auto& c) {
    c.Field("homing", &HomingModifier::homing);
}};
}  // namespace

void HomingModifier::ModifyInternal(Weapon& weapon) {
    weapon.homing = homing;
}

}  // namespace zorvik
