/*
 * Shows one weapon offer, keeps its countdown current, and turns a completed purchase into an
 * owned and equipped weapon. Show opens the popup and ShowOffer fills it from the display copy,
 * then listens to the copy's product. A tap goes through TryPurchase to the product, whose
 * onPurchased event leads to OnPurchased and on to Dismiss. Every way out ends in Close, which
 * answers the caller and destroys the copy. The flags dismissed and purchased make later taps and
 * events do nothing.
 */
#include "economy/WeaponOfferPopup.h"

#include <cmath>
#include <utility>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Weapon.h"
#include "core/save/Constants.h"
#include "economy/InAppPurchase.h"
#include "economy/WeaponOffer.h"
#include "engine/io/Format.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/RaritySettings.h"
#include "items/WeaponItem.h"
#include "items/WeaponUIMount.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponOfferPopup> registration{"WeaponOfferPopup", [](auto& c) {
    c.Method("TryPurchase", &WeaponOfferPopup::TryPurchase)
        .Method("Dismiss", &WeaponOfferPopup::Dismiss)
        .Field("mount", &WeaponOfferPopup::mount)
        .Field("price", &WeaponOfferPopup::price)
        .Field("oldPrice", &WeaponOfferPopup::oldPrice)
        .Field("strike", &WeaponOfferPopup::strike)
        .Field("weaponName", &WeaponOfferPopup::weaponName)
        .Field("weaponDescription", &WeaponOfferPopup::weaponDescription)
        .Field("weaponTier", &WeaponOfferPopup::weaponTier)
        .Field("tierIcon", &WeaponOfferPopup::tierIcon)
        .Field("weaponTierBackground", &WeaponOfferPopup::weaponTierBackground)
        .Field("offerTitle", &WeaponOfferPopup::offerTitle)
        .Field("offerTitleBackground", &WeaponOfferPopup::offerTitleBackground)
        .Field("offerSubText", &WeaponOfferPopup::offerSubText)
        .Field("timerText", &WeaponOfferPopup::timerText)
        .Field("lightningSound", &WeaponOfferPopup::lightningSound)
        .Field("offerValueObject", &WeaponOfferPopup::offerValueObject)
        .Field("offerValueText", &WeaponOfferPopup::offerValueText)
        .Field("tierDefinition", &WeaponOfferPopup::tierDefinition);
}};

// A label the popup's scene data leaves unset is skipped, so callers need not test for it.
void SetText(const engine::Ref<engine::RichText>& text, const std::string& value) {
    if (engine::RichText* label = text.Get()) label->SetText(value);
}

// "01" to "03".
std::string TwoDigits(int n) { return engine::Format::Number(n, "00"); }

std::string TimerString(engine::TimeSpan left) { return LocalisationManager::GetTimerString(left, 1, 2, true); }
}  // namespace

// An offer may name its own popup; otherwise the shared one is used. On null, the offer and the
// callback have not been taken over, so the caller must still clean up the copy and answer.
WeaponOfferPopup* WeaponOfferPopup::Show(WeaponOffer* offer, DismissedCallback dismissed, const std::string& placement) {
    if (!offer) return nullptr;
    const WeaponOfferPopup* own = offer->offerPopup.Get();
    const std::string name = own ? own->GetGameObject()->GetName() : std::string(Constants::Popups::WeaponOfferPopup);
    WeaponOfferPopup* popup = UIPopupMananger::ShowPopup<WeaponOfferPopup>(name, UIMenuManager::StackOptions::Push);
    if (!popup) return nullptr;
    popup->ShowOffer(offer, std::move(dismissed), placement);
    return popup;
}

