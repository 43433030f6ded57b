/*
 * Starts a purchase from a store tile or button, either through the product itself or through the
 * billing manager. Both ways first pass HandleAdView, which takes over products with the Custom
 * currency type, so that those never reach a normal purchase.
 */
#include "economy/StorePurchase.h"

#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
// For an ad-view product: true when the click is handled here (its video started, or refused).
bool HandleAdView(InAppPurchase* product, bool& started) {
    started = false;
    if (product->currencyType != CurrencyType::Custom) return false;
    VirtualCurrencyPurchase* pack = product->GetGameObject()->GetComponent<VirtualCurrencyPurchase>();
    if (!pack || !pack->isAdReward) {
        engine::Log::Error("An ad-view product without a video is not handed out: " + product->id, product);
        // True with started still false means refused: the caller stops here and reports that
        // nothing started, and does not go on to the normal purchase.
        return true;
    }
    pack->InitiatePurchase({}, 0, {});
    started = true;
    return true;
}
}  // namespace

bool StorePurchase::Start(InAppPurchase* product) {
    if (!product) return false;
    bool started = false;
    if (HandleAdView(product, started)) return started;
    product->InitiatePurcahse();
    return true;
}

bool StorePurchase::Dispatch(InAppPurchase* product) {
    if (!product) return false;
    bool started = false;
    if (HandleAdView(product, started)) return started;
    if (product->OwnedAndNonConsumable()) {
        engine::Log::Info("Product already owned: " + product->id);
        return false;
    }
    BillingManager::InitiateInAppPurchase(product, {}, {}, 0);
    return true;
}

bool StorePurchase::Covered(const engine::Component* source) {
    if (!source || !UIPopupMananger::IsShowingPopup()) return false;
    const UIMenuManager* popups = UIPopupMananger::GetInstance();
    const UIMenu* current = popups ? popups->GetCurrentMenu() : nullptr;
    // A source inside the current popup is not covered, so buttons of the store popup itself keep
    // working. If a popup is showing but no current menu is known, the source counts as covered.
    return !current || current != source->GetGameObject()->GetComponentInParent<UIMenu>(true);
}

}  // namespace zorvik
