/*
 * Runs the currency options popup from opening to outcome. Awake makes the pool of pack buttons
 * that both ShowPopup forms fill and LayOut places or hides. A press starts the pack's purchase
 * through PurchaseCallback or AdWatchCallback, and the answer comes back to SuccessfulForfillment,
 * which closes the popup and may pay the waiting price. The callback, price, item id and flags
 * stored by the shortfall form must last until that answer, and both DismissPressed and
 * SuccessfulForfillment take the callback out of its member before closing.
 */
#include "economy/NotEnoughCurrencyOptionsPopup.h"

#include <utility>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatIdHelper.h"
#include "core/util/SceneObjectExtensions.h"
#include "economy/AdManager.h"
#include "economy/NotEnoughCurrencyOptionButton.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/io/Log.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "online/AnalyticsManager.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenuElement.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {

const engine::ClassRegistration<NotEnoughCurrencyOptionsPopup> registration{
    "NotEnoughCurrencyOptionsPopup",
    [](auto& c) { c.Method("DismissPressed", &NotEnoughCurrencyOptionsPopup::DismissPressed); }};

// Accepts null, so optional scene references can be passed straight from Get().
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

}  // namespace

NotEnoughCurrencyOptionsPopup* NotEnoughCurrencyOptionsPopup::Show(
    VirtualCurrencyPurchase* vcp, int shortfall, const std::string& itemId, const std::string& itemToPurcahseInfo,
    Callback callback, int price, bool autoPurchaseIfShortfallResolved, const std::string& overrideAdPlacement,
    bool saveOnPurchase) {
    auto* popup = UIPopupMananger::ShowPopup<NotEnoughCurrencyOptionsPopup>(
        Constants::Popups::NotEnoughCurrencyOptionsPopup, UIMenuManager::StackOptions::Push);
    if (!popup) {
        engine::Log::Error("NotEnoughCurrencyOptionsPopup could not be shown");
        // With auto purchase the caller is still waiting for the result, so a popup that fails to
        // open counts as a cancel. Without it the callback is not used here either, just as
        // ShowPopup drops it.
        if (autoPurchaseIfShortfallResolved && callback) callback(false, canceledError);
        return nullptr;
    }
    popup->ShowPopup(vcp, shortfall, itemId, itemToPurcahseInfo, std::move(callback), price,
                     autoPurchaseIfShortfallResolved, overrideAdPlacement, saveOnPurchase);
    return popup;
}

NotEnoughCurrencyOptionsPopup* NotEnoughCurrencyOptionsPopup::Show(const StatID currency) {
    // If this popup is already the current one, the new one is opened with Pop instead of Push, so
    // that copies do not pile up on the stack.
    const auto stack = UIPopupMananger::IsCurrentPopup(Constants::Popups::NotEnoughCurrencyOptionsPopup)
                           ? UIMenuManager::StackOptions::Pop
                           : UIMenuManager::StackOptions::Push;
    auto* popup =
        UIPopupMananger::ShowPopup<NotEnoughCurrencyOptionsPopup>(Constants::Popups::NotEnoughCurrencyOptionsPopup, stack);
    if (!popup) {
        engine::Log::Error("NotEnoughCurrencyOptionsPopup could not be shown");
        return nullptr;
    }
    popup->ShowPopup(currency);
    return popup;
}

NotEnoughCurrencyOptionsPopup* NotEnoughCurrencyOptionsPopup::GetInstance() {
    UIMenuManager* layer = UIPopupMananger::GetInstance();
    // Only the top menu counts: with another menu above this popup, or with no popup layer, the
    // result is null.
    UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
    return top ? top->GetGameObject()->GetComponent<NotEnoughCurrencyOptionsPopup>() : nullptr;
}

void NotEnoughCurrencyOptionsPopup::Awake() {
    if (!vcpButtonTemplate) return;
    // The buttons are made once and reused. vcpOptions can end up shorter than optionCountMax when
    // a copy fails, so the other methods go by its size.
    for (int i = 0; i < optionCountMax; ++i) {
        auto* button = engine::Instantiate(vcpButtonTemplate.Get());
        if (!button) continue;
        if (vcpButtonParent) button->GetTransform()->SetParent(vcpButtonParent.Get(), false);
        vcpOptions.emplace_back(button);
    }
}

