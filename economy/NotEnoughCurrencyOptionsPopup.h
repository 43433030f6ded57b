#pragma once

#include <functional>
#include <string>

#include "core/save/StatID.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class VirtualCurrencyPurchase;

// Stand-in for the shortfall popup until it has packs to offer: it keeps what it was asked to show
// and, when the price is its own to pay, answers the caller at once as a dismissed popup would.
class NotEnoughCurrencyOptionsPopup {
public:
    using Callback = std::function<void(bool, const std::string&)>;

    static NotEnoughCurrencyOptionsPopup* Show(VirtualCurrencyPurchase* vcp, int shortfall, const std::string& itemId,
                                               const std::string& itemToPurcahseInfo, Callback callback, int price,
                                               bool autoPurchaseIfShortfallResolved,
                                               const std::string& overrideAdPlacement, bool saveOnPurchase);
    // The packs of one currency, with no shortfall.
    static NotEnoughCurrencyOptionsPopup* Show(StatID currency);
    // The popup last shown; none before the first.
    static NotEnoughCurrencyOptionsPopup* GetInstance();

    engine::Ref<VirtualCurrencyPurchase> minimumPurchase;
    int shortfall = 0;
    int purchasePrice = 0;
    std::string purchaseItemId;
    std::string purchaseInfo;
    bool autoPurchaseIfShortfallResolved = false;
    bool saveOnPurchaseSuccess = true;
    std::string adPlacement = "rewardedVideo";
    StatID currency = StatID::None;

    static void Reset();
};

}  // namespace zorvik
