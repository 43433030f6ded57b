/*
 * Declares the single-pack popup, whose static Show opens it and whose remaining methods fill it,
 * react to its buttons and close it.
 */
#pragma once

#include <functional>
#include <string>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class StretchyBubbleBackground;
class VirtualCurrencyPurchase;

// Offers one pack for a shortfall and, for a small coin shortfall, 100 coins for watching a video.
class NotEnoughCurrencyPopup : public engine::Behaviour {
public:
    using Callback = std::function<void(bool, const std::string&)>;

    // These two decide when the video is offered as well as what it pays, so changing the quantity
    // also moves the largest shortfall that shows the offer.
    static constexpr StatID adWatchCurrencyId = StatID::CurrencyCoins;
    static constexpr int adWatchCurrencyQuantity = 100;

    static NotEnoughCurrencyPopup* Show(VirtualCurrencyPurchase* vcp, int shortfall, Callback callback);
    // Fills a popup that is already open. A null pack is stored, but texts and icon are then left
    // as they were.
    void ShowPopup(VirtualCurrencyPurchase* vcp, int shortfall, Callback callback);

    void InitiatePurcahse();
    void InitiateAdWatch();
    void GiveAdReward();
    void Dismiss();

    // Scene data.
    engine::Ref<engine::RichText> IAPTitleText;
    engine::Ref<engine::RichText> purchaseInfoText;
    engine::Ref<engine::RichText> watchAdInfoText;
    engine::Ref<engine::RichText> adWatchCurrencyIcon;
    engine::Ref<engine::GameObject> dismissButton;
    engine::Ref<StretchyBubbleBackground> background;
    // Used when the pack's shop item gives no icon template.
    engine::Ref<engine::GameObject> defaultIAPIcon;
    engine::Ref<engine::Transform> iapIconParent;
    engine::Ref<engine::GameObject> adWatchSubSection;

    // Runtime.
    engine::Ref<engine::GameObject> iconInstance;
    engine::Ref<VirtualCurrencyPurchase> purchase;
    // Passed on to the pack by InitiatePurcahse, which takes it out of this member.
    Callback successCallback;
};

}  // namespace zorvik
