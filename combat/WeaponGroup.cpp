/*
 * Tells whether a weapon id is in the scene's list by linear search; an empty list contains
 * nothing.
 */
#include "combat/WeaponGroup.h"

#include <algorithm>

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponGroup> registration{"WeaponGroup", [](auto& c) { c.Field("weapons", &WeaponGroup::weapons); }};
}

bool WeaponGroup::Contains(WeaponId weaponId) const {
    return std::find(weapons.begin(), weapons.end(), weaponId) != weapons.end();
}

}  // namespace zorvik
