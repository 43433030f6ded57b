#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

class InventoryItem;
class Weapon;
class WeaponUIMount;

// The base of the weapon modifiers a skin carries. The item code calls each modifier once on every
// new weapon instance, in the order the skin lists them, before the item's own stats are written.
class WeaponModifier : public engine::Behaviour {
public:
    void Modify(Weapon& weapon) { ModifyInternal(weapon); }
    // A hook for dressing a menu icon of the item; none of the game's modifiers uses it.
    virtual void MountIcon(WeaponUIMount* /*mount*/, InventoryItem* /*item*/) {}

protected:
    virtual void ModifyInternal(Weapon& /*weapon*/) {}
};

}  // namespace zorvik
