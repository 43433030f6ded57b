/*
 * Keeps the live offers as two parallel lists, ids and start stamps, and works out time left from
 * the stamp, the registered offer's duration and the current time. Presenting a limited-time offer
 * adds an entry. The entry goes when the offer is ended, or when a check finds its offer unknown
 * or invalid; running out of time only makes it eligible for the expiry popups. Most queries run
 * that check first, so even a read can shrink the lists and raise the change event. The lists are
 * written before a save and rebuilt after a load.
 */
#include "economy/LimitedOfferManager.h"

#include <algorithm>
#include <memory>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/UnbiasedTime.h"
#include "economy/DynamicOfferManager.h"
#include "economy/LimitedOffer.h"
#include "economy/WeaponOffer.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "items/WeaponItem.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SpecialOfferManager> registration{"SpecialOfferManager"};
const engine::Statics::Registration reset{"SpecialOfferManager", [] { SpecialOfferManager::Reset(); }};
}  // namespace

engine::Event<> SpecialOfferManager::onLiveOffersChanged;
int SpecialOfferManager::MaxLiveOffers = 2;
std::vector<std::string> SpecialOfferManager::currentOffers;
std::vector<engine::DateTime> SpecialOfferManager::timeStamps;
std::vector<engine::Ref<SpecialOffer>> SpecialOfferManager::specialOffers;
engine::Ref<SpecialOfferManager> SpecialOfferManager::instance;

// Returns the class-wide state to its starting values and also drops the listeners of the change
// event.
void SpecialOfferManager::Reset() {
    onLiveOffersChanged.Clear();
    MaxLiveOffers = 2;
    currentOffers.clear();
    timeStamps.clear();
    specialOffers.clear();
    instance.Reset();
}

void SpecialOfferManager::Awake() {
    // Must be set before Load: GetOfferById finds nothing without an instance, and the cleanup at
    // the end of Load would then drop every loaded id.
    instance = this;
    if (DynamicOfferManager* engineOnObject = GetComponent<DynamicOfferManager>()) engineOnObject->Initialise();
    LoadSaveManager::onPreSave.Add(this, [] { Save(); });
    LoadSaveManager::onPostLoad.Add(this, [] { Load(); });
    // Covers a save that was loaded before this component subscribed. Load discards ids that no
    // registered offer answers to, so offers have to be registered by then.
    if (LoadSaveManager::HasLoaded()) Load();
}

// ---- registry

void SpecialOfferManager::AddSpecialOffer(SpecialOffer* newOffer) {
    if (!newOffer) return;
    // Registration is also where references to destroyed offers are cleared out; lookups merely
    // skip them.
    std::erase_if(specialOffers, [](const engine::Ref<SpecialOffer>& known) { return !known; });
    if (std::find(specialOffers.begin(), specialOffers.end(), newOffer) != specialOffers.end()) return;
    specialOffers.emplace_back(newOffer);
}

SpecialOffer* SpecialOfferManager::GetOfferById(const std::string& offerId) {
    if (!instance) return nullptr;
    // The first registered match wins if several offers share a name.
    for (const engine::Ref<SpecialOffer>& known : specialOffers)
        if (SpecialOffer* offer = known.Get(); offer && offer->OfferId() == offerId) return offer;
    return nullptr;
}

// ---- presenting and ending

void SpecialOfferManager::ShowOffer(SpecialOffer* specialOffer, const std::string& placement) {
    if (!specialOffer || !specialOffer->IsOfferValid()) return;
    if (specialOffer->offerType == SpecialOfferType::LimitedTime) {
        // Live entries are resolved through the registry, so an unregistered offer would be
        // dropped by the next RemoveInvalidOffers.
        const bool registered =
            std::find(specialOffers.begin(), specialOffers.end(), specialOffer) != specialOffers.end();
        if (!registered) {
            engine::Log::Error("Special offer has not been registered with the opffer manager. The offer may not save.",
                               specialOffer);
            AddSpecialOffer(specialOffer);
        }
        // An offer already live keeps its first stamp.
        if (LiveIndex(specialOffer->OfferId()) < 0) {
            // Id and stamp are both added before the event, so listeners see lists of matching
            // length.
            currentOffers.push_back(specialOffer->OfferId());
            timeStamps.push_back(UnbiasedTime::UtcNow());
            onLiveOffersChanged.Raise();
        }
    }
    specialOffer->ShowOffer({}, placement);
    // Saved after the presentation, so that the new live entry and the offer's shown flag are
    // stored together.
    LoadSaveManager::Save();
}