void WeaponOfferPopup::ShowOffer(WeaponOffer* offer, DismissedCallback dismissedCallback, const std::string& placement) {
    currentPlacement = placement;
    dismissedAction = std::move(dismissedCallback);
    if (lightningSound) SoundEffectManager::Play(lightningSound.Get(), GetGameObject(), 0.0f, 0);
    currentOffer = offer;
    if (!offer) return;

    if (WeaponItem* weapon = offer->weaponItem.Get()) {
        if (WeaponUIMount* icon = mount.Get()) {
            // The instance is made just for mounting and given up right after, so nothing here may
            // keep a pointer to it. The null test guards only the destroy.
            Weapon* instance = weapon->InitialiseWeaponTemplate();
            icon->MountInstanceOfWeapon(instance);
            if (instance) engine::Object::Destroy(instance->GetGameObject());
        }
        SetText(weaponName, weapon->GetLocalisedName());
        SetText(weaponDescription, weapon->GetLocalisedItemDescription());
    }
    ShowTier(*offer);

    // The upper bound is not drawn, so the number is 1, 2 or 3 and the key ends in 01, 02 or 03.
    // An offer that cannot repeat replaces the line with one from its own set, using a fresh draw.
    const int line = engine::Random::Range(1, 4);
    callToAction = LocalisationManager::GetLocalisedString("ID_SPECIAL_OFFER_CALL_TO_ACTION_" + TwoDigits(line));
    if (!offer->canRepeat)
        callToAction = LocalisationManager::GetLocalisedString("ID_ONE_TIME_OFFER_SUB_TEXT_CALL_TO_ACTION_" +
                                                               TwoDigits(engine::Random::Range(1, 4)));
    // callToAction has to be chosen before these two calls, because ShowPrices and ShowTimer may
    // both put it in a label.
    ShowPrices(*offer);
    ShowTimer(*offer);

    // Close removes this listener again, before it destroys the copy.
    if (InAppPurchase* product = offer->inAppPurchase.Get()) product->onPurchased.Add(this, &WeaponOfferPopup::OnPurchased);
}

// The tier's number is the index into tierDefinition, so that list must be in tier order. With
// five entries, tiers 0 to 4 have a look; a tier outside the list, or an empty entry, leaves the
// graphics as they are.
void WeaponOfferPopup::ShowTier(const WeaponOffer& offer) {
    const WeaponItem* weapon = offer.weaponItem.Get();
    if (!weapon) return;
    const int tier = static_cast<int>(weapon->tier);
    if (tier < 0 || tier >= static_cast<int>(tierDefinition.size())) return;
    const RarityGraphicDefinition* look = tierDefinition[static_cast<size_t>(tier)].Get();
    if (!look) return;
    if (engine::Renderer* icon = tierIcon.Get()) icon->SetSharedMaterial(look->iconMaterial.Get());
    if (engine::RichText* name = weaponTier.Get()) {
        name->SetColor(look->textGradient.topLeft);
        name->SetText(look->LocalisedName());
    }
    if (engine::Renderer* background = weaponTierBackground.Get()) {
        // The property block is created on first use and kept for later calls.
        if (!weaponTierBackgroundBlock) weaponTierBackgroundBlock.emplace();
        weaponTierBackgroundBlock->SetColor("_GradientTop", look->textGradient.topLeft);
        weaponTierBackgroundBlock->SetColor("_GradientBottom", look->textGradient.bottomLeft);
        background->SetPropertyBlock(*weaponTierBackgroundBlock);
    }
}

// For a weapon worth 500 cents offered at 200, the value is 2.5: the regular price appears struck
// through, the badge reads 60 percent, and the title changes to the second text. Without a
// discount the strike is hidden and the old price label carries the call to action instead.
void WeaponOfferPopup::ShowPrices(const WeaponOffer& offer) {
    if (engine::RichText* label = price.Get()) {
        label->SetText(offer.GetLocalizedPriceString());
        label->SetFontSharedMaterial(offer.GetPriceMaterial(label->GetFontSharedMaterial()));
    }
    const bool discount = offer.IsDiscountOffer();
    if (engine::GameObject* line = strike.Get()) line->SetActive(discount);
    SetText(oldPrice, discount ? offer.GetLocalizedDefaultPriceString() : callToAction);

    engine::RichText* title = offerTitle.Get();
    if (title) title->SetText(LocalisationManager::GetLocalisedString("ID_SPECIAL_OFFER_01"));
    if (engine::GameObject* badge = offerValueObject.Get()) {
        const float value = offer.OfferValue();
        badge->SetActive(value > 1.0f);
        if (discount) SetText(offerValueText, offer.GetDiscountPercentText());
        if (title && value >= 2.0f) title->SetText(LocalisationManager::GetLocalisedString("ID_SPECIAL_OFFER_02"));
    }
    if (title && offerTitleBackground) {
        // This comes after the last title change, so the bubble is fitted to the text that is
        // finally shown.
        title->ForceMeshUpdate();
        offerTitleBackground->MakeBubbleFitContent();
    }
}

