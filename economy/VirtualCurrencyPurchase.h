#pragma once

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class InAppPurchase;

// A currency pack: an amount of one currency granted for the product beside it. For now what the
// pack lists and the shortfall search read; the pack registers itself for the offer popup.
class VirtualCurrencyPurchase : public engine::Behaviour {
public:
    void Awake() override;

    // Scene data.
    StatID currencyId = StatID::CurrencyCoins;
    int quantity = 0;
    bool includeInOfferPopup = true;
    bool onlyDisplayInOfferPopupIfFirstItem = false;
    bool isAdReward = false;
    int priority = 0;

    // Runtime: the product on the same object.
    engine::Ref<InAppPurchase> inAppPurchase;
};

}  // namespace zorvik
