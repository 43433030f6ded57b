#pragma once

#include "items/InventoryItem.h"

namespace zorvik {

// A weapon of the inventory.
class WeaponItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

}  // namespace zorvik