void WeaponOfferPopup::ShowTimer(const WeaponOffer& offer) {
    if (offer.offerType == SpecialOfferType::LimitedTime) {
        // Set even while time is left, because Update needs this text when the offer runs out.
        expiringString = LocalisationManager::GetLocalisedString(offer.canRepeat ? "ID_EXPIRING_OFFER_SUB_TEXT"
                                                                                 : "ID_LAST_CHANCE_OFFER_SUB_TEXT");
        const engine::TimeSpan left = offer.GetOfferTimeLeft();
        if (left.TotalSeconds() > 0.0) {
            lastTimeLeft = left;
            SetText(timerText, TimerString(left));
            SetText(offerSubText, LocalisationManager::GetLocalisedString("ID_LIMITED_TIME_OFFER_SUB_TEXT"));
        } else {
            SetText(timerText, ExpiredTimerText());
            SetText(offerSubText, expiringString);
            // The expired texts are already up, so Update must not write them again.
            expiredShown = true;
        }
        return;
    }
    if (timerText) {
        SetText(timerText, ExpiredTimerText());
        SetText(offerSubText, LocalisationManager::GetLocalisedString("ID_ONE_INSTANT_OFFER_SUB_TEXT"));
    }
}

// With a discount the old price label is taken by the price, so the call to action moves to the
// timer label. Without one it already stands in the old price label, and an empty text here avoids
// showing it twice.
std::string WeaponOfferPopup::ExpiredTimerText() const {
    const WeaponOffer* offer = currentOffer.Get();
    return offer && offer->IsDiscountOffer() ? callToAction : std::string();
}

void WeaponOfferPopup::Update() {
    const WeaponOffer* offer = currentOffer.Get();
    if (dismissed || !offer || offer->offerType != SpecialOfferType::LimitedTime) return;
    const engine::TimeSpan left = offer->GetOfferTimeLeft();
    if (left.TotalSeconds() > 0.0) {
        // The label is rewritten only when the time has moved by more than a second since it was
        // last written: after 90.0, 89.2 changes nothing and 88.9 does. The absolute difference
        // also catches time left that grows.
        if (std::fabs((left - lastTimeLeft).TotalSeconds()) > 1.0) {
            lastTimeLeft = left;
            SetText(timerText, TimerString(left));
        }
        return;
    }
    if (expiredShown) return;
    // Set before the texts are touched, so expiry is handled once and later frames return above.
    expiredShown = true;
    if (offerSubText && offerSubText->GetText() == expiringString) return;
    SetText(offerSubText, expiringString);
    SetText(timerText, ExpiredTimerText());
}

// Once the popup is going, or when the offer became invalid (the weapon was owned meanwhile), a tap
// buys nothing: the price is taken at most once, and only for a weapon that becomes owned by it.
void WeaponOfferPopup::TryPurchase() {
    if (dismissed || purchased) return;
    WeaponOffer* offer = currentOffer.Get();
    if (!offer || !offer->IsOfferValid()) {
        Dismiss();
        return;
    }
    // Nothing is granted here; ownership waits for the product's onPurchased event.
    if (InAppPurchase* product = offer->inAppPurchase.Get()) product->InitiatePurcahse();
}

void WeaponOfferPopup::OnPurchased() {
    if (dismissed || purchased) return;
    WeaponOffer* offer = currentOffer.Get();
    if (!offer) return;
    // Set before the weapon and the offer are told, so a second event raised by those calls is
    // ignored.
    purchased = true;
    if (WeaponItem* weapon = offer->weaponItem.Get()) {
        weapon->Own();
        weapon->Equip(true, true);
    }
    // This must precede Dismiss, because Close clears the mount and gives up the offer that are
    // used here.
    offer->OfferSuccessful(currentPlacement, mount.Get());
    Dismiss();
}

// Close runs first, so dismissed is already set if the popup is destroyed during the call below,
// and OnDestroy then does not close it again.
void WeaponOfferPopup::Dismiss() {
    if (dismissed) return;
    Close();
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

void WeaponOfferPopup::Close() {
    // The flag comes before the callback so that a callback which calls Dismiss again returns at
    // once. Taking the callback out of its member also means it can run only once.
    dismissed = true;
    if (DismissedCallback action = std::exchange(dismissedAction, {})) action();
    if (WeaponOffer* copy = currentOffer.Get()) {
        if (InAppPurchase* product = copy->inAppPurchase.Get()) product->onPurchased.Remove(this, &WeaponOfferPopup::OnPurchased);
        copy->OnDismiss();
        // At the end of the frame: the purchase that closed the popup may still be on the stack.
        engine::Object::Destroy(copy->GetGameObject());
    }
    if (WeaponUIMount* icon = mount.Get()) icon->ClearWeaponMount();
}

// A popup cleared off the stack without its close button still closes its offer.
void WeaponOfferPopup::OnDestroy() {
    if (!dismissed) Close();
}

}  // namespace zorvik
