#pragma once

#include "combat/WeaponModifier.h"
#include "core/save/StatID.h"

namespace zorvik {

// A weapon modifier that attaches a PiggybackStat with its two ids to the weapon it modifies.
class PiggybackStatModifier : public WeaponModifier {
public:
    StatID baseStatId = StatID::None;
    StatID piggybackStatId = StatID::None;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
