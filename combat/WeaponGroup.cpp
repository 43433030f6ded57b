#include "combat/WeaponGroup.h"

#include <algorithm>

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponGroup> registration{"WeaponGroup"};
}

bool WeaponGroup::Contains(WeaponId weaponId) const {
    return std::find(weapons.begin(), weapons.end(), weaponId) != weapons.end();
}

}  // namespace zorvik
