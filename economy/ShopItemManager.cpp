/*
 * Collects shop items as they register and answers category queries by filtering them into one
 * shared scratch list and sorting it. Destroyed items are dropped at the next query, so an item
 * need not remove itself.
 */
#include "economy/ShopItemManager.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace zorvik {

std::vector<engine::Ref<ShopItem>> ShopItemManager::shopItems;
std::vector<ShopItem*> ShopItemManager::scratchList;

namespace {
const engine::Statics::Registration reset{"ShopItemManager", [] { ShopItemManager::Reset(); }};

using Category = ShopItem::ShopItemCategory;

// The place of the category in the item's own list, or -1.
int PositionOf(const ShopItem& item, const Category category) {
    const auto found = std::find(item.categories.begin(), item.categories.end(), category);
    return found == item.categories.end() ? -1 : static_cast<int>(found - item.categories.begin());
}
}  // namespace

void ShopItemManager::AddShopItem(ShopItem* newItem) {
    if (newItem) shopItems.emplace_back(newItem);
}

void ShopItemManager::RemoveShopItem(ShopItem* newItem) {
    std::erase_if(shopItems, [newItem](const engine::Ref<ShopItem>& item) { return item.Get() == newItem; });
}

const std::vector<ShopItem*>& ShopItemManager::GetShopItemsByCategory(const std::vector<Category>& categories) {
    scratchList.clear();
    // Items destroyed since they registered read as null and are left out.
    std::erase_if(shopItems, [](const engine::Ref<ShopItem>& item) { return !item; });
    // An item listed under both Coins and Revives is added twice when both are asked for.
    for (const Category category : categories)
        for (const engine::Ref<ShopItem>& ref : shopItems)
            if (PositionOf(*ref, category) >= 0) scratchList.push_back(ref.Get());

    // The first requested category that either item has decides. Asked for Coins then Revives, an
    // item with Coins at place 0 precedes one with Coins at place 1 whatever their priorities, and
    // both precede an item with Revives alone. At equal places the lower priority number comes
    // first.
    const auto comesFirst = [&categories](const ShopItem* a, const ShopItem* b) {
        for (const Category category : categories) {
            const int pa = PositionOf(*a, category);
            const int pb = PositionOf(*b, category);
            if (pa < 0 && pb < 0) continue;
            if (pb < 0) return true;
            if (pa < 0) return false;
            if (pa != pb) return pa < pb;
            return a->priority < b->priority;
        }
        // Each item in the list has at least one requested category, so the loop has already
        // settled every pair.
        return false;
    };
    // Stable, so items that tie stay in the order they were added above.
    std::stable_sort(scratchList.begin(), scratchList.end(), comesFirst);
    return scratchList;
}

void ShopItemManager::Reset() {
    shopItems.clear();
    scratchList.clear();
}

}  // namespace zorvik
