/*
 * Decides whether a weapon offer may run, works out what it saves, and brings it to the popup or a
 * store tile. Showing never uses the offer's own object: MakeDisplayCopy clones it, and the popup
 * or tile works on the clone. The clone carries the original's name because the time left is
 * looked up by that name. Value, discount and their texts all rest on two private helpers that
 * turn the weapon's regular price and the offer's price into cents.
 */
#include "economy/WeaponOffer.h"

#include <cmath>

#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/WeaponOfferPopup.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponOfferStoreItem.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponOffer> registration{"WeaponOffer", [](auto& c) {
    c.Field("weaponItem", &WeaponOffer::weaponItem)
        .Field("storePlacementTemplate", &WeaponOffer::storePlacementTemplate)
        .Field("offerPopup", &WeaponOffer::offerPopup)
        .Field("allowLockedItem", &WeaponOffer::allowLockedItem);
}};
}  // namespace

// Uses the weapon's own price and currency, not the product's, so it is the figure the offer price
// is compared with.
std::string WeaponOffer::GetLocalizedDefaultPriceString() const {
    const WeaponItem* weapon = weaponItem.Get();
    if (!weapon || !weapon->canBePurchased) return {};
    return VirtualCurrencyManager::GetCurrencyIconValue(weapon->purchaseCurrency, weapon->price, "#,##0");
}

// Asked again by the popup at the moment of the tap, so a weapon that became owned while the popup
// was open is no longer sold. A locked blueprint passes only with allowLockedItem.
bool WeaponOffer::IsOfferValid() const {
    const WeaponItem* weapon = weaponItem.Get();
    if (!weapon) return false;
    if (!allowLockedItem && !weapon->IsBlueprintUnlocked()) return false;
    if (weapon->IsOwned()) return false;
    return !weapon->IsBlueprint();
}

bool WeaponOffer::IsSimilarOfferActive() const {
    const WeaponItem* weapon = weaponItem.Get();
    return GetActiveOfferForWeapon(weapon) != nullptr || DailyBlueprintItemsManager::IsDailyBlueprint(weapon);
}

// ShowOffer notifies the weapon in the same way once the popup is up, so the weapon hears of both
// the showing and the end.
void WeaponOffer::EndOffer() {
    if (WeaponItem* weapon = weaponItem.Get()) weapon->OnChanged();
}

void WeaponOffer::ShowOffer(DismissedCallback dismissed, const std::string& placement) {
    // The base gets an empty callback because the real one is answered elsewhere: by the failure
    // paths below, or by the popup when it closes.
    SpecialOffer::ShowOffer({}, placement);
    WeaponOffer* copy = MakeDisplayCopy();
    if (!copy) {
        if (dismissed) dismissed();
        return;
    }
    if (InAppPurchase* product = copy->inAppPurchase.Get()) product->AddDescripter(this);
    // dismissed is passed as a copy and not moved, since the failure path still has to call it. On
    // success the popup takes over both the callback and the display copy, which it destroys on
    // closing.
    if (!WeaponOfferPopup::Show(copy, dismissed, placement)) {
        // Nothing to show it in: the copy goes and the caller is not left waiting.
        engine::Object::Destroy(copy->GetGameObject());
        if (dismissed) dismissed();
        return;
    }
    if (WeaponItem* weapon = weaponItem.Get()) weapon->OnChanged();
}

ScrollingMenuElement* WeaponOffer::GetStorePlacement() {
    const WeaponOfferStoreItem* tileTemplate = storePlacementTemplate.Get();
    if (!tileTemplate) return nullptr;
    WeaponOfferStoreItem* tile = engine::Instantiate(tileTemplate);
    if (!tile) return nullptr;
    tile->Initialise(MakeDisplayCopy());
    return tile->GetComponent<ScrollingMenuElement>();
}

std::string WeaponOffer::GetDescription() const {
    const WeaponItem* weapon = weaponItem.Get();
    return weapon ? weapon->GetLocalisedName() : std::string();
}

bool WeaponOffer::HasActiveOfferForWeapon(const WeaponItem* weapon) { return GetActiveOfferForWeapon(weapon) != nullptr; }

