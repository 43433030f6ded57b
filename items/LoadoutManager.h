#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "items/WeaponItem.h"

namespace zorvik {

// The equipped items. For now only the equipped weapon.
class LoadoutManager {
public:
    static WeaponItem* EquippedWeapon() { return equippedWeapon.Get(); }
    // Nothing here checks that the weapon is owned.
    static void SetEquippedWeapon(WeaponItem* weapon, bool saveToProfile, bool newWeaponEffect);

    static engine::Ref<WeaponItem> equippedWeapon;
    static engine::Event<bool> onWeaponChanged;
};

}  // namespace zorvik
