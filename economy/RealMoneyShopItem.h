#pragma once

#include "economy/ShopMenuItem.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class InAppPurchase;

// A shop menu tile for the product on a shop item's object: its description, price and icon, and a
// buy button.
class RealMoneyShopItem : public ShopMenuItem {
public:
    void Initialise(ShopItem* shopItem) override;
    void StartPurchase();

    // Scene data.
    engine::Ref<engine::RichText> title;
    engine::Ref<engine::RichText> price;
    engine::Ref<engine::Transform> iconParent;

    // Runtime.
    engine::Ref<engine::Transform> icon;
    engine::Ref<InAppPurchase> purchase;
};

}  // namespace zorvik
