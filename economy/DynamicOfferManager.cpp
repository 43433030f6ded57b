/*
 * Builds discounted weapon offers from the scene's weapon lists and decides, when the game reports
 * a moment of play, whether one is shown. Level, store and armoury calls let expired offers go
 * first; what remains goes to TryShowRandomOffer, which applies the pacing limits, tries the free
 * gift and then draws a list by weight. The counters, mixes and stamps are static and shared by
 * these steps, and remote settings overwrite the mixes and limits. Initialise must have run first,
 * because the entry points return at once without an instance.
 */
#include "economy/DynamicOfferManager.h"

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/time/SessionManager.h"
#include "core/time/UnbiasedTime.h"
#include "core/util/ListExtensions.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOffer.h"
#include "economy/LimitedOfferManager.h"
#include "economy/WeaponOffer.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "items/WeaponItem.h"

namespace zorvik {

namespace {
using Engine = DynamicOfferManager;

// Only scene data is registered; the five generated offer lists are left out because CreateOffers
// fills them. Discounts are fractions from 0 to 1, so 0.25 takes a quarter off the price.
const engine::ClassRegistration<DynamicOfferManager> registration{"DynamicOfferManager", [](auto& c) {
    c.Field("weaponOfferTemplate", &Engine::weaponOfferTemplate)
        .Field("standard24HourOfferWeapons", &Engine::standard24HourOfferWeapons)
        .Field("big48HourOneTimeOfferWeapons", &Engine::big48HourOneTimeOfferWeapons)
        .Field("massiveInstantOneTimeOfferWeapons", &Engine::massiveInstantOneTimeOfferWeapons)
        .Field("standardInstantOfferWeapons", &Engine::standardInstantOfferWeapons)
        .Field("bigInstantOfferWeapons", &Engine::bigInstantOfferWeapons)
        .Field("freeInstantOffers", &Engine::freeInstantOffers)
        .Field("standardDiscountPercent", &Engine::standardDiscountPercent)
        .Range(0.0, 1.0)
        .Field("bigDiscountPercent", &Engine::bigDiscountPercent)
        .Range(0.0, 1.0)
        .Field("massiveDiscountPercent", &Engine::massiveDiscountPercent)
        .Range(0.0, 1.0);
}};
const engine::Statics::Registration reset{"DynamicOfferManager", [] { DynamicOfferManager::Reset(); }};

// The five kinds of weapon offer, in the order they are made.
struct OfferKind {
    // Pointers to members let one constant table serve any instance: CreateOffers applies them
    // with this->* to reach that instance's own lists.
    Engine::WeaponList Engine::*weapons;
    Engine::OfferList Engine::*offers;
    const char* prefix;
    SpecialOfferType type;
    // Offer duration in hours; the instant kinds carry 0.
    int hours;
    bool repeats;
    // Held as a member pointer, not a number, so the scene's value is read when the offers are
    // made.
    float Engine::*discount;
    // Whether CreateOffers also hands the offer to SpecialOfferManager::AddSpecialOffer; set for
    // the two limited-time kinds only.
    bool registered;
};

// A new kind needs a row here, and also an AddCandidate call in PopuplateOfferLists, or its offers
// are made but never drawn.
constexpr OfferKind kKinds[] = {
    {&Engine::standard24HourOfferWeapons, &Engine::standard24HourOffers, Engine::standard24HourPrefix,
     SpecialOfferType::LimitedTime, 24, true, &Engine::standardDiscountPercent, true},
    {&Engine::big48HourOneTimeOfferWeapons, &Engine::big48HourOneTimeOffers, Engine::big48HourOneTimePrefix,
     SpecialOfferType::LimitedTime, 48, false, &Engine::bigDiscountPercent, true},
    {&Engine::massiveInstantOneTimeOfferWeapons, &Engine::massiveInstantOneTimeOffers, Engine::massiveInstantOneTimePrefix,
     SpecialOfferType::Instant, 0, false, &Engine::massiveDiscountPercent, false},
    {&Engine::standardInstantOfferWeapons, &Engine::standardInstantOffers, Engine::standardInstantPrefix,
     SpecialOfferType::Instant, 0, true, &Engine::standardDiscountPercent, false},
    {&Engine::bigInstantOfferWeapons, &Engine::bigInstantOffers, Engine::bigInstantPrefix, SpecialOfferType::Instant, 0,
     true, &Engine::bigDiscountPercent, false},
};

// The result is negative when the first stamp lies after the second, which the pacing tests read
// as not enough time passed.
double MinutesSince(const engine::DateTime& then, const engine::DateTime& now) { return (now - then).TotalMinutes(); }
}  // namespace

engine::Ref<DynamicOfferManager> DynamicOfferManager::instance;
float DynamicOfferManager::standardTimeOfferMix = 0.5f;
float DynamicOfferManager::bigTimeOfferMix = 0.2f;
float DynamicOfferManager::standardOfferMix = 0.3f;
float DynamicOfferManager::bigOfferMix = 0.1f;
float DynamicOfferManager::massizeOfferMix = 0.1f;
int DynamicOfferManager::levelsCompletedPerOffer = 5;
int DynamicOfferManager::offerIntervalMinutes = 15;
int DynamicOfferManager::maxOffersPerSession = 3;
int DynamicOfferManager::freeOfferIntervalHours = 40;
// Counts level ends across sessions: NewSession leaves it alone.
int DynamicOfferManager::levelsCompletedSinceLastOffer = 0;
int DynamicOfferManager::offersThisSession = 0;
engine::DateTime DynamicOfferManager::lastOfferTime;
engine::DateTime DynamicOfferManager::lastFreeOfferTime;
int DynamicOfferManager::timeBeforeFirstOffer = 2;
engine::DateTime DynamicOfferManager::sessionStart;

// These values repeat the initialisers above, so a changed default has to be changed in both
// places. The first call clears the reference held in instance; it does not call this function
// again.
void DynamicOfferManager::Reset() {
    instance.Reset();
    standardTimeOfferMix = 0.5f;
    bigTimeOfferMix = 0.2f;
    standardOfferMix = 0.3f;
    bigOfferMix = 0.1f;
    massizeOfferMix = 0.1f;
    levelsCompletedPerOffer = 5;
    offerIntervalMinutes = 15;
    maxOffersPerSession = 3;
    freeOfferIntervalHours = 40;
    levelsCompletedSinceLastOffer = 0;
    offersThisSession = 0;
    lastOfferTime = {};
    lastFreeOfferTime = {};
    timeBeforeFirstOffer = 2;
    sessionStart = {};
}

// ---- entry points

void DynamicOfferManager::OnLevelEnd(bool forceOffer) {
    DynamicOfferManager* offers = instance.Get();
    if (!offers) return;
    // A level end that shows an expired offer is not counted.
    if (ShowExpiringOffers("LevelEnd")) return;
    // With levelsCompletedPerOffer at 5, four counted level ends return below and the fifth goes
    // on to try an offer.
    ++levelsCompletedSinceLastOffer;
    if (!forceOffer && levelsCompletedSinceLastOffer < levelsCompletedPerOffer) return;
    // Cleared before the attempt, so an attempt that the pacing rules refuse still uses up the
    // counted levels.
    levelsCompletedSinceLastOffer = 0;
    offers->TryShowRandomOffer("LevelEnd", forceOffer);
}

void DynamicOfferManager::StoreEnter() {
    DynamicOfferManager* offers = instance.Get();
    if (!offers) return;
    // Entering the store ends the opening wait until NewSession draws another. It is set before
    // the attempt below, which therefore no longer fails on that wait; the interval and session
    // limits still apply.
    timeBeforeFirstOffer = 0;
    if (!ShowExpiringOffers("StoreEnter")) offers->TryShowRandomOffer("StoreEnter", false);
}

void DynamicOfferManager::StoreExit() {
    DynamicOfferManager* offers = instance.Get();
    if (!offers) return;
    // Same as on entry: the opening wait is dropped first, so leaving the store can bring the
    // session's first offer.
    timeBeforeFirstOffer = 0;
    if (!ShowExpiringOffers("StoreExit")) offers->TryShowRandomOffer("StoreExit", false);
}

void DynamicOfferManager::ArmouryScreen() {
    DynamicOfferManager* offers = instance.Get();
    if (!offers) return;
    // Unlike the store calls, this one leaves the opening wait in force.
    if (!ShowExpiringOffers("ArmouryEnter")) offers->TryShowRandomOffer("ArmouryEnter", false);
}

void DynamicOfferManager::OnInterstitalAdFill(const std::string& placement) {
    // Ad fills go straight to the random offer without looking for expired ones. The prefix keeps
    // the sources apart: a placement named menu is passed on as Interstitial_menu.
    if (DynamicOfferManager* offers = instance.Get()) offers->TryShowRandomOffer("Interstitial_" + placement, false);
}

void DynamicOfferManager::OnRewardedAdFill(const std::string& placement) {
    if (DynamicOfferManager* offers = instance.Get()) offers->TryShowRandomOffer("Rewarded_" + placement, false);
}

bool DynamicOfferManager::ShowExpiringOffers(const std::string& placement) {
    DynamicOfferManager* offers = instance.Get();
    if (!offers || !SpecialOfferManager::HasExpiringOffers()) return false;
    // The display runs as a task on this instance, so true means it has been started, not that it
    // has finished. Callers take true as the signal to make no further offer.
    offers->StartTask(SpecialOfferManager::ShowExpiringOffers(placement));
    return true;
}

// ---- start-up

void DynamicOfferManager::Initialise() {
    // The first instance wins; a repeated call or a second component returns before it can make
    // offers or subscribe twice.
    if (instance) return;
    instance = this;
    CreateOffers();
    RemoteSettingsHelper::Updated.Add(this, &DynamicOfferManager::RemoteSettingsUpdated);
    SessionManager::onSessionStart.Add(this, &DynamicOfferManager::NewSession);
    LoadSaveManager::onPostLoad.Add(this, &DynamicOfferManager::OnLoad);
    LoadSaveManager::onPreSave.Add(this, &DynamicOfferManager::OnSave);
    // If the save was loaded before the subscription above, that event has already passed, so the
    // stamp is read here instead.
    if (LoadSaveManager::HasLoaded()) OnLoad();
    // The first session is begun by hand, which sets its start time and opening wait.
    NewSession();
}

void DynamicOfferManager::CreateOffers() {
    const WeaponOffer* offerTemplate = weaponOfferTemplate.Get();
    if (!offerTemplate) return;
    for (const OfferKind& kind : kKinds) {
        for (const engine::Ref<WeaponItem>& listed : this->*kind.weapons) {
            WeaponItem* weapon = listed.Get();
            // Empty slots and weapons that cannot be bought yield no offer.
            if (!weapon || !weapon->canBePurchased) continue;
            WeaponOffer* offer = ObjectPoolManager::InstantiateChild(offerTemplate, GetTransform(), false);
            if (!offer) continue;
            offer->offerDurationHours = kind.hours;
            offer->offerType = kind.type;
            offer->canRepeat = kind.repeats;
            offer->allowLockedItem = true;
            // The id joins the kind's prefix and the item id, so the same weapon gets a different
            // id in each kind: item rifle gives offer_standard_24hour_rifle and
            // offer_big_instant_rifle.
            offer->OfferId(kind.prefix + weapon->ItemId);
            offer->weaponItem = weapon;
            if (InAppPurchase* product = offer->inAppPurchase.Get()) {
                product->currencyType = CurrencyType::VirtualCurrency;
                product->virtualCurrencyId = weapon->purchaseCurrency;
                // The cast drops the fraction, so the price rounds down: 999 at a discount of 0.25
                // is 749.25 and becomes 749.
                product->virtualCurrencyPrice = static_cast<int>(static_cast<float>(weapon->price) * (1.0f - this->*kind.discount));
            }
            // An inactive template makes its offers inactive: they are created once they are set up.
            offer->GetGameObject()->SetActive(true);
            (this->*kind.offers).emplace_back(offer);
            // Instant offers skip this step and are reachable only through this object's own
            // lists.
            if (kind.registered) SpecialOfferManager::AddSpecialOffer(offer);
        }
    }
}

// An absent key keeps the value read last.
void DynamicOfferManager::RemoteSettingsUpdated() {
    standardTimeOfferMix = RemoteSettingsHelper::GetFloat("specialOffer_standardTimeOfferMix", standardTimeOfferMix);
    bigTimeOfferMix = RemoteSettingsHelper::GetFloat("specialOffer_bigTimeOfferMix", bigTimeOfferMix);
    standardOfferMix = RemoteSettingsHelper::GetFloat("specialOffer_standardOfferMix", standardOfferMix);
    bigOfferMix = RemoteSettingsHelper::GetFloat("specialOffer_bigOfferMix", bigOfferMix);
    massizeOfferMix = RemoteSettingsHelper::GetFloat("specialOffer_massizeOfferMix", massizeOfferMix);
    levelsCompletedPerOffer = RemoteSettingsHelper::GetInt("specialOffer_levelsCompletedPerOffer", levelsCompletedPerOffer);
    offerIntervalMinutes = RemoteSettingsHelper::GetInt("specialOffer_offerIntervalMinutes", offerIntervalMinutes);
    maxOffersPerSession = RemoteSettingsHelper::GetInt("specialOffer_maxOffersPerSession", maxOffersPerSession);
    freeOfferIntervalHours = RemoteSettingsHelper::GetInt("specialOffer_freeOfferIntervalHours", freeOfferIntervalHours);
}

void DynamicOfferManager::NewSession() {
    // The device clock is used because TryShowRandomOffer compares this stamp with the same clock.
    sessionStart = engine::DateTime::UtcNow();
    offersThisSession = 0;
    // The opening wait, in minutes, is drawn anew for each session, so the first offer does not
    // come at a fixed moment.
    timeBeforeFirstOffer = engine::Random::Range(2, 10);
}

// A stamp in the future (a clock set back) is pulled back to now.
void DynamicOfferManager::OnLoad() {
    // Without a saved stamp the default one stays, which lies far enough back for the free gift to
    // count as due.
    lastFreeOfferTime = GlobalDataManager::ContainsKey(LAST_DAILY_OFFER_TIME)
                            ? GlobalDataManager::GetDateTime(LAST_DAILY_OFFER_TIME)
                            : engine::DateTime();
    const engine::DateTime now = UnbiasedTime::UtcNow();
    if (lastFreeOfferTime > now) lastFreeOfferTime = now;
}

void DynamicOfferManager::OnSave() {
    // A default stamp is not written, so the key stays absent until a first gift has been given.
    if (lastFreeOfferTime.Ticks() > 0) GlobalDataManager::SetDateTime(LAST_DAILY_OFFER_TIME, lastFreeOfferTime);
}

// ---- the pick

SpecialOffer* DynamicOfferManager::GetFirstValidOffer(const OfferList& offers) const {
    // The scan changes nothing in the list, so callers use it both to ask whether a list has
    // anything to give and, after a shuffle, to make the pick.
    for (const engine::Ref<SpecialOffer>& listed : offers) {
        SpecialOffer* offer = listed.Get();
        if (!offer || !offer->IsOfferValid() || offer->IsSimilarOfferActive()) continue;
        if (offer->HasBeenShown() || SpecialOfferManager::IsOfferActive(offer)) continue;
        return offer;
    }
    return nullptr;
}

void DynamicOfferManager::AddCandidate(OfferList DynamicOfferManager::*offers, float weight) {
    // A list with no valid offer stays out altogether, so its weight cannot win the draw and then
    // yield nothing.
    if (!GetFirstValidOffer(this->*offers)) return;
    // The three vectors grow together: one index must name the same candidate in each of them.
    offerLists.push_back(offers);
    offerListWeights.push_back(weight);
    offerListShuffle.push_back(true);
}

void DynamicOfferManager::PopuplateOfferLists() {
    offerLists.clear();
    offerListWeights.clear();
    offerListShuffle.clear();
    // Limited-time and instant lists never compete in one draw. While a limited-time offer can be
    // made, the instant lists are not considered, even if neither limited-time list has a
    // candidate.
    if (SpecialOfferManager::CanMakeLimitedTimeOffer()) {
        AddCandidate(&DynamicOfferManager::standard24HourOffers, standardTimeOfferMix);
        AddCandidate(&DynamicOfferManager::big48HourOneTimeOffers, bigTimeOfferMix);
        return;
    }
    AddCandidate(&DynamicOfferManager::standardInstantOffers, standardOfferMix);
    AddCandidate(&DynamicOfferManager::bigInstantOffers, bigOfferMix);
    AddCandidate(&DynamicOfferManager::massiveInstantOneTimeOffers, massizeOfferMix);
}

// The spacing rules read the device's clock, so the free gift stamps the next offer on it too.
bool DynamicOfferManager::TryShowDailyFreeOffer(const std::string& placement) {
    const engine::DateTime now = UnbiasedTime::UtcNow();
    // Measured on the corrected clock, the same one that stamps lastFreeOfferTime below.
    if ((now - lastFreeOfferTime).TotalHours() < static_cast<double>(freeOfferIntervalHours)) return false;
    if (!GetFirstValidOffer(freeInstantOffers)) return false;
    // The test above proved that a valid offer exists, and shuffling only changes the order, so
    // the second lookup picks a random one of the valid gifts.
    ListExtensions::Shuffle(freeInstantOffers);
    SpecialOffer* offer = GetFirstValidOffer(freeInstantOffers);
    lastFreeOfferTime = now;
    // Back-dates the stamp so that the next offer may follow two minutes later. With an interval
    // of 15 the stamp is 13 minutes ago, and the interval test passes once 2 more have gone by.
    lastOfferTime = engine::DateTime::UtcNow().AddMinutes(2.0 - offerIntervalMinutes);
    SpecialOfferManager::ShowOffer(offer, placement);
    return true;
}

void DynamicOfferManager::TryShowRandomOffer(const std::string& placement, bool forceOffer) {
    // Forcing skips all four tests below. They stand before the free gift, so an unforced gift is
    // held to them as well.
    if (!forceOffer) {
        const engine::DateTime now = engine::DateTime::UtcNow();
        if (offersThisSession >= maxOffersPerSession) return;
        if (MinutesSince(sessionStart, now) < static_cast<double>(timeBeforeFirstOffer)) return;
        if (MinutesSince(lastOfferTime, now) < static_cast<double>(offerIntervalMinutes)) return;
        // No unforced offer is shown while the session count is below 2.
        if (SessionManager::SessionCount() < 2) return;
    }
    // A due free gift takes the place of the random offer and is not counted against the session.
    if (TryShowDailyFreeOffer(placement)) return;

    PopuplateOfferLists();
    float sum = 0.0f;
    for (const float weight : offerListWeights) sum += weight;
    // A weighted draw: the target falls somewhere in the summed weights, and the loop stops at the
    // list whose share covers it. Weights 0.3, 0.1 and 0.1 sum to 0.5; a random value of 0.7 gives
    // 0.35, the running total goes 0.3, then 0.4, and the second list is chosen.
    const float target = sum * engine::Random::Value();
    float running = 0.0f;
    // No candidate list, no offer: falling back to a limited-time list could pass the live limit.
    for (size_t i = 0; i < offerLists.size(); ++i) {
        // Adds the weights in the same order as the sum did, so the last step arrives at the same
        // total. Weights need not add up to 1.
        running += offerListWeights[i];
        if (running < target) continue;
        OfferList& chosen = this->*offerLists[i];
        if (offerListShuffle[i]) ListExtensions::Shuffle(chosen);
        SpecialOffer* offer = GetFirstValidOffer(chosen);
        if (!offer) return;
        // Only an offer that was really found counts against the session and restarts the
        // interval; the returns above leave both untouched.
        ++offersThisSession;
        lastOfferTime = engine::DateTime::UtcNow();
        SpecialOfferManager::ShowOffer(offer, placement);
        return;
    }
}

// ---- developer keys, inside the editor only

void DynamicOfferManager::Update() {
    if (!engine::Application::IsEditor()) return;
    // A forced level end ignores the level count and the pacing limits, but expired offers still
    // go first.
    if (engine::Input::GetKeyUp(engine::KeyCode::O)) OnLevelEnd(true);
    if (engine::Input::GetKeyUp(engine::KeyCode::F)) ShowFreeOfferForTesting();
}

void DynamicOfferManager::ShowFreeOfferForTesting() {
    // Neither stamp is touched, so a test gift does not delay the next regular one.
    ListExtensions::Shuffle(freeInstantOffers);
    if (SpecialOffer* offer = GetFirstValidOffer(freeInstantOffers)) SpecialOfferManager::ShowOffer(offer, "test");
}

}  // namespace zorvik
