/*
 * Shows one store product as a shop entry and starts its purchase when pressed. Start looks the
 * product up by storeItemId, takes the currency pack and icon from the product's object, draws the
 * entry and then subscribes to the product's updates, which redraw it through UpdateDisplay. The
 * pack decides both the text and the way of buying: with one, the pack supplies the description
 * and starts the purchase; without one, the product and StorePurchase do.
 */
#include "economy/IAPStoreItem.h"

#include "core/util/SceneObjectExtensions.h"
#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/ShopItem.h"
#include "economy/StorePurchase.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "ui/input/UIButton.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<IAPStoreItem> registration{"IAPStoreItem", [](auto& c) {
    c.Field("storeItemId", &IAPStoreItem::storeItemId)
        .Field("description", &IAPStoreItem::description)
        .Field("price", &IAPStoreItem::price)
        .Field("iconParent", &IAPStoreItem::iconParent)
        .Field("callout", &IAPStoreItem::callout)
        .Field("calloutText", &IAPStoreItem::calloutText)
        .Field("button", &IAPStoreItem::button)
        .Method("UpdateDisplay", &IAPStoreItem::UpdateDisplay)
        .Method("OnClick", &IAPStoreItem::OnClick);
}};
}  // namespace

void IAPStoreItem::Start() {
    if (!iconParent) iconParent = GetTransform();
    purchase = BillingManager::GetInAppPurchase(storeItemId);
    InAppPurchase* product = purchase.Get();
    // An unknown identifier is logged and the entry stays: UpdateDisplay still runs, but the price
    // and texts keep what the scene gave them.
    if (!product) {
        engine::Log::Error("IAPStoreItem does not have a In App Purchase: " + storeItemId, this);
    } else {
        engine::GameObject* productObject = product->GetGameObject();
        // Has to be found before UpdateDisplay runs, which picks the source of the description by
        // it.
        vcp = productObject->GetComponent<VirtualCurrencyPurchase>();
        const ShopItem* shopItem = productObject->GetComponent<ShopItem>();
        if (shopItem && shopItem->iconTemplate) {
            engine::Transform* parent = iconParent.Get();
            engine::GameObject* icon =
                engine::Instantiate(shopItem->iconTemplate.Get(), parent->GetPosition(), parent->GetRotation());
            engine::Transform* transform = icon->GetTransform();
            transform->SetParent(parent, true);
            // A local scale of one makes the icon take its size from the parent, whatever scale
            // the template had.
            transform->SetLocalScale(engine::Vector3::One());
            // The icon and its children take the layer of their parent, so that they are drawn
            // with the rest of the entry and not by the template's layer.
            SceneObjectExtensions::SetLayerRecursively(icon, parent->GetGameObject()->GetLayer());
        }
    }
    UpdateDisplay();
    if (product) product->onDataUpdated.Add(this, &IAPStoreItem::UpdateDisplay);
}

void IAPStoreItem::OnDestroy() {
    // Pairs with the Add in Start; otherwise the product could call an entry that is gone. A
    // product that was never found or has been destroyed needs no removal.
    if (InAppPurchase* product = purchase.Get()) product->onDataUpdated.Remove(this, &IAPStoreItem::UpdateDisplay);
}

void IAPStoreItem::UpdateDisplay() {
    const InAppPurchase* product = purchase.Get();
    if (product && price) price->SetText(product->LocalizedPriceString());
    // The pack's short description wins over the product's. The callout is touched only for a
    // pack, so other entries keep its scene state.
    if (const VirtualCurrencyPurchase* pack = vcp.Get()) {
        if (description) description->SetText(pack->GetShortDescription());
        if (callout) {
            callout->SetActive(pack->HasCalloutText());
            if (calloutText) calloutText->SetText(pack->GetLocalisedCalloutText());
        }
    } else if (product && description) {
        description->SetText(product->GetDescription());
    }
    // Comes last, after the callout has been switched on or off.
    if (button) button->InitialisePressedRenderers(true);
}

void IAPStoreItem::OnClick() {
    // A press is dropped while StorePurchase reports this entry as covered, before either way of
    // buying can start.
    if (StorePurchase::Covered(this)) return;
    if (VirtualCurrencyPurchase* pack = vcp.Get()) {
        // A watched video grants the pack without a caller waiting for the answer.
        pack->InitiatePurchase({}, 0, {});
        return;
    }
    StorePurchase::Start(purchase.Get());
}

}  // namespace zorvik
