#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Scales the fire rate.
class FireIntervalModifier : public WeaponModifier {
public:
    // Scene data.
    float bulletPerSecondScalar = 1.0f;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
