// The currency packs the shortfall popup and the store offer, kept alive with the managers: coin
// and energy packs priced in gems, and free packs earned by a rewarded video on placements of their
// own. Gems are only ever earned by video: nothing here sells them for money.
#include <string>

#include "core/save/StatID.h"
#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

using zorvik::CurrencyType;
using zorvik::StatID;

struct PackData {
    const char* id;
    StatID grants;
    int quantity;
    int gemPrice;  // 0: earned by a video
    int priority;
};

constexpr PackData kPacks[] = {
    {"pack.coins_small", StatID::CurrencyCoins, 500, 50, 0},
    {"pack.coins_medium", StatID::CurrencyCoins, 1200, 100, 0},
    {"pack.coins_large", StatID::CurrencyCoins, 3000, 220, 0},
    {"pack.energy_small", StatID::CurrencyEnergy, 5, 10, 0},
    {"pack.energy_large", StatID::CurrencyEnergy, 15, 25, 0},
    {"coinAdView", StatID::CurrencyCoins, 50, 0, 1},
    {"energyAdView", StatID::CurrencyEnergy, 2, 0, 1},
    {"gemAdView", StatID::CurrencyGems, 5, 0, 1},
};

const engine::Statics::Registration templates{"Content.CurrencyPackTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("CurrencyPacks", [](engine::GameObject& root) {
        for (const PackData& data : kPacks) {
            engine::GameObject* go = engine::GameObject::Create(data.id);
            go->GetTransform()->SetParent(root.GetTransform(), false);
            auto* product = go->AddComponent<zorvik::InAppPurchase>();
            product->id = data.id;
            const bool adView = data.gemPrice == 0;
            product->currencyType = adView ? CurrencyType::Custom : CurrencyType::VirtualCurrency;
            product->virtualCurrencyId = StatID::CurrencyGems;
            product->virtualCurrencyPrice = data.gemPrice;
            auto* pack = go->AddComponent<zorvik::VirtualCurrencyPurchase>();
            pack->currencyId = data.grants;
            pack->quantity = data.quantity;
            pack->priority = data.priority;
            pack->isAdReward = adView;
            if (adView) {
                pack->adPlacement = data.id;
                // The free coin pack covers exactly what is missing.
                pack->dynamicallyScaleToShortfall = data.grants == StatID::CurrencyCoins;
            }
        }
    });
}, -100};

}  // namespace
