#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace zorvik {

// An item of the player's inventory. For now only its level against its tier's maximum.
class InventoryItem : public engine::Object {
public:
    InventoryItem() = default;
    explicit InventoryItem(std::string name) : engine::Object(std::move(name)) {}

    int ItemLevel() const { return itemLevel; }
    void ItemLevel(int value) { itemLevel = value; }
    int MaxLevel() const { return maxLevel; }
    void MaxLevel(int value) { maxLevel = value; }
    bool IsMaxLevel() const { return ItemLevel() >= MaxLevel(); }

private:
    int itemLevel = 0;
    int maxLevel = 1;
};

}  // namespace zorvik
