/*
 * Fills the popup from the offer's display copy, grants the gift on collection and winds
 * everything up once. Collecting runs the product's purchase, then the offer's success step, then
 * Dismiss; the close button goes straight to Dismiss. Close does the shared ending, and OnDestroy
 * reaches it too when the popup was removed without Dismiss. The two flags keep a gift from being
 * granted twice and an offer from being closed twice.
 */
#include "economy/FreeOfferPopup.h"

#include <utility>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "economy/FreeOffer.h"
#include "economy/InAppPurchase.h"
#include "engine/math/CornerGradient.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGradientPreset.h"
#include "items/WeaponUIMount.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FreeOfferPopup> registration{"FreeOfferPopup", [](auto& c) {
    c.Method("OnCollect", &FreeOfferPopup::OnCollect)
        .Method("Dismiss", &FreeOfferPopup::Dismiss)
        .Field("mount", &FreeOfferPopup::mount)
        .Field("itemName", &FreeOfferPopup::itemName)
        .Field("description", &FreeOfferPopup::description)
        .Field("lightningSound", &FreeOfferPopup::lightningSound);
}};
}  // namespace

FreeOfferPopup* FreeOfferPopup::Show(FreeOffer* offer, DismissedCallback dismissed, const std::string& placement) {
    if (!offer) return nullptr;
    const FreeOfferPopup* own = offer->offerPopup.Get();
    // The offer's own popup serves only for its object name; the instance shown comes from the
    // popup manager.
    const std::string name = own ? own->GetGameObject()->GetName() : std::string(Constants::Popups::FreeOfferPopup);
    FreeOfferPopup* popup = UIPopupMananger::ShowPopup<FreeOfferPopup>(name, UIMenuManager::StackOptions::Push);
    if (!popup) return nullptr;
    popup->ShowOffer(offer, std::move(dismissed), placement);
    return popup;
}

void FreeOfferPopup::ShowOffer(FreeOffer* offer, DismissedCallback dismissedCallback, const std::string& placement) {
    dismissedAction = std::move(dismissedCallback);
    currentPlacement = placement;
    if (lightningSound) SoundEffectManager::Play(lightningSound.Get(), GetGameObject(), 0.0f, 0);
    currentOffer = offer;
    // With no offer the popup stays unfilled and OnCollect does nothing, but Dismiss still runs
    // the callback.
    if (!offer) return;
    if (WeaponUIMount* icon = mount.Get()) icon->MountInstanceOfTemplate(offer->icon.Get(), false);
    if (engine::RichText* heading = itemName.Get()) {
        heading->SetText(offer->LocalisedName());
        heading->colorGradientPreset = offer->headingColour;
        // Without a preset the heading is set to plain white, so it does not keep an earlier
        // gradient.
        if (!offer->headingColour) heading->colorGradient = engine::CornerGradient(engine::Color::White());
    }
    if (engine::RichText* text = description.Get()) text->SetText(offer->GetDescription());
}

// One collection per popup: a second tap before it is gone grants nothing.
void FreeOfferPopup::OnCollect() {
    if (dismissed || collected) return;
    FreeOffer* offer = currentOffer.Get();
    if (!offer) return;
    // Set before the product is called, so a press arriving during the grant is turned away.
    collected = true;
    if (InAppPurchase* product = offer->inAppPurchase.Get()) product->OnPurhased();
    // Must come before Dismiss, which clears the mount and marks the copy for destruction; the
    // offer may still use the mounted icon, for example as the point its coins fly from.
    offer->OfferSuccessful(currentPlacement, mount.Get());
    Dismiss();
}

void FreeOfferPopup::Dismiss() {
    if (dismissed) return;
    Close();
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

void FreeOfferPopup::Close() {
    // Set first, so that a callback that leads back to Dismiss returns at once and OnDestroy does
    // not close again.
    dismissed = true;
    // The member is emptied before the call, so the action runs at most once even if it re-enters
    // this popup.
    if (DismissedCallback action = std::exchange(dismissedAction, {})) action();
    if (FreeOffer* copy = currentOffer.Get()) {
        copy->OnDismiss();
        // At the end of the frame: the collection that closed the popup may still be on the stack.
        engine::Object::Destroy(copy->GetGameObject());
    }
    if (WeaponUIMount* icon = mount.Get()) icon->ClearWeaponMount();
}

// A popup cleared off the stack without its close button still closes its offer.
void FreeOfferPopup::OnDestroy() {
    if (!dismissed) Close();
}

}  // namespace zorvik
