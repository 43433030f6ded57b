#include "economy/FreeCurrencyOffer.h"

#include <algorithm>

#include "economy/VirtualCurrencyPurchase.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "items/WeaponUIMount.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FreeCurrencyOffer> registration{"FreeCurrencyOffer", [](auto& c) {
    c.Field("currency", &FreeCurrencyOffer::currency).Field("uiIconTemplate", &FreeCurrencyOffer::uiIconTemplate);
}};
}  // namespace

// Only a display: the pack credited the gift when its product reported the purchase. Without the
// armoury's counter on screen nothing flies, since a coin with no counter to reach counts as one
// picked up in a level.
void FreeCurrencyOffer::OnOfferSuccess(WeaponUIMount* uiMount) {
    const Coin* coin = uiIconTemplate.Get();
    const VirtualCurrencyPurchase* pack = GetComponent<VirtualCurrencyPurchase>();
    CoinTweenTarget* target = currency == StatID::CurrencyCoins ? CoinTweenTarget::ArmouryCoinTweenTarget()
                                                                : CoinTweenTarget::ArmouryGemTweenTarget();
    if (!coin || !pack || !target) return;
    const int flying = std::min(pack->quantity, maxFlyingCoins);
    const engine::GameObject* shown = uiMount ? uiMount->GetIcon() : nullptr;
    const engine::Vector3 from = shown ? shown->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    coin->SpawnCoins(target, from, flying, 0.05f, true, UIMenuManager::UICamera(), false);
}

}  // namespace zorvik
