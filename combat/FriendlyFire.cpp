/*
 * Overwrites the weapon's hurtsFriendly flag whatever it held before, so with several of these the
 * one applied last wins.
 */
#include "combat/FriendlyFire.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FriendlyFire> registration{"FriendlyFire", [](auto& c) {
    c.Field("hurtsFriendly", &FriendlyFire::hurtsFriendly);
}};
}  // namespace

void FriendlyFire::ModifyInternal(Weapon& weapon) {
    weapon.hurtsFriendly = hurtsFriendly;
}

}  // namespace zorvik
