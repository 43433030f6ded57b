#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Adds to the base damage, then scales it.
class DamageModifier : public WeaponModifier {
public:
    // Scene data.
    int additionalDamage = 1;
    float damageScalar = 1.0f;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
