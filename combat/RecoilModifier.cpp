/*
 * Multiplies the weapon's recoil scalar in place, so modifiers stack: 0.5 and then 0.8 leave 0.4
 * of the starting value.
 */
#include "combat/RecoilModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RecoilModifier> registration{"RecoilModifier", [](auto& c) {
    c.Field("recoilScalar", &RecoilModifier::recoilScalar);
}};
}  // namespace

void RecoilModifier::ModifyInternal(Weapon& weapon) {
    weapon.recoilScalar = recoilScalar * weapon.recoilScalar;
}

}  // namespace zorvik
