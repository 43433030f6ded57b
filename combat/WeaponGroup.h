#pragma once

#include <vector>

#include "combat/WeaponId.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A named set of weapon ids, used by mission conditions.
class WeaponGroup : public engine::Behaviour {
public:
    bool Contains(WeaponId weaponId) const;

    std::vector<WeaponId> weapons;
};

}  // namespace zorvik
