/*
 * Listens for the purchase of the product on its own object and answers by setting the doubler's
 * unlock flag. Awake has to find that product first, since both the purchase call and the clean-up
 * work through the stored reference.
 */
#include "economy/RewardDoublerPurchase.h"

#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/RewardDoublerManager.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RewardDoublerPurchase> registration{"RewardDoublerPurchase", [](auto& c) {
    c.Method("InitiatePurcahse", &RewardDoublerPurchase::InitiatePurcahse);
}};
}  // namespace

void RewardDoublerPurchase::Awake() {
    inAppPurchase = GetComponent<InAppPurchase>();
    InAppPurchase* product = inAppPurchase.Get();
    if (!product) {
        engine::Log::Error("RewardDoublerPurchase without a product on its object: " + GetGameObject()->GetName(), this);
        return;
    }
    product->AddDescripter(this);
    product->onPurchased.Add(this, &RewardDoublerPurchase::OnPurchase);
}

void RewardDoublerPurchase::OnDestroy() {
    // Null when Awake found no product or when the product was destroyed first; there is then
    // nothing to leave.
    if (InAppPurchase* product = inAppPurchase.Get()) {
        product->RemoveDescripter(this);
        product->onPurchased.Remove(this, &RewardDoublerPurchase::OnPurchase);
    }
}

void RewardDoublerPurchase::OnPurchase() { RewardDoublerManager::Unlock(); }

void RewardDoublerPurchase::InitiatePurcahse() {
    // A consumable product, or a durable one not yet owned, passes the check below and goes on to
    // the dispatcher.
    InAppPurchase* product = inAppPurchase.Get();
    // The dispatcher itself would take the price of a durable product a second time.
    if (product && product->OwnedAndNonConsumable()) {
        engine::Log::Info("The reward doubler is already owned");
        return;
    }
    BillingManager::InitiateInAppPurchase(product, {}, {}, 0);
}

}  // namespace zorvik
