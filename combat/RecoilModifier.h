#pragma once

#include "combat/WeaponModifier.h"

namespace zorvik {

// Scales the recoil.
class RecoilModifier : public WeaponModifier {
public:
    // Scene data.
    float recoilScalar = 1.0f;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
