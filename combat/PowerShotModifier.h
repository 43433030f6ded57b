#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Lets each shot pass through more bodies.
class PowerShotModifier : public WeaponModifier {
public:
    // Scene data.
    int additionalPower = 5;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
