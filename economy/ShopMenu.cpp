/*
 * Turns the result of a category query into tiles and hands them to a scrolling list, replacing
 * what it held. Start shows the menu's own categories unless a caller has already chosen some. A
 * separate flag, set on enable and cleared by Dismiss, lets callers wait for the menu to close.
 */
#include "economy/ShopMenu.h"

#include "core/runtime/ObjectPoolManager.h"
#include "economy/ShopItemManager.h"
#include "economy/ShopMenuItem.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIDragScroll.h"
#include "ui/menus/UIMenu.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ShopMenu> registration{"ShopMenu", [](auto& c) {
    c.Field("displayCategories", &ShopMenu::displayCategories)
        .Field("menu", &ShopMenu::menu)
        .Field("storeItemTemplate", &ShopMenu::storeItemTemplate)
        .Method("DisplayItemFromCategory", &ShopMenu::DisplayItemFromCategory)
        .Method("Dismiss", &ShopMenu::Dismiss);
}};
}  // namespace

void ShopMenu::OnEnable() { waitingForDismiss = true; }

void ShopMenu::Start() {
    // A caller may pick a category before Start runs, and the default categories must not replace
    // that choice.
    if (!displayed) DisplayItems(displayCategories);
}

void ShopMenu::DisplayItemFromCategory(const ShopItem::ShopItemCategory category) { DisplayItems({category}); }

void ShopMenu::DisplayItems(const std::vector<ShopItem::ShopItemCategory>& categories) {
    displayed = true;
    // Copied: making a tile may create shop items, which must not move the list under us.
    const std::vector<ShopItem*> items = ShopItemManager::GetShopItemsByCategory(categories);
    std::vector<ScrollingMenuElement*> elements;
    for (ShopItem* item : items) {
        const ShopMenuItem* tileTemplate = item->overrideTemplate ? item->overrideTemplate.Get() : storeItemTemplate.Get();
        ShopMenuItem* tile =
            ObjectPoolManager::InstantiatePooled(tileTemplate, engine::Vector3::Zero(), engine::Quaternion::Identity());
        // An item whose tile could not be made is left out, and the others still show.
        if (!tile) continue;
        tile->Initialise(item);
        if (auto* element = tile->GetGameObject()->GetComponent<ScrollingMenuElement>()) elements.push_back(element);
    }
    ScrollingMenu* list = menu.Get();
    if (!list) return;
    // The old tiles go before the new ones are handed over, so the deletion cannot touch the new
    // set.
    list->DeleteElements();
    list->Initialise(elements);
    if (list->dragScroll) list->dragScroll->ResetPosition();
}

void ShopMenu::Dismiss() {
    if (UIMenu* own = GetComponent<UIMenu>()) own->PopTransitionMenu();
    // Cleared even when the object has no UIMenu, so a caller waiting on the flag is released
    // either way.
    waitingForDismiss = false;
}

}  // namespace zorvik