void SpecialOfferManager::EndOffer(SpecialOffer* specialOffer) {
    if (!specialOffer) return;
    const int index = LiveIndex(specialOffer->OfferId());
    if (index >= 0) {
        RemoveLiveAt(static_cast<size_t>(index));
        onLiveOffersChanged.Raise();
    }
    // The offer's own hook runs even when it was not live, as with an instant offer.
    specialOffer->EndOffer();
}

// ---- time and state

engine::TimeSpan SpecialOfferManager::GetOfferTimeLeft(const SpecialOffer* offer) {
    return offer ? GetOfferTimeLeft(offer->OfferId()) : engine::TimeSpan::Zero();
}

engine::TimeSpan SpecialOfferManager::GetOfferTimeLeft(const std::string& offerId) {
    const SpecialOffer* offer = GetOfferById(offerId);
    const int index = LiveIndex(offerId);
    if (!offer || index < 0 || static_cast<size_t>(index) >= timeStamps.size()) return engine::TimeSpan::Zero();
    // An offer of 24 hours stamped at 10:00 has minus one hour left at 11:00 the next day.
    return timeStamps[static_cast<size_t>(index)].Add(offer->Duration()) - UnbiasedTime::UtcNow();
}

bool SpecialOfferManager::HasOfferExpired(const SpecialOffer* offer) {
    return offer ? HasOfferExpired(offer->OfferId()) : true;
}

bool SpecialOfferManager::HasOfferExpired(const std::string& offerId) {
    RemoveInvalidOffers();
    // Zero counts as expired, so an unknown id or one that is not live gives true.
    return GetOfferTimeLeft(offerId).TotalSeconds() <= 0.0;
}

bool SpecialOfferManager::IsOfferActive(const std::string& offerId) {
    RemoveInvalidOffers();
    return LiveIndex(offerId) >= 0;
}

bool SpecialOfferManager::IsOfferActive(const SpecialOffer* offer) { return offer && IsOfferActive(offer->OfferId()); }

bool SpecialOfferManager::HasActiveOffer() {
    RemoveInvalidOffers();
    return !currentOffers.empty();
}

bool SpecialOfferManager::HasExpiringOffers() {
    RemoveInvalidOffers();
    // The decrement sits in the condition because size_t cannot go below zero: two entries are
    // visited as 1, then 0, and an empty list is skipped.
    for (size_t i = currentOffers.size(); i-- > 0;)
        if (GetOfferTimeLeft(currentOffers[i]).TotalSeconds() <= 0.0) return true;
    return false;
}

// The pointers are not owning and follow the order of the live list; do not keep them beyond the
// life of the offers.
std::vector<SpecialOffer*> SpecialOfferManager::GetCurrentOffers() {
    RemoveInvalidOffers();
    std::vector<SpecialOffer*> offers;
    for (const std::string& id : currentOffers)
        if (SpecialOffer* offer = GetOfferById(id)) offers.push_back(offer);
    return offers;
}

bool SpecialOfferManager::CanMakeLimitedTimeOffer() {
    // Expired offers hold their slot until they are ended: with the limit at 2, two live entries
    // give false even if one has run out.
    return instance && static_cast<int>(currentOffers.size()) < MaxLiveOffers;
}

void SpecialOfferManager::RemoveInvalidOffers() {
    bool dropped = false;
    // Walking backwards keeps the indexes still to be visited correct after an erase.
    for (size_t i = currentOffers.size(); i-- > 0;) {
        const SpecialOffer* offer = GetOfferById(currentOffers[i]);
        if (offer && offer->IsOfferValid()) continue;
        RemoveLiveAt(i);
        dropped = true;
    }
    // Raised once, after the loop, because a listener may call a query that comes back into this
    // method.
    if (dropped) onLiveOffersChanged.Raise();
}

