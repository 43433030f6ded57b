/*
 * Looks up the product each time the button is enabled, writes its price, and passes that same
 * product to the purchase dispatcher on a tap.
 */
#include "economy/InAppPurchaseButton.h"

#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/StorePurchase.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<InAppPurchaseButton> registration{"InAppPurchaseButton", [](auto& c) {
    c.Field("iapId", &InAppPurchaseButton::iapId)
        .Field("buttonText", &InAppPurchaseButton::buttonText)
        .Method("OnClick", &InAppPurchaseButton::OnClick);
}};
}  // namespace

void InAppPurchaseButton::OnEnable() {
    iap = BillingManager::GetInAppPurchase(iapId);
    if (!buttonText) return;
    const InAppPurchase* product = iap.Get();
    // The class writes the price only here, so a later change shows at the next enable.
    buttonText->SetText(product ? product->LocalizedPriceString() : LocalisationManager::GetLocalisedString("ID_NO_PRICE"));
}

void InAppPurchaseButton::OnClick() {
    // A tap counts only with a product found and the button not reported as covered.
    if (!iap || StorePurchase::Covered(this)) return;
    StorePurchase::Dispatch(iap.Get());
}

}  // namespace zorvik
