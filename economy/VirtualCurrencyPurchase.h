#pragma once

#include <functional>
#include <string>

#include "core/save/StatID.h"
#include "economy/IInAppPurchaseDescripter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class InAppPurchase;
class ShopItem;
class SoundEffectDefinition;

// A currency pack: an amount of one currency granted for the product beside it, paid through the
// dispatcher or earned by a rewarded video. It describes its product and registers itself for the
// offer popups.
class VirtualCurrencyPurchase : public engine::Behaviour, public IInAppPurchaseDescripter {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;

    static constexpr const char* adCanceledError = "Ad view canceled";
    static constexpr const char* adErrorError = "There was an error viewing the ad.";
    static constexpr const char* busyError = "A purchase of this pack is already open.";

    void InitiatePurchase(Callback callback, int shortfall, const std::string& overridePlacement);
    // Grants the pack; the product's fulfilment calls it.
    void OnPurchase();
    void AdComplete();
    void AdCanceled();
    void AdError();
    void ResetQuantity();
    void ChangeQuantity(int newQuantity);

    std::string GetDescription() const override;
    std::string GetDescriptionConnector() const override { return " "; }
    int GetDescriptionOrder() const override { return desctiptionOrder; }
    std::string GetShortDescription() const;
    std::string GetCurrencyHeadingString() const;
    std::string GetCurrencyIconString(int value) const;
    std::string GetCurrencyIconStringLong(int value) const;
    std::string GetCurrencyString(int value, bool includeValue) const;
    std::string GetCurrencyNameId() const;
    bool HasCalloutText() const { return !calloutText.empty(); }
    std::string GetLocalisedCalloutText() const;

    InAppPurchase* GetInAppPurchase() const;
    // The look of the pack where it is offered, on the same object; none without one.
    ShopItem* GetShopItem() const;
    // A rewarded video for this pack is showing.
    bool IsAdOpen() const { return adOpen; }

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    StatID currencyId = StatID::CurrencyCoins;
    int quantity = 0;
    bool includeInOfferPopup = true;
    bool onlyDisplayInOfferPopupIfFirstItem = false;
    std::string quantityFormat = "#,##0";
    std::string additionalText;
    std::string calloutText;
    bool isAdReward = false;
    std::string adPlacement;
    bool dynamicallyScaleToShortfall = false;
    int priority = 0;
    engine::Ref<SoundEffectDefinition> purchaseSound;
    int desctiptionOrder = 0;

    // Runtime.
    int dynamicQuantity = 0;
    engine::Ref<InAppPurchase> inAppPurchase;
    int shortfall = 0;
    Callback adCallback;

private:
    std::string WithAdditionalText(const std::string& amountText) const;
    // Ends the open video: the stored callback, taken.
    Callback CloseAd();
    void PlayPurchaseSound();

    bool adOpen = false;
};

}  // namespace zorvik
