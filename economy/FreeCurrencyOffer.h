#pragma once

#include "core/save/StatID.h"
#include "economy/FreeOffer.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Coin;

// A gift of coins or gems, credited by the currency pack beside it; collecting it flies up to 20
// coins to the armoury's counter of that currency.
class FreeCurrencyOffer : public FreeOffer {
public:
    static constexpr int maxFlyingCoins = 20;

    void OnOfferSuccess(WeaponUIMount* uiMount) override;

    // Scene data.
    StatID currency = StatID::CurrencyCoins;
    engine::Ref<Coin> uiIconTemplate;
};

}  // namespace zorvik
