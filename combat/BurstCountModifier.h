#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Adds rounds to each burst.
class BurstCountModifier : public WeaponModifier {
public:
    // Scene data.
    int additionalBurst = 0;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
