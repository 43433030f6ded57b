#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class InAppPurchase;
class StretchyBubbleBackground;

// "RewardDoublerUpsellPopup": offers the reward doubler for good (its product) or for this run
// (a rewarded video on the tally's doubler placement).
class RewardDoublerUpsellPopup : public engine::Behaviour {
public:
    static constexpr const char* popupName = "RewardDoublerUpsellPopup";
    static constexpr const char* productId = "RewardDoubler";

    static RewardDoublerUpsellPopup* Show();
    void ShowPopup();
    void Dismiss();
    void InitiatePurcahse();
    void InitiateAdWatch();
    static void RewardDoublerAdReward();

    // Scene data.
    engine::Ref<engine::GameObject> dismissButton;
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> defaultIAPIcon;
    engine::Ref<engine::Transform> iapIconParent;

    // Runtime.
    engine::Ref<engine::GameObject> iconInstance;
    engine::Ref<InAppPurchase> purchase;
};

}  // namespace zorvik
