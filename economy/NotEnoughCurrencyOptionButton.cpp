#include "economy/NotEnoughCurrencyOptionButton.h"

#include <utility>

#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<NotEnoughCurrencyOptionButton> registration{
    "NotEnoughCurrencyOptionButton",
    [](auto& c) { c.Method("OnPressed", &NotEnoughCurrencyOptionButton::OnPressed); }};
}  // namespace

void NotEnoughCurrencyOptionButton::Initialise(VirtualCurrencyPurchase* vcp, Pressed callback, int shortfall) {
    onPressed = std::move(callback);
    Unsubscribe();
    purchase = vcp;
    if (!vcp) return;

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
        product->onDataUpdated.Add(this, &NotEnoughCurrencyOptionButton::UpdateDisplay);
        UpdateDisplay();
    }
}

void NotEnoughCurrencyOptionButton::UpdateDisplay() {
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
