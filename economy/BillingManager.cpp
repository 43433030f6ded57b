#include "economy/BillingManager.h"

#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Ref.h"

namespace zorvik {

namespace {
engine::Ref<BillingManager> instance;

const engine::ClassRegistration<BillingManager> registration{"BillingManager"};
const engine::Statics::Registration reset{"BillingManager", [] { BillingManager::Reset(); }};
}  // namespace

BillingManager* BillingManager::GetInstance() { return instance.Get(); }

void BillingManager::Awake() {
    instance = this;
    VirtualCurrencyManager::RegisterVirtualCurrency(StatID::CurrencyCoins);
    VirtualCurrencyManager::RegisterVirtualCurrency(StatID::CurrencyEnergy);
    VirtualCurrencyManager::RegisterVirtualCurrency(StatID::CurrencyGems);
}

void BillingManager::Reset() { instance.Reset(); }

}  // namespace zorvik
