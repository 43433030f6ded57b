/*
 * Takes rechargeTimeReduction off the slot's recharge and builds the item's text from the same
 * number, so the two agree.
 */
#include "combat/PowerUpRechargeTimeModifier.h"

#include "combat/PowerUp.h"
#include "engine/reflect/Registration.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
using M = PowerUpRechargeTimeModifier;
const engine::ClassRegistration<M> registration{
    "PowerUpRechargeTimeModifier",
    [](auto& c) { c.Field("rechargeTimeReduction", &M::rechargeTimeReduction); }};
}  // namespace

void PowerUpRechargeTimeModifier::ModifyInternal(PowerUp& powerUp) {
    // Changes the slot in place, so reductions add up: two of 5 bring 30 down to 20.
    powerUp.rechargeTime -= static_cast<float>(rechargeTimeReduction);
}

std::string PowerUpRechargeTimeModifier::GetLocalisedModifierDescriptionInternal() const {
    // Formed first, because the full sentence takes the worded seconds as its argument.
    const std::string seconds =
        LocalisationManager::GetPluralString(rechargeTimeReduction, "PLURAL_SECOND", true, "", " ");
    return LocalisationManager::GetLocalisedString("ID_POWER_UP_UPGRADE_RECHARGE_REDUCTION", {seconds});
}

}  // namespace zorvik
