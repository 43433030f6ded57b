/*
 * Fills one store tile from a weapon offer and keeps its countdown running. Initialise writes the
 * offer's model, name, prices, saving and badge once and stores the offer in currentOffer. Update
 * and ShowOffer work from that reference, so a tile without an offer ignores frames and taps.
 * After Initialise the timer label is the one part that changes, and it does so for time-limited
 * offers alone.
 */
#include "items/WeaponOfferStoreItem.h"

#include <cmath>

#include "combat/Weapon.h"
#include "economy/WeaponOffer.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/WeaponItem.h"
#include "items/WeaponUIMount.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
using I = WeaponOfferStoreItem;
const engine::ClassRegistration<WeaponOfferStoreItem> registration{"WeaponOfferStoreItem", [](auto& c) {
    c.Field("mount", &I::mount)
        .Field("price", &I::price)
        .Field("oldPrice", &I::oldPrice)
        .Field("weaponName", &I::weaponName)
        .Field("tierIcon", &I::tierIcon)
        .Field("oneTimeOfferObject", &I::oneTimeOfferObject)
        .Field("timerObject", &I::timerObject)
        .Field("timerText", &I::timerText)
        .Field("percentOffObject", &I::percentOffObject)
        .Field("percentOffText", &I::percentOffText)
        .Field("scrollingMenuElement", &I::scrollingMenuElement)
        .Method("ShowOffer", &I::ShowOffer);
}};

void SetText(const engine::Ref<engine::RichText>& text, const std::string& value) {
    if (engine::RichText* label = text.Get()) label->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& go, const bool active) {
    if (go) go->SetActive(active);
}

// A null offer counts as not time-limited, so Update can pass currentOffer without a check of its
// own.
bool IsTimeLimited(const WeaponOffer* offer) { return offer && offer->offerType == SpecialOfferType::LimitedTime; }
}  // namespace

void WeaponOfferStoreItem::Initialise(WeaponOffer* offer) {
    if (!offer) {
        engine::Log::Warning("Weapon offer tile without an offer");
        return;
    }
    offer->GetTransform()->SetParent(GetTransform(), false);
    // Looked up once and kept, because Update compares the label with it on every frame after
    // expiry.
    expiredString = LocalisationManager::GetLocalisedString(offer->canRepeat ? "ID_EXPIRING_OFFER_SUB_TEXT"
                                                                             : "ID_LAST_CHANCE_OFFER_SUB_TEXT");
    currentOffer = offer;

    if (WeaponItem* weapon = offer->weaponItem.Get()) {
        if (WeaponUIMount* icon = mount.Get()) {
            // The instance is just a source for the mount, which makes its own copy. It must live
            // until the mount call returns and is destroyed straight after; a null instance mounts
            // nothing.
            Weapon* instance = weapon->InitialiseWeaponTemplate();
            icon->MountInstanceOfWeapon(instance);
            if (instance) engine::Object::Destroy(instance->GetGameObject());
        }
        SetText(weaponName, weapon->GetLocalisedName());
        if (engine::Renderer* badge = tierIcon.Get()) badge->SetSharedMaterial(weapon->TierIcon());
    } else {
        engine::Log::Error("Weapon offer " + offer->OfferId() + " has no weapon item");
    }

    if (engine::RichText* label = price.Get()) {
        label->SetText(offer->GetLocalizedPriceString());
        // The label's present font material is handed to the offer, which returns the one to use
        // for the price.
        label->SetFontSharedMaterial(offer->GetPriceMaterial(label->GetFontSharedMaterial()));
    }
    SetText(oldPrice, offer->GetLocalizedDefaultPriceString());
    SetActive(percentOffObject, offer->OfferDiscount() > 0.0f);
    SetText(percentOffText, offer->GetDiscountPercentText());

    // Both badges go off first, so a tile filled a second time cannot keep the badge of its
    // previous offer.
    SetActive(timerObject, false);
    SetActive(oneTimeOfferObject, false);
    if (IsTimeLimited(offer)) {
        SetActive(timerObject, true);
        SetText(timerText, LocalisationManager::GetTimerString(offer->GetOfferTimeLeft(), 2, 2, true));
        if (engine::RichText* label = timerText.Get()) label->ForceMeshUpdate();
    } else {
        SetActive(oneTimeOfferObject, true);
    }
}

// An offer without its weapon has nothing to sell: the tap is ignored.
void WeaponOfferStoreItem::ShowOffer() {
    WeaponOffer* offer = currentOffer.Get();
    if (offer && offer->weaponItem) offer->ShowOffer({}, placement);
}

void WeaponOfferStoreItem::Update() {
    const WeaponOffer* offer = currentOffer.Get();
    if (!IsTimeLimited(offer)) return;
    const engine::TimeSpan left = offer->GetOfferTimeLeft();
    if (left.TotalSeconds() > 0.0) {
        // Rewrites the label after more than a second of change. If 100.0 s was last written, 99.5
        // s is skipped and 98.9 s is written. The absolute value also catches a time left that has
        // grown.
        if (std::fabs((left - lastTimeLeft).TotalSeconds()) > 1.0) {
            lastTimeLeft = left;
            SetText(timerText, LocalisationManager::GetTimerString(left, 1, 2, true));
        }
        return;
    }
    // The comparison keeps the expired text from being set again on every frame.
    if (timerText && timerText->GetText() != expiredString) timerText->SetText(expiredString);
}

}  // namespace zorvik
