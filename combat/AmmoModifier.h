#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Scales the clip; the result is cut to a whole number of rounds.
class AmmoModifier : public WeaponModifier {
public:
    // Scene data.
    float ammoScalar = 2.0f;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
