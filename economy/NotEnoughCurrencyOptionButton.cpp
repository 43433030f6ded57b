/*
 * Binds one button to one currency pack and keeps its price text current. Initialise can run again
 * on the same button: it drops the subscription to the old pack's product, stores the new pack,
 * then fills texts and icon from it. The product's onDataUpdated event leads back to
 * UpdateDisplay, while a press goes through OnPressed to the handler given to Initialise.
 * OnDestroy ends the subscription, so the product does not call a dead button.
 */
#include "economy/NotEnoughCurrencyOptionButton.h"

#include <utility>

#include "core/runtime/ObjectPoolManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "economy/InAppPurchase.h"
#include "economy/ShopItem.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "ui/input/UIButton.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<NotEnoughCurrencyOptionButton> registration{
    "NotEnoughCurrencyOptionButton",
    [](auto& c) { c.Method("OnPressed", &NotEnoughCurrencyOptionButton::OnPressed); }};
}  // namespace

void NotEnoughCurrencyOptionButton::Initialise(VirtualCurrencyPurchase* vcp, Pressed callback, int shortfall) {
    onPressed = std::move(callback);
    // Must run before purchase is replaced, since Unsubscribe finds the product through the old
    // pack.
    Unsubscribe();
    purchase = vcp;
    if (!vcp) return;

    // A shortfall of 250 sets the pack's quantity from 250, while 0, as the store form passes,
    // resets it. This comes before the texts are read, so whatever they derive from the quantity
    // is current.
    if (vcp->dynamicallyScaleToShortfall) {
        if (shortfall < 1)
            vcp->ResetQuantity();
        else
            vcp->ChangeQuantity(shortfall);
    }
    if (title) title->SetText(LocalisationManager::GetLocalisedString(vcp->GetShortDescription()));
    if (callout) {
        callout->SetActive(vcp->HasCalloutText());
        if (vcp->HasCalloutText() && calloutText) calloutText->SetText(vcp->GetLocalisedCalloutText());
    }
    if (vcp->isAdReward) {
        if (buttonText) buttonText->SetText(LocalisationManager::GetLocalisedString("ID_ITEM_FREE"));
    } else if (InAppPurchase* product = vcp->GetInAppPurchase()) {
        // The product's data can change while the button is up; the direct call below fills the
        // price until then.
        product->onDataUpdated.Add(this, &NotEnoughCurrencyOptionButton::UpdateDisplay);
        UpdateDisplay();
    }
    ShowIcon(*vcp);
    if (button) button->InitialisePressedRenderers(true);
}

void NotEnoughCurrencyOptionButton::ShowIcon(VirtualCurrencyPurchase& vcp) {
    // The old icon goes back to the pool first, even when the new pack turns out to have no icon.
    if (icon) {
        ObjectPoolManager::DestroyPooled(icon.Get());
        icon = nullptr;
    }
    const ShopItem* shopItem = vcp.GetShopItem();
    if (!shopItem || !shopItem->iconTemplate) return;
    if (customFont) {
        if (shopItem->contentText && title) title->SetFontSharedMaterial(shopItem->contentText.Get());
        if (shopItem->priceText && buttonText) buttonText->SetFontSharedMaterial(shopItem->priceText.Get());
    }
    icon = ObjectPoolManager::InstantiatePooledChild(shopItem->iconTemplate.Get(), iconParent.Get(), true);
    // The icon takes the button's layer, children included, whatever layer its template was made
    // on.
    if (icon) SceneObjectExtensions::SetLayerRecursively(icon.Get(), GetGameObject()->GetLayer());
    if (itemBackgroundRenderer) itemBackgroundRenderer->SetSharedMaterial(shopItem->backgroundMaterial.Get());
}

void NotEnoughCurrencyOptionButton::UpdateDisplay() {
    // Looked up on each call, so the price comes from the pack bound at that moment.
    InAppPurchase* product = purchase ? purchase->GetInAppPurchase() : nullptr;
    if (product && buttonText) buttonText->SetText(product->LocalizedPriceString());
}

void NotEnoughCurrencyOptionButton::OnPressed() {
    if (onPressed && purchase) onPressed(purchase.Get());
}

void NotEnoughCurrencyOptionButton::OnDestroy() { Unsubscribe(); }

void NotEnoughCurrencyOptionButton::Unsubscribe() {
    if (!purchase) return;
    if (InAppPurchase* product = purchase->GetInAppPurchase())
        product->onDataUpdated.Remove(this, &NotEnoughCurrencyOptionButton::UpdateDisplay);
}

}  // namespace zorvik
