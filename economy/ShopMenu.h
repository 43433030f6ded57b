#pragma once

#include <vector>

#include "economy/ShopItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class ScrollingMenu;
class ShopMenuItem;

// A menu that lists the registered shop items of some categories as tiles in a scrolling list, each
// made from the item's own tile template or the menu's default one.
class ShopMenu : public engine::Behaviour {
public:
    void DisplayItems(const std::vector<ShopItem::ShopItemCategory>& categories);
    void DisplayItemFromCategory(ShopItem::ShopItemCategory category);
    void Dismiss();
    // From the menu's activation until its Dismiss.
    bool WaitForDismiss() const { return waitingForDismiss; }

    void OnEnable() override;
    void Start() override;

    // Scene data.
    std::vector<ShopItem::ShopItemCategory> displayCategories;
    engine::Ref<ScrollingMenu> menu;
    engine::Ref<ShopMenuItem> storeItemTemplate;

    // Runtime.
    bool displayed = false;
    bool waitingForDismiss = true;
};

}  // namespace zorvik