void NotEnoughCurrencyOptionsPopup::ShowPopup(VirtualCurrencyPurchase* vcp, int shortfall, const std::string& itemId,
                                              const std::string& itemToPurcahseInfo, Callback callback, int price,
                                              bool autoPurchase, const std::string& overrideAdPlacement,
                                              bool saveOnPurchase) {
    minimumPurchase = vcp;
    // The caller was answered already unless this popup pays the price itself.
    successCallback = autoPurchase ? std::move(callback) : Callback{};
    // Kept for SuccessfulForfillment, which runs after the pack has answered and no longer sees
    // these arguments.
    purchasePrice = price;
    purchaseItemId = itemId;
    autoPurchaseIfShortfallResolved = autoPurchase;
    saveOnPurchaseSuccess = saveOnPurchase;
    if (!vcp) return;
    const StatID currency = vcp->currencyId;

    SetShown(IAPTitleText.Get(), false);
    SetShown(IAPInfoText.Get(), true);
    SetShown(textBubble.Get(), true);
    if (IAPInfoText) {
        IAPInfoText->SetText(LocalisationManager::GetLocalisedString(
            "ID_NOT_ENOUGH_CURRENCY_INFO", {vcp->GetCurrencyIconStringLong(shortfall), itemToPurcahseInfo}));
        // Rebuilds the text geometry now, because the bubbles are fitted to their content further
        // down in this same call.
        IAPInfoText->ForceMeshUpdate();
    }

    const auto packs = VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(currency, shortfall, true);
    SetShown(adButton.Get(), false);
    adPlacement = "rewardedVideo";
    int shown = 0;
    bool adOption = false;
    for (VirtualCurrencyPurchase* pack : packs) {
        // The first ad pack with a ready video gets the ad button. While none is ready, adOption
        // stays false and a later ad pack can still be tried. The placement is kept in the member
        // because AdWatchCallback needs it when the button is pressed.
        if (!adOption && pack->isAdReward) {
            adPlacement = overrideAdPlacement.empty() ? pack->adPlacement : overrideAdPlacement;
            if (adButton && AdManager::HasRewardedVideoReady(adPlacement)) {
                SetShown(adButton.Get(), true);
                adButton->Initialise(pack, [this](VirtualCurrencyPurchase* p) { AdWatchCallback(p); }, shortfall);
                adOption = true;
            }
        }
        // Ad packs take no place among the normal buttons. With seven paid packs and five buttons,
        // the first five are shown, unlike the store form, which keeps the last ones.
        if (shown < static_cast<int>(vcpOptions.size()) && !pack->isAdReward) {
            NotEnoughCurrencyOptionButton* button = vcpOptions[shown].Get();
            SetShown(button, true);
            button->Initialise(pack, [this](VirtualCurrencyPurchase* p) { PurchaseCallback(p); }, shortfall);
            ++shown;
        }
    }
    // Reported after the loop, since only then is it known whether an ad was really offered.
    AnalyticsManager::OnPresentedStore("not_enough_currency", StatIdHelper::Name(currency), itemId, adOption);
    if (adOption) AdManager::LogRewardedVideoOffered(adPlacement);
    // Order matters from here: place the buttons, fit the bubbles around them, then centre the
    // popup by the finished background.
    LayOut(shown, ElementWidth());
    if (textBubble) textBubble->MakeBubbleFitContent();
    if (background) background->MakeBubbleFitContent();
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1, nullptr);
}

// The store form has no shortfall to explain, so the title replaces the info text and its bubble,
// and no ad button is offered.
void NotEnoughCurrencyOptionsPopup::ShowPopup(const StatID currency) {
    SetShown(adButton.Get(), false);
    SetShown(IAPInfoText.Get(), false);
    SetShown(textBubble.Get(), false);
    if (IAPTitleText) {
        SetShown(IAPTitleText.Get(), true);
        IAPTitleText->SetText(LocalisationManager::GetLocalisedString(
            "ID_GET_CURRENCY_TITLE", {VirtualCurrencyManager::GetCurrencyIconPlural(currency, 0, false)}));
        IAPTitleText->ForceMeshUpdate();
    }
    auto packs = VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(currency, 0, false);
    // The last packs of the list are the ones that stay.
    if (packs.size() > vcpOptions.size()) packs.erase(packs.begin(), packs.end() - static_cast<long>(vcpOptions.size()));
    const int shown = static_cast<int>(packs.size());
    for (int i = 0; i < shown; ++i) {
        SetShown(vcpOptions[i].Get(), true);
        // Shortfall 0 makes a scaling pack return to its own quantity instead of one left by an
        // earlier shortfall.
        vcpOptions[i]->Initialise(packs[i], [this](VirtualCurrencyPurchase* p) { PurchaseCallback(p); }, 0);
    }
    LayOut(shown, BoundsWidth());
    if (background) background->MakeBubbleFitContent();
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1,
                              IAPTitleText ? IAPTitleText->GetGameObject() : nullptr);
    AnalyticsManager::OnPresentedStore("store", StatIdHelper::Name(currency), "none", false);
}

