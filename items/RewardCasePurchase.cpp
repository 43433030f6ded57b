/*
 * Gives the product on the same object its description in terms of a reward case. Awake looks the
 * product up and registers this component with it, and OnDestroy withdraws the registration, so
 * the two calls have to stay paired. Buying is handed on to BillingManager for that same product.
 */
#include "items/RewardCasePurchase.h"

#include <utility>

#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "items/RewardCase.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RewardCasePurchase> registration{"RewardCasePurchase"};
}  // namespace

void RewardCasePurchase::Awake() {
    inAppPurchase = GetComponent<InAppPurchase>();
    if (InAppPurchase* product = inAppPurchase.Get()) product->AddDescripter(this);
}

void RewardCasePurchase::OnDestroy() {
    if (InAppPurchase* product = inAppPurchase.Get()) product->RemoveDescripter(this);
}

std::string RewardCasePurchase::GetShortDescription() const {
    // No case set gives an empty text, which GetDescription passes on too.
    return rewardCase ? rewardCase->GetLocalisedName() : std::string();
}

std::string RewardCasePurchase::GetDescription() const { return GetShortDescription(); }

std::string RewardCasePurchase::GetLocalisedCalloutText() const {
    return HasCalloutText() ? LocalisationManager::GetLocalisedString(calloutText) : std::string();
}

void RewardCasePurchase::InitiatePurchase(Callback callback, int /*shortfall*/, const std::string& /*overridePlacement*/) {
    // With no product beside it the call ends here and the callback does not run.
    if (InAppPurchase* product = inAppPurchase.Get())
        BillingManager::InitiateInAppPurchase(product, std::move(callback), "", 0);
}

}  // namespace zorvik
