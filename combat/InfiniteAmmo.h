#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// A clip that never runs out.
class InfiniteAmmo : public WeaponModifier {
protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
