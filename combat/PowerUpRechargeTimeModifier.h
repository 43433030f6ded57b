#pragma once

#include <string>

#include "combat/PowerUpModifier.h"

namespace zorvik {

// Shortens a slot's recharge by whole seconds, and says so in the item's description.
class PowerUpRechargeTimeModifier : public PowerUpModifier {
public:
    int rechargeTimeReduction = 0;

protected:
    void ModifyInternal(PowerUp& powerUp) override;
    std::string GetLocalisedModifierDescriptionInternal() const override;
};

}  // namespace zorvik
