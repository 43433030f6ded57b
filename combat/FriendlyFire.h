#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Sets whether the weapon's shots hurt friends.
class FriendlyFire : public WeaponModifier {
public:
    // Scene data.
    bool hurtsFriendly = false;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
