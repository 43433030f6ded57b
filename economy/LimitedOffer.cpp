/*
 * Gives an offer its identity, price look and lifecycle steps, with the object's name as the key
 * to its shown flag and its live entry. Presenting reports to analytics and sets the flag; success
 * ends the offer before delivering it; dismissal ends it only when no time is left. Time and live
 * state are held by SpecialOfferManager, so the methods here ask it by id and keep no clock of
 * their own.
 */
#include "economy/LimitedOffer.h"

#include "core/save/UnlockablesManager.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SpecialOffer> registration{"SpecialOffer", [](auto& c) {
    c.Field("offerType", &SpecialOffer::offerType)
        .Field("canRepeat", &SpecialOffer::canRepeat)
        .Field("offerDurationHours", &SpecialOffer::offerDurationHours)
        .Field("logAnalyticsAsSpecialOffer", &SpecialOffer::logAnalyticsAsSpecialOffer)
        .Field("logAnalyticsAsFreeOffer", &SpecialOffer::logAnalyticsAsFreeOffer)
        .Field("inAppPurchase", &SpecialOffer::inAppPurchase);
}};
const engine::EnumRegistration<SpecialOfferType> typeNames{
    "SpecialOfferType", {{"LimitedTime", SpecialOfferType::LimitedTime}, {"Instant", SpecialOfferType::Instant}}};

// Custom prices count as game currency too. The null check comes first, so callers may use the
// product once this returns true.
bool SellsForGameCurrency(const InAppPurchase* product) {
    return product && product->currencyType != CurrencyType::RealMoney;
}
}  // namespace

std::string SpecialOffer::OfferId() const { return GetGameObject() ? GetGameObject()->GetName() : std::string(); }

// Object and product are renamed together to keep their ids equal. ShownId follows the name, so a
// flag stored under the old name no longer applies to this offer.
void SpecialOffer::OfferId(const std::string& offerId) {
    if (GetGameObject()) GetGameObject()->SetName(offerId);
    if (InAppPurchase* product = inAppPurchase.Get()) product->SetId(offerId);
}

// An offer object named "Starter" gives "OFFER_SHOWN_Starter".
std::string SpecialOffer::ShownId() const { return shownIdPrefix + OfferId(); }

engine::TimeSpan SpecialOffer::Duration() const { return engine::TimeSpan::FromHours(offerDurationHours); }

std::string SpecialOffer::GetLocalizedDefaultPriceString() const { return GetLocalizedPriceString(); }

void SpecialOffer::ShowOffer(DismissedCallback dismissed, const std::string& placement) {
    if (logAnalyticsAsSpecialOffer) AnalyticsManager::LogSpecialOfferShown(*this, placement);
    if (logAnalyticsAsFreeOffer) AnalyticsManager::LogFreeOfferShown(*this, placement);
    MarkAsShown();
    // No popup opens here, so the offer counts as dismissed at once; a task waiting for the
    // callback would otherwise never go on. The manager's ShowOffer passes an empty callback,
    // hence the test.
    if (dismissed) dismissed();
}

std::string SpecialOffer::GetLocalizedPriceString() const {
    const InAppPurchase* product = inAppPurchase.Get();
    return product ? product->LocalizedPriceString() : std::string();
}

engine::Material* SpecialOffer::GetPriceMaterial(engine::Material* defaultMaterial) const {
    const InAppPurchase* product = inAppPurchase.Get();
    if (!SellsForGameCurrency(product)) return defaultMaterial;
    engine::Material* material = VirtualCurrencyManager::GetCurrencyTextMaterial(product->virtualCurrencyId);
    // A currency without a material of its own falls back to the caller's default.
    return material ? material : defaultMaterial;
}

engine::Material* SpecialOffer::GetPriceOnTopMaterial(engine::Material* defaultMaterial) const {
    const InAppPurchase* product = inAppPurchase.Get();
    if (!SellsForGameCurrency(product)) return defaultMaterial;
    engine::Material* material = VirtualCurrencyManager::GetCurrencyTextOnTopMaterial(product->virtualCurrencyId);
    return material ? material : defaultMaterial;
}

engine::TimeSpan SpecialOffer::GetTimeRemainging() const { return SpecialOfferManager::GetOfferTimeLeft(this); }

void SpecialOffer::MarkAsShown() const {
    // A repeatable offer is never flagged here, so showing it does not make HasBeenShown true.
    if (!canRepeat) UnlockablesManager::Unlock(ShownId());
}

bool SpecialOffer::HasBeenShown() const { return UnlockablesManager::IsUnlocked(ShownId()); }

void SpecialOffer::OfferSuccessful(const std::string& placement, WeaponUIMount* uiMount) {
    // Ending comes first, so the offer has left the live list by the time analytics and delivery
    // run.
    SpecialOfferManager::EndOffer(this);
    if (logAnalyticsAsSpecialOffer) AnalyticsManager::LogSpecialOfferSuccess(*this, placement);
    if (logAnalyticsAsFreeOffer) AnalyticsManager::LogFreeOfferSuccess(*this, placement);
    OnOfferSuccess(uiMount);
}

void SpecialOffer::OnDismiss() {
    // An offer that is not live has zero time left and therefore counts as expired, so dismissing
    // an instant offer also runs its EndOffer hook.
    if (SpecialOfferManager::HasOfferExpired(this)) SpecialOfferManager::EndOffer(this);
}

}  // namespace zorvik
