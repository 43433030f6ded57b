#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// A second gun in the other hand: twice the rounds and rate, more recoil, less aim help.
class DualWield : public WeaponModifier {
protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