float NotEnoughCurrencyOptionsPopup::ElementWidth() const {
    // Without a first button or its scrolling element the width is 0, which puts the shown buttons
    // all at the centre.
    if (vcpOptions.empty() || !vcpOptions[0] || !vcpOptions[0]->scrollingMenuElement) return 0.0f;
    ScrollingMenuElement* element = vcpOptions[0]->scrollingMenuElement.Get();
    element->CalculateDimensions();
    return element->GetDimensions().x;
}

float NotEnoughCurrencyOptionsPopup::BoundsWidth() const {
    if (vcpOptions.empty() || !vcpOptions[0]) return 0.0f;
    return SceneObjectExtensions::CalculateBounds(vcpOptions[0]->GetGameObject(), engine::Space::Self, {}, false, false)
        .Size().x;
}

// Places the first shown buttons in a centred row and hides the rest, so buttons left over from a
// longer list disappear.
void NotEnoughCurrencyOptionsPopup::LayOut(const int shown, const float width) {
    for (int i = 0; i < static_cast<int>(vcpOptions.size()); ++i) {
        NotEnoughCurrencyOptionButton* button = vcpOptions[i].Get();
        if (!button) continue;
        if (i >= shown) {
            SetShown(button, false);
            continue;
        }
        // With width 2, three buttons get x = 1 - 3 + 2i, that is -2, 0 and 2; two get -1 and 1.
        // The row is centred on 0 for odd and even counts alike.
        const float x = width / 2.0f - static_cast<float>(shown) * width / 2.0f + static_cast<float>(i) * width;
        button->GetTransform()->SetLocalPosition(engine::Vector3{x, 0.0f, 0.0f});
    }
}

void NotEnoughCurrencyOptionsPopup::DismissPressed() {
    // Taken out before Dismiss, so the caller is answered once, and only after the popup has been
    // told to close.
    Callback callback = std::move(successCallback);
    autoPurchaseIfShortfallResolved = false;  // a video still playing pays for nothing now
    successCallback = {};
    Dismiss();
    if (callback) callback(false, canceledError);
}

void NotEnoughCurrencyOptionsPopup::Dismiss() { UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward); }

namespace {
// The pack may answer after the popup is gone; then there is nobody left to answer.
VirtualCurrencyPurchase::Callback OutcomeFor(NotEnoughCurrencyOptionsPopup* popup) {
    // The lambda holds an engine reference instead of the raw pointer, so it can tell whether the
    // popup still exists.
    return [self = engine::Ref<NotEnoughCurrencyOptionsPopup>(popup)](bool ok, const std::string& e) {
        if (self) self->SuccessfulForfillment(ok, e);
    };
}
}  // namespace

void NotEnoughCurrencyOptionsPopup::PurchaseCallback(VirtualCurrencyPurchase* vcp) {
    if (vcp) vcp->InitiatePurchase(OutcomeFor(this), 0, {});
}

void NotEnoughCurrencyOptionsPopup::AdWatchCallback(VirtualCurrencyPurchase* vcp) {
    // Same path as a paid pack, except that the pack also gets the placement chosen in ShowPopup.
    if (vcp) vcp->InitiatePurchase(OutcomeFor(this), 0, adPlacement);
}

void NotEnoughCurrencyOptionsPopup::SuccessfulForfillment(bool success, const std::string& error) {
    // Everything needed is taken before the popup goes.
    Callback callback = std::move(successCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // answer then finds no callback.
    successCallback = {};
    const bool autoPurchase = autoPurchaseIfShortfallResolved;
    // The item is paid for once: a second pack or video arriving later only adds its currency.
    autoPurchaseIfShortfallResolved = false;
    const bool save = saveOnPurchaseSuccess;
    const int price = purchasePrice;
    const std::string itemId = purchaseItemId;
    // Without a minimum pack the currency is None, and the payment below is refused.
    const StatID currency = minimumPurchase ? minimumPurchase->currencyId : StatID::None;
    Dismiss();
    // Without auto purchase the pack's currency is the whole result: no price is taken and nobody
    // is answered.
    if (!autoPurchase) return;

    if (success) {
        // The balance may have changed while the popup was up: test it again, pay, then answer.
        if (currency == StatID::None || VirtualCurrencyManager::GetTotal(currency) < price ||
            !VirtualCurrencyManager::SinkCurrency(currency, price, itemId)) {
            success = false;
            const std::string name = VirtualCurrencyManager::GetCurrencyIconPlural(currency, 0, false);
            if (callback)
                callback(false, LocalisationManager::GetLocalisedString(
                                    "[ID_PURCHASE_ERROR_NOT_ENOUGH_CURRENCY]", {name}));
        } else if (callback) {
            callback(true, {});
        }
    } else if (callback) {
        callback(false, error);
    }
    // Comes last, so the save also includes what the callback changed. It runs after a failed
    // outcome too.
    if (save) LoadSaveManager::Save();
}

}  // namespace zorvik
