/*
 * Shows one prize offer and lets the player collect it or close the popup. Show opens the popup
 * and passes the offer to ShowOffer, which stores the callback and placement and fills the mount
 * and texts. OnCollect delivers the prize and then goes through Dismiss, so both buttons end in
 * the same clean-up. The dismissed and collected flags make repeated taps harmless, and OnDestroy
 * covers a popup removed without Dismiss.
 */
#include "online/LeaderboardPrizePopup.h"

#include <utility>

#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "economy/InAppPurchase.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/WeaponUIMount.h"
#include "online/LeaderboardPrizeOffer.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LeaderboardPrizePopup> registration{"LeaderboardPrizePopup", [](auto& c) {
    c.Method("OnCollect", &LeaderboardPrizePopup::OnCollect)
        .Method("Dismiss", &LeaderboardPrizePopup::Dismiss)
        .Field("mount", &LeaderboardPrizePopup::mount)
        .Field("prizeText", &LeaderboardPrizePopup::prizeText)
        .Field("modeRound", &LeaderboardPrizePopup::modeRound)
        .Field("positionText", &LeaderboardPrizePopup::positionText)
        .Field("popOnSound", &LeaderboardPrizePopup::popOnSound);
}};
}  // namespace

// Null means that nothing was opened and the offer was not taken over, so the caller must still
// deliver and destroy its copy.
LeaderboardPrizePopup* LeaderboardPrizePopup::Show(LeaderboardPrizeOffer* offer, DismissedCallback dismissed,
                                                   const std::string& placement) {
    if (!offer) return nullptr;
    const LeaderboardPrizePopup* own = offer->offerPopup.Get();
    const std::string name =
        own ? own->GetGameObject()->GetName() : std::string(Constants::Popups::LeaderboardPrizePopup);
    auto* popup = UIPopupMananger::ShowPopup<LeaderboardPrizePopup>(name, UIMenuManager::StackOptions::Push);
    if (!popup) return nullptr;
    popup->ShowOffer(offer, std::move(dismissed), placement);
    return popup;
}

void LeaderboardPrizePopup::ShowOffer(LeaderboardPrizeOffer* offer, DismissedCallback dismissedCallback,
                                      const std::string& placement) {
    // Stored before the null check, so that Dismiss still informs the waiting caller when there is
    // no offer.
    dismissedAction = std::move(dismissedCallback);
    currentPlacement = placement;
    if (popOnSound) SoundEffectManager::Play(popOnSound.Get(), GetGameObject(), 0.0f, 0);
    currentOffer = offer;
    if (!offer) return;
    if (WeaponUIMount* icon = mount.Get()) icon->MountInstanceOfTemplate(offer->icon.Get(), false);
    if (engine::RichText* name = prizeText.Get()) {
        name->colorGradient = offer->prizeColour;
        name->SetText(offer->prizeName);
    }
    // Positions count from 0 but places from 1: position 2 is passed to GetPlaceString as 3. The
    // round is shown as stored.
    if (engine::RichText* text = positionText.Get())
        text->SetText(LocalisationManager::GetLocalisedString("ID_LEADERBOARD_PRIZE_POPUP_POSITION",
                                                              {LocalisationManager::GetPlaceString(offer->position + 1)}));
    if (engine::RichText* text = modeRound.Get())
        text->SetText(LocalisationManager::GetLocalisedString("ID_LEADERBOARD_PRIZE_POPUP_MODE_ROUND",
                                                              {engine::Format::Number(offer->round, "#,##0")}));
}

// One collection per popup: a second tap before it is gone opens nothing.
void LeaderboardPrizePopup::OnCollect() {
    if (dismissed || collected) return;
    LeaderboardPrizeOffer* offer = currentOffer.Get();
    if (!offer) return;
    // Set before the delivery calls, so a tap that arrives while they run is turned away above.
    collected = true;
    if (InAppPurchase* product = offer->inAppPurchase.Get()) product->OnPurhased();
    // Must come before Dismiss, which destroys the offer copy and clears the mount passed here.
    offer->OfferSuccessful(currentPlacement, mount.Get());
    Dismiss();
}

// The flag is set first, so a callback that calls Dismiss again returns at once. The callback is
// moved out before it runs, and it runs while the offer copy is still held and the popup has not
// yet been taken off the stack.
void LeaderboardPrizePopup::Dismiss() {
    if (dismissed) return;
    dismissed = true;
    if (DismissedCallback action = std::exchange(dismissedAction, {})) action();
    ReleaseOffer();
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

// The copy hears OnDismiss before its object is destroyed. With currentOffer cleared, a second
// call only clears the mount again.
void LeaderboardPrizePopup::ReleaseOffer() {
    if (LeaderboardPrizeOffer* copy = currentOffer.Get()) {
        copy->OnDismiss();
        engine::Object::Destroy(copy->GetGameObject());
    }
    currentOffer = nullptr;
    if (WeaponUIMount* icon = mount.Get()) icon->ClearWeaponMount();
}

// A popup cleared off the stack without its buttons still lets its offer copy go, but the player
// has not closed it: whoever waits for the prize to be collected keeps waiting.
void LeaderboardPrizePopup::OnDestroy() {
    if (!dismissed) ReleaseOffer();
}

}  // namespace zorvik
