#include "economy/InAppPurchase.h"

#include "core/save/StatCounter.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<InAppPurchase> registration{"InAppPurchase"};
}  // namespace

bool InAppPurchase::Owned() const {
    const std::shared_ptr<StatCounter> counter = purchasedCount ? purchasedCount : StatCounter::GetStatCounter(id);
    return counter->IntValue() > 0;
}

bool InAppPurchase::OwnedAndNonConsumable() const { return Owned() && productType != ProductType::Consumable; }

void InAppPurchase::Awake() { purchasedCount = StatCounter::GetStatCounter(id); }

}  // namespace zorvik
