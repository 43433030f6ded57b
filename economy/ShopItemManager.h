#pragma once

#include <vector>

#include "economy/ShopItem.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The registry of every shop item created in the run, in registration order, and the category
// query the shop lists use.
class ShopItemManager {
public:
    static void AddShopItem(ShopItem* newItem);
    static void RemoveShopItem(ShopItem* newItem);
    // The items listed under any of the categories, an item once per category it matches, sorted
    // by the first requested category each has, its place in the item's own list, then priority.
    // The list is reused: it stays valid until the next query.
    static const std::vector<ShopItem*>& GetShopItemsByCategory(const std::vector<ShopItem::ShopItemCategory>& categories);

    static std::vector<engine::Ref<ShopItem>> shopItems;
    static std::vector<ShopItem*> scratchList;

    static void Reset();
};

}  // namespace zorvik
