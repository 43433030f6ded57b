#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Scales the reload speed.
class ReloadSpeedModifier : public WeaponModifier {
public:
    // Scene data.
    float reloadSpeedModifier = 1.0f;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
