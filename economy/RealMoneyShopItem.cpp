/*
 * Fills a shop tile from the real-money product found on the shop item's object and starts its
 * purchase on a press. Initialise stores the product, and StartPurchase later works from that
 * stored reference, so a tile without a product ignores presses.
 */
#include "economy/RealMoneyShopItem.h"

#include "core/runtime/ObjectPoolManager.h"
#include "economy/InAppPurchase.h"
#include "economy/ShopItem.h"
#include "economy/StorePurchase.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RealMoneyShopItem> registration{"RealMoneyShopItem", [](auto& c) {
    c.Field("title", &RealMoneyShopItem::title)
        .Field("price", &RealMoneyShopItem::price)
        .Field("iconParent", &RealMoneyShopItem::iconParent)
        .Method("StartPurchase", &RealMoneyShopItem::StartPurchase);
}};
}  // namespace

void RealMoneyShopItem::Initialise(ShopItem* shopItem) {
    if (!shopItem) return;
    // Null when the object has no such component; the texts then keep their old content, but the
    // icon is still replaced.
    purchase = shopItem->GetComponent<InAppPurchase>();
    if (const InAppPurchase* product = purchase.Get()) {
        if (title) title->SetText(LocalisationManager::GetLocalisedString(product->GetDescription()));
        if (price) price->SetText(product->LocalizedPriceString());
    }
    if (icon) engine::Object::Destroy(icon->GetGameObject());
    icon.Reset();
    engine::GameObject* iconTemplate = shopItem->iconTemplate.Get();
    // An item without an icon template is allowed: the tile keeps its texts and shows no icon.
    if (!iconTemplate) return;
    engine::GameObject* made = ObjectPoolManager::InstantiatePooledChild(iconTemplate, iconParent.Get(), false);
    if (!made) return;
    // The template's own pose under the parent.
    const engine::Transform* pose = iconTemplate->GetTransform();
    engine::Transform* transform = made->GetTransform();
    transform->SetLocalPosition(pose->GetLocalPosition());
    transform->SetLocalRotation(pose->GetLocalRotation());
    transform->SetLocalScale(pose->GetLocalScale());
    icon = transform;
}

void RealMoneyShopItem::StartPurchase() {
    InAppPurchase* product = purchase.Get();
    // A press does nothing when there is no product, when a one-time product is already owned, or
    // when StorePurchase reports this tile as covered.
    if (!product || product->OwnedAndNonConsumable() || StorePurchase::Covered(this)) return;
    StorePurchase::Start(product);
}

}  // namespace zorvik
