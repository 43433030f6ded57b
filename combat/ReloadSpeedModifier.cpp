/*
 * Multiplies the weapon's reload speed in place, so each application builds on the last: 1.5
 * applied twice to 2 gives 4.5.
 */
#include "combat/ReloadSpeedModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ReloadSpeedModifier> registration{"ReloadSpeedModifier", [](auto& c) {
    c.Field("reloadSpeedModifier", &ReloadSpeedModifier::reloadSpeedModifier);
}};
}  // namespace

void ReloadSpeedModifier::ModifyInternal(Weapon& weapon) {
    weapon.reloadSpeed = reloadSpeedModifier * weapon.reloadSpeed;
}

}  // namespace zorvik