// The placement is taken by value because the coroutine goes on using it after the caller's
// argument may be gone.
engine::Task SpecialOfferManager::ShowExpiringOffers(std::string placement) {
    RemoveInvalidOffers();
    bool shown = false;
    int i = static_cast<int>(currentOffers.size()) - 1;
    while (i >= 0) {
        // Offers may have ended while a popup was open.
        if (i >= static_cast<int>(currentOffers.size())) {
            i = static_cast<int>(currentOffers.size()) - 1;
            if (i < 0) break;
        }
        // A copy, since the list can change during the checks and the wait below.
        const std::string id = currentOffers[static_cast<size_t>(i)];
        if (SpecialOffer* offer = GetOfferById(id); offer && HasOfferExpired(id)) {
            // The offer may be destroyed while its popup is open; the Ref can then yield null,
            // which EndOffer ignores.
            const engine::Ref<SpecialOffer> showing{offer};
            // Shared with the popup's callback, which may outlive this task.
            const auto dismissed = std::make_shared<bool>(false);
            // Calls the offer directly, not the manager's ShowOffer, so no new stamp is made and
            // one save at the end covers all popups.
            offer->ShowOffer([dismissed] { *dismissed = true; }, placement);
            // The raw pointer stays valid during the wait because this coroutine holds its own
            // share of the flag.
            const bool* closed = dismissed.get();
            co_await engine::WaitUntil{[closed] { return *closed; }};
            EndOffer(showing.Get());
            shown = true;
        }
        // With A, B and C all expired, C is shown first; ending it leaves two entries, and index 1
        // is then B.
        --i;
    }
    if (shown) LoadSaveManager::Save();
}

bool SpecialOfferManager::IsItemOnOffer(const InventoryItem* item) {
    // A null item or one that is not a weapon gives a null cast result, and so false.
    const auto* weapon = dynamic_cast<const WeaponItem*>(item);
    return weapon && WeaponOffer::HasActiveOfferForWeapon(weapon);
}

// ---- save

void SpecialOfferManager::Load() {
    currentOffers.clear();
    timeStamps.clear();
    if (GlobalDataManager::ContainsKey(SO_CURRENT_OFFERS) && GlobalDataManager::ContainsKey(SO_TIME_STAMPS)) {
        currentOffers = GlobalDataManager::GetList<std::string>(SO_CURRENT_OFFERS);
        timeStamps = GlobalDataManager::GetDateTimeList(SO_TIME_STAMPS);
        // Two ids with one stamp, for example, cannot be paired reliably, so both lists are
        // emptied instead of guessing.
        if (currentOffers.size() != timeStamps.size()) {
            currentOffers.clear();
            timeStamps.clear();
            engine::Log::Error("Did not load offers correctly! expire offers.");
        }
    }
    // Raised even when nothing was loaded, since the old lists were replaced. The cleanup after it
    // may raise the event again.
    onLiveOffersChanged.Raise();
    RemoveInvalidOffers();
}

void SpecialOfferManager::Save() {
    RemoveInvalidOffers();
    GlobalDataManager::SetList(SO_CURRENT_OFFERS, currentOffers);
    GlobalDataManager::SetDateTimeList(SO_TIME_STAMPS, timeStamps);
}

// ---- helpers

void SpecialOfferManager::RemoveLiveAt(size_t index) {
    // Both lists lose the same index, which keeps the remaining pairs aligned; each has its own
    // bounds check in case the lengths differ.
    if (index < currentOffers.size()) currentOffers.erase(currentOffers.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < timeStamps.size()) timeStamps.erase(timeStamps.begin() + static_cast<std::ptrdiff_t>(index));
}

// Returns -1 for an id that is not live, so callers must test the sign before casting to size_t.
int SpecialOfferManager::LiveIndex(const std::string& offerId) {
    const auto at = std::find(currentOffers.begin(), currentOffers.end(), offerId);
    return at == currentOffers.end() ? -1 : static_cast<int>(at - currentOffers.begin());
}

}  // namespace zorvik
