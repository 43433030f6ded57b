/*
 * Registers the item's enums and scene fields with the engine, enters the item in the shop
 * registry as it wakes, and moves its sort key on request. Lower keys come first in the shop
 * lists, so High subtracts the shift and Low adds it.
 */
#include "economy/ShopItem.h"

#include "economy/ShopItemManager.h"
#include "economy/ShopMenuItem.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"

namespace zorvik {

namespace {
using Category = ShopItem::ShopItemCategory;
const engine::EnumRegistration<Category> categoryNames{
    "ShopItem+ShopItemCategory",
    {{"Unlocks", Category::Unlocks}, {"Revives", Category::Revives}, {"Coins", Category::Coins},
     {"Eagles", Category::Eagles}, {"None", Category::None}}};
const engine::EnumRegistration<ShopItem::Priority> priorityNames{
    "ShopItem+Priority",
    {{"Low", ShopItem::Priority::Low}, {"Medium", ShopItem::Priority::Medium}, {"High", ShopItem::Priority::High}}};

const engine::ClassRegistration<ShopItem> registration{"ShopItem", [](auto& c) {
    c.Field("categories", &ShopItem::categories)
        .Field("priority", &ShopItem::priority)
        .Field("titleId", &ShopItem::titleId)
        .Field("descriptionId", &ShopItem::descriptionId)
        .Field("priceTextId", &ShopItem::priceTextId)
        .Field("buttonTextId", &ShopItem::buttonTextId)
        .Field("moreInfoId", &ShopItem::moreInfoId)
        .Field("overrideTemplate", &ShopItem::overrideTemplate)
        .Field("iconTemplate", &ShopItem::iconTemplate)
        .Field("contentText", &ShopItem::contentText)
        .Field("priceText", &ShopItem::priceText)
        .Field("backgroundMaterial", &ShopItem::backgroundMaterial)
        .Method("SetPriority", &ShopItem::SetPriority);
}};
}  // namespace

void ShopItem::Awake() {
    // The key the item woke with is the base that later shifts are measured from.
    defaultPriority = priority;
    // Entering the registry does not fix the item's place: queries sort by the current key, so a
    // later SetPriority shows in the next query.
    ShopItemManager::AddShopItem(this);
}

void ShopItem::SetPriority(const Priority setting) {
    switch (setting) {
        // Worked out from the default and not from the current key, so repeated calls do not add
        // up. With a default of 50 and a shift of 1000, High gives -950 however often it is set,
        // Medium 50 and Low 1050.
        case Priority::High: priority = defaultPriority - PriorityShift; break;
        case Priority::Medium: priority = defaultPriority; break;
        case Priority::Low: priority = defaultPriority + PriorityShift; break;
    }
}

}  // namespace zorvik