// Weapons are matched by ItemId and not by pointer, so another object for the same item counts
// too. Offers of other kinds fail the cast and are skipped; the first match wins.
WeaponOffer* WeaponOffer::GetActiveOfferForWeapon(const WeaponItem* weapon) {
    if (!weapon) return nullptr;
    for (SpecialOffer* live : SpecialOfferManager::GetCurrentOffers()) {
        auto* offer = dynamic_cast<WeaponOffer*>(live);
        const WeaponItem* offered = offer ? offer->weaponItem.Get() : nullptr;
        if (offered && offered->ItemId == weapon->ItemId) return offer;
    }
    return nullptr;
}

// Cents per unit times the price: with a currency worth 0.5 cents, a weapon at 1000 is worth 500
// cents. A currency valued at 0 makes the result 0, which OfferValue and OfferDiscount treat as
// unknown.
float WeaponOffer::WeaponValueInCents() const {
    const WeaponItem* weapon = weaponItem.Get();
    if (!weapon) return 0.0f;
    return VirtualCurrencyManager::GetRealWorldValueInCents(weapon->purchaseCurrency) * static_cast<float>(weapon->price);
}

float WeaponOffer::OfferPriceInCents() const {
    const InAppPurchase* product = inAppPurchase.Get();
    if (!product) return 0.0f;
    // Only a virtual currency price needs converting; other product types are read from USDCents.
    if (product->currencyType == CurrencyType::VirtualCurrency)
        return VirtualCurrencyManager::GetRealWorldValueInCents(product->virtualCurrencyId) *
               static_cast<float>(product->virtualCurrencyPrice);
    return static_cast<float>(product->USDCents);
}

// A weapon worth 500 cents offered for 200 gives 500 / 200 = 2.5. Testing both sides above 0 also
// keeps the division from a zero price.
float WeaponOffer::OfferValue() const {
    const float weapon = WeaponValueInCents();
    const float offer = OfferPriceInCents();
    return weapon > 0.0f && offer > 0.0f ? weapon / offer : 0.0f;
}

// The same 500 and 200 give 1 - 200 / 500 = 0.6, shown as 60 percent. An offer dearer than the
// weapon gives a negative result, so check IsDiscountOffer before showing it.
float WeaponOffer::OfferDiscount() const {
    const float weapon = WeaponValueInCents();
    const float offer = OfferPriceInCents();
    return weapon > 0.0f && offer > 0.0f ? 1.0f - offer / weapon : 0.0f;
}

bool WeaponOffer::IsDiscountOffer() const {
    const WeaponItem* weapon = weaponItem.Get();
    return weapon && weapon->canBePurchased && OfferValue() > 1.0f;
}

std::string WeaponOffer::GetDiscountPercentText() const {
    return LocalisationManager::GetLocalisedString("ID_SPECIAL_OFFER_PERCENT_OFF",
                                                   {engine::Format::Number(OfferDiscount() * 100.0f, "##0")});
}

// Below 2 one decimal is kept, so 1.5 stays 1.5; from 2 on the value is rounded to a whole number,
// halves upward, so 2.5 becomes 3.
std::string WeaponOffer::GetValueText() const {
    const float value = OfferValue();
    const std::string number = value < 2.0f ? engine::Format::Number(value, "F1")
                                            : engine::Format::Number(static_cast<int32_t>(std::lround(value)), "D");
    return LocalisationManager::GetLocalisedString("ID_SPECIAL_OFFER_VALUE", {number});
}

engine::TimeSpan WeaponOffer::GetOfferTimeLeft() const {
    return SpecialOfferManager::GetOfferTimeLeft(GetGameObject() ? GetGameObject()->GetName() : std::string());
}

WeaponOffer* WeaponOffer::MakeDisplayCopy() const {
    const engine::GameObject* original = GetGameObject();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, original->GetTransform()->GetParent());
    if (!copy) return nullptr;
    copy->SetName(original->GetName());
    return copy->GetComponent<WeaponOffer>();
}

}  // namespace zorvik
