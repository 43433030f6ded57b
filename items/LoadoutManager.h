#pragma once

#include "engine/scene/Ref.h"
#include "items/WeaponItem.h"

namespace zorvik {

// The equipped items. For now only the equipped weapon.
class LoadoutManager {
public:
    static WeaponItem* EquippedWeapon() { return equippedWeapon.Get(); }

    static engine::Ref<WeaponItem> equippedWeapon;
};

}  // namespace zorvik
