#include "economy/NotEnoughCurrencyOptionsPopup.h"

#include <memory>

#include "economy/VirtualCurrencyPurchase.h"
#include "engine/core/Statics.h"

namespace zorvik {

namespace {
std::unique_ptr<NotEnoughCurrencyOptionsPopup>& Current() {
    static std::unique_ptr<NotEnoughCurrencyOptionsPopup> popup;
    return popup;
}

const engine::Statics::Registration reset{"NotEnoughCurrencyOptionsPopup", [] { NotEnoughCurrencyOptionsPopup::Reset(); }};
}  // namespace

NotEnoughCurrencyOptionsPopup* NotEnoughCurrencyOptionsPopup::Show(
    VirtualCurrencyPurchase* vcp, int shortfall, const std::string& itemId, const std::string& itemToPurcahseInfo,
    Callback callback, int price, bool autoPurchaseIfShortfallResolved, const std::string& overrideAdPlacement,
    bool saveOnPurchase) {
    auto popup = std::make_unique<NotEnoughCurrencyOptionsPopup>();
    popup->minimumPurchase = vcp;
    popup->shortfall = shortfall;
    popup->purchasePrice = price;
    popup->purchaseItemId = itemId;
    popup->purchaseInfo = itemToPurcahseInfo;
    popup->autoPurchaseIfShortfallResolved = autoPurchaseIfShortfallResolved;
    popup->saveOnPurchaseSuccess = saveOnPurchase;
    if (!overrideAdPlacement.empty()) popup->adPlacement = overrideAdPlacement;
    Current() = std::move(popup);
    // Only a popup that pays the price itself owns the callback; nothing can cover the shortfall here.
    if (autoPurchaseIfShortfallResolved && callback) callback(false, "Purchase canceled.");
    return Current().get();
}

NotEnoughCurrencyOptionsPopup* NotEnoughCurrencyOptionsPopup::Show(const StatID currency) {
    auto popup = std::make_unique<NotEnoughCurrencyOptionsPopup>();
    popup->currency = currency;
    Current() = std::move(popup);
    return Current().get();
}

NotEnoughCurrencyOptionsPopup* NotEnoughCurrencyOptionsPopup::GetInstance() { return Current().get(); }

void NotEnoughCurrencyOptionsPopup::Reset() { Current().reset(); }

}  // namespace zorvik
