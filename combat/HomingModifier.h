#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Sets whether the weapon's shots seek their target.
class HomingModifier : public WeaponModifier {
public:
    // Scene data.
    bool homing = true;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
