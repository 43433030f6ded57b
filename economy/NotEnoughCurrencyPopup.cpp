/*
 * Shows a single pack for a shortfall, with a video offer beside it when the reward would be
 * enough. Show opens the popup and ShowPopup fills it, storing the pack and the callback for a
 * later press. InitiatePurcahse and InitiateAdWatch both close the popup before they start their
 * work, so whatever is needed afterwards has to be taken out first or not depend on the popup at
 * all.
 */
#include "economy/NotEnoughCurrencyPopup.h"

#include <utility>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/StatIdHelper.h"
#include "economy/AdManager.h"
#include "economy/InAppPurchase.h"
#include "economy/ShopItem.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<NotEnoughCurrencyPopup> registration{"NotEnoughCurrencyPopup", [](auto& c) {
    c.Method("InitiatePurcahse", &NotEnoughCurrencyPopup::InitiatePurcahse)
        .Method("InitiateAdWatch", &NotEnoughCurrencyPopup::InitiateAdWatch)
        .Method("Dismiss", &NotEnoughCurrencyPopup::Dismiss);
}};

// Uses only static constants, so it can be handed over as a plain function and serve GiveAdReward
// as well.
void GrantAdCoins() {
    VirtualCurrencyManager::SourceCurrency(NotEnoughCurrencyPopup::adWatchCurrencyId,
                                           NotEnoughCurrencyPopup::adWatchCurrencyQuantity,
                                           VirtualCurrencyManager::VirutalCurrencySourceType::RewardedVideo);
}
}  // namespace

NotEnoughCurrencyPopup* NotEnoughCurrencyPopup::Show(VirtualCurrencyPurchase* vcp, int shortfall, Callback callback) {
    auto* popup = UIPopupMananger::ShowPopup<NotEnoughCurrencyPopup>(Constants::Popups::NotEnoughCurrencyPopup,
                                                                     UIMenuManager::StackOptions::Push);
    // When the popup cannot be opened, the callback is dropped without a call and the caller gets
    // null.
    if (popup) popup->ShowPopup(vcp, shortfall, std::move(callback));
    return popup;
}

void NotEnoughCurrencyPopup::ShowPopup(VirtualCurrencyPurchase* vcp, int shortfall, Callback callback) {
    purchase = vcp;
    successCallback = std::move(callback);
    if (!vcp) return;
    if (adWatchSubSection) {
        // A coin shortfall of 100 still shows the video offer; 101 does not, because the reward
        // would leave the player short. Other currencies do not qualify, whatever the amount.
        const bool offer = shortfall <= adWatchCurrencyQuantity && vcp->currencyId == adWatchCurrencyId;
        adWatchSubSection->SetActive(offer);
        if (watchAdInfoText) {
            // The plural key is built from the currency's name in upper case, so each name used
            // here needs a matching PLURAL_ entry.
            const std::string amount = LocalisationManager::GetPluralString(
                adWatchCurrencyQuantity,
                "PLURAL_" + engine::Format::ToUpperInvariant(StatIdHelper::Name(adWatchCurrencyId)), true, "", " ");
            watchAdInfoText->SetText(LocalisationManager::GetLocalisedString("ID_POPUP_WATCH_AD", {amount}));
        }
        if (adWatchCurrencyIcon)
            adWatchCurrencyIcon->SetText(LocalisationManager::GetLocalisedString(
                VirtualCurrencyManager::GetCurrencyIconValueId(adWatchCurrencyId), {std::string()}));
    }
    // The popup can be filled again, so the icon of the previous pack returns to the pool before a
    // new one is made.
    if (iconInstance) {
        ObjectPoolManager::DestroyPooled(iconInstance.Get());
        iconInstance = nullptr;
    }
    const ShopItem* shopItem = vcp->GetShopItem();
    // The shop item's own icon wins; the default covers both a pack without a shop item and an
    // item without an icon.
    engine::GameObject* iconTemplate =
        shopItem && shopItem->iconTemplate ? shopItem->iconTemplate.Get() : defaultIAPIcon.Get();
    if (iapIconParent && iconTemplate)
        iconInstance = ObjectPoolManager::InstantiatePooledChild(iconTemplate, iapIconParent.Get(), true);
    if (IAPTitleText)
        IAPTitleText->SetText(
            LocalisationManager::GetLocalisedString("ID_NOT_ENOUGH_CURRENCY_TITLE", {vcp->GetCurrencyHeadingString()}));
    if (purchaseInfoText) {
        const InAppPurchase* product = vcp->GetInAppPurchase();
        // A pack without a product still gets its text, with an empty price.
        purchaseInfoText->SetText(LocalisationManager::GetLocalisedString(
            "ID_NOT_ENOUGH_CURRENCY_BODY",
            {vcp->GetCurrencyString(vcp->quantity, true), product ? product->LocalizedPriceString() : std::string()}));
    }
    // The texts are rebuilt first, since the background is fitted to them and the popup is then
    // centred by that background.
    if (IAPTitleText) IAPTitleText->ForceMeshUpdate();
    if (purchaseInfoText) purchaseInfoText->ForceMeshUpdate();
    if (background) background->MakeBubbleFitContent();
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1,
                              IAPTitleText ? IAPTitleText->GetGameObject() : nullptr);
}

void NotEnoughCurrencyPopup::InitiatePurcahse() {
    // Pack and callback are moved to locals before Dismiss, so the purchase can go on without the
    // popup's members. The pack then answers the caller directly.
    engine::Ref<VirtualCurrencyPurchase> pack = purchase;
    Callback callback = std::move(successCallback);
    Dismiss();
    if (pack) pack->InitiatePurchase(std::move(callback), 0, {});
}

void NotEnoughCurrencyPopup::InitiateAdWatch() {
    Dismiss();
    // The popup is gone when the video ends: the reward must not need it.
    AdManager::ShowRewardedVideo("purchasePrompt" + StatIdHelper::Name(adWatchCurrencyId), GrantAdCoins, {}, {});
}

void NotEnoughCurrencyPopup::GiveAdReward() { GrantAdCoins(); }

void NotEnoughCurrencyPopup::Dismiss() { UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward); }

}  // namespace zorvik
