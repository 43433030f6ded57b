#include "economy/VirtualCurrencyPurchase.h"

#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<VirtualCurrencyPurchase> registration{"VirtualCurrencyPurchase"};
}  // namespace

void VirtualCurrencyPurchase::Awake() {
    inAppPurchase = GetComponent<InAppPurchase>();
    if (includeInOfferPopup) VirtualCurrencyManager::AddVirtualCurrencyPurchase(this);
}

}  // namespace zorvik
