#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class NotEnoughCurrencyOptionButton;
class StretchyBubbleBackground;
class VirtualCurrencyPurchase;

// Offers the packs of one currency: with a shortfall, the packs that cover it and one free ad pack
// when a video is ready, then optionally pays the requested price once a pack has arrived; without
// one (the store form), the currency's packs.
class NotEnoughCurrencyOptionsPopup : public engine::Behaviour {
public:
    using Callback = std::function<void(bool, const std::string&)>;

    static constexpr const char* canceledError = "Purchase canceled.";

    static NotEnoughCurrencyOptionsPopup* Show(VirtualCurrencyPurchase* vcp, int shortfall, const std::string& itemId,
                                               const std::string& itemToPurcahseInfo, Callback callback, int price,
                                               bool autoPurchaseIfShortfallResolved,
                                               const std::string& overrideAdPlacement, bool saveOnPurchase);
    static NotEnoughCurrencyOptionsPopup* Show(StatID currency);
    // The popup on top of the popup layer, when it is this one.
    static NotEnoughCurrencyOptionsPopup* GetInstance();

    // Fills a shown popup.
    void ShowPopup(VirtualCurrencyPurchase* vcp, int shortfall, const std::string& itemId,
                   const std::string& itemToPurcahseInfo, Callback callback, int price,
                   bool autoPurchaseIfShortfallResolved, const std::string& overrideAdPlacement, bool saveOnPurchase);
    void ShowPopup(StatID currency);

    void DismissPressed();
    void Dismiss();
    void PurchaseCallback(VirtualCurrencyPurchase* vcp);
    void AdWatchCallback(VirtualCurrencyPurchase* vcp);
    void SuccessfulForfillment(bool success, const std::string& error);

    void Awake() override;

    // Scene data.
    engine::Ref<engine::RichText> IAPTitleText;
    engine::Ref<engine::RichText> IAPInfoText;
    engine::Ref<StretchyBubbleBackground> textBubble;
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> dismissButton;
    int optionCountMax = 5;
    engine::Ref<NotEnoughCurrencyOptionButton> vcpButtonTemplate;
    engine::Ref<engine::Transform> vcpButtonParent;
    engine::Ref<NotEnoughCurrencyOptionButton> adButton;
    std::string adPlacement = "rewardedVideo";

    // Runtime.
    std::vector<engine::Ref<NotEnoughCurrencyOptionButton>> vcpOptions;
    engine::Ref<VirtualCurrencyPurchase> minimumPurchase;
    int purchasePrice = 0;
    std::string purchaseItemId;
    bool autoPurchaseIfShortfallResolved = false;
    Callback successCallback;
    bool saveOnPurchaseSuccess = true;

private:
    void LayOut(int shown, float width);
    // The width of the first pack button as its scrolling element measures it.
    float ElementWidth() const;
    // The width of the first pack button's own bounds.
    float BoundsWidth() const;
};

}  // namespace zorvik
