/*
 * Runs the popup that offers the doubler. Show puts it on the popup stack, then ShowPopup looks up
 * the product, places its icon and fits the bubble. The buttons lead to a purchase, a rewarded
 * video or a plain dismissal, and the popup closes before a purchase or video starts. The video's
 * reward arrives through a static function, so it does not need the popup to be still there.
 */
#include "economy/RewardDoublerUpsellPopup.h"

#include "core/runtime/ObjectPoolManager.h"
#include "economy/AdManager.h"
#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/RewardDoublerManager.h"
#include "economy/ShopItem.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "screens/TallyScreen.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {
using P = RewardDoublerUpsellPopup;
const engine::ClassRegistration<P> registration{"RewardDoublerUpsellPopup", [](auto& c) {
    c.Method("Dismiss", &P::Dismiss).Method("InitiatePurcahse", &P::InitiatePurcahse).Method("InitiateAdWatch", &P::InitiateAdWatch);
}};

// The icon comes from the shop item on the product's object. A missing product, shop item or
// template leads to the fallback, which may itself be null.
engine::GameObject* IconTemplate(const InAppPurchase* product, engine::GameObject* fallback) {
    const ShopItem* shopItem = product ? product->GetComponent<ShopItem>() : nullptr;
    engine::GameObject* icon = shopItem ? shopItem->iconTemplate.Get() : nullptr;
    return icon ? icon : fallback;
}
}  // namespace

RewardDoublerUpsellPopup* RewardDoublerUpsellPopup::Show() {
    auto* popup = UIPopupMananger::ShowPopup<RewardDoublerUpsellPopup>(popupName, UIPopupMananger::StackOptions::Push);
    if (popup) popup->ShowPopup();
    return popup;
}

void RewardDoublerUpsellPopup::ShowPopup() {
    purchase = BillingManager::GetInAppPurchase(productId);
    // A missing product does not stop the popup: it shows the default icon, and its purchase
    // button then only dismisses.
    if (!purchase) engine::Log::Warning(std::string("RewardDoublerUpsellPopup: no product ") + productId, this);
    // An icon made at an earlier showing is kept, so showing the popup again does not add a second
    // one. It is placed before the bubble is fitted to its content.
    if (!iconInstance && iapIconParent)
        if (engine::GameObject* icon = IconTemplate(purchase.Get(), defaultIAPIcon.Get()))
            iconInstance = ObjectPoolManager::InstantiatePooledChild(icon, iapIconParent.Get(), true);
    if (background) background->MakeBubbleFitContent();
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1, nullptr);
}

void RewardDoublerUpsellPopup::Dismiss() { UIPopupMananger::Dismiss(this, UIPopupMananger::TransitionType::Forward); }

void RewardDoublerUpsellPopup::InitiatePurcahse() {
    // Copied before the dismissal, so the purchase does not depend on the popup's own field
    // afterwards.
    const engine::Ref<InAppPurchase> product = purchase;
    Dismiss();
    if (InAppPurchase* p = product.Get()) p->InitiatePurcahse();
}

void RewardDoublerUpsellPopup::InitiateAdWatch() {
    // Asked before dismissing, because without a video the popup must still be open for the
    // message to replace it.
    if (AdManager::HasRewardedVideoReady(TallyScreen::RewardDoublerPlacementId)) {
        Dismiss();
        AdManager::ShowRewardedVideo(TallyScreen::RewardDoublerPlacementId, &RewardDoublerAdReward, {}, {});
        return;
    }
    // The message takes this popup's place; dismissing first would make it replace the popup below.
    if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop))
        popup->ShowPopupAndTranslate("ID_NO_REWARD_ADS_AVAILABLE", "", nullptr, "ID_ACCEPT", [] {}, false);
    else
        Dismiss();
}

void RewardDoublerUpsellPopup::RewardDoublerAdReward() { RewardDoublerManager::ActivateOneTimeRewardDoubler(); }

}  // namespace zorvik
