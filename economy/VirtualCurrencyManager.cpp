/*
 * Keeps coins, energy and gems as saved counters and derives what can be spent: the start amount
 * plus earned minus spent, never below zero. The balance counter is a copy of that result, which
 * SanityCheckCurrency puts right after a gain, a spend or a load. SourceCurrency and SinkCurrency
 * check an amount first, then book it, raise the events and mark the save dirty.
 * TryPurchaseWithVirtualCurrency builds on them and, when the total is short, offers a pack from
 * the lists that AddVirtualCurrencyPurchase fills. The string helpers derive counter ids and text
 * ids from the currency's name.
 */
#include "economy/VirtualCurrencyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/save/LoadSaveManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatIdHelper.h"
#include "core/save/UnlockablesManager.h"
#include "core/util/ToStringExtensions.h"
#include "economy/InAppPurchase.h"
#include "economy/NotEnoughCurrencyOptionsPopup.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/core/Statics.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

// Start amounts until remote settings replace them. Reset writes the same three numbers again, so
// a change here has to be made there too.
int VirtualCurrencyManager::defaultGems = 10;
int VirtualCurrencyManager::defaultEnergy = 10;
int VirtualCurrencyManager::defaultCoins = 0;
engine::Event<StatID, int, VirtualCurrencyManager::VirutalCurrencySourceType>
    VirtualCurrencyManager::onVirtualCurrencySource;
engine::Event<StatID, int, const std::string&> VirtualCurrencyManager::onVirtualCurrencySink;
engine::Event<> VirtualCurrencyManager::onVirtualCurrencyChanged;

namespace {
using SourceType = VirtualCurrencyManager::VirutalCurrencySourceType;
const engine::EnumRegistration<SourceType> sourceTypeNames{
    "VirtualCurrencyManager+VirutalCurrencySourceType",
    {{"Gift", SourceType::Gift}, {"EarnedLevel", SourceType::EarnedLevel},
     {"RewardedVideoDoubled", SourceType::RewardedVideoDoubled}, {"Reward", SourceType::Reward},
     {"PurchaseDoubled", SourceType::PurchaseDoubled}, {"Purchase", SourceType::Purchase},
     {"Conversion", SourceType::Conversion}, {"RewardedVideo", SourceType::RewardedVideo},
     {"Objective", SourceType::Objective}, {"Debug", SourceType::Debug}, {"SanityCheck", SourceType::SanityCheck},
     {"NewUser", SourceType::NewUser}, {"TimerRebate", SourceType::TimerRebate},
     {"TimerCharged", SourceType::TimerCharged}, {"Raid", SourceType::Raid}, {"ZorvikReward", SourceType::ZorvikReward},
     {"SurvivalPrize", SourceType::SurvivalPrize}, {"BonusAdViewRewards", SourceType::BonusAdViewRewards}}};

using SourceType = VirtualCurrencyManager::VirutalCurrencySourceType;

// The two purchase vectors run in parallel: the packs at index i belong to the currency at index
// i, so both must grow together. Packs and manager are held as handles that can turn null, so test
// them before use.
struct State {
    engine::Ref<VirtualCurrencyManager> instance;
    std::vector<StatID> registeredCurrencies;
    std::vector<StatID> virtualCurrencyInAppPurchaseIds;
    std::vector<std::vector<engine::Ref<VirtualCurrencyPurchase>>> virtualCurrencyInAppPurchases;
};

// Built on the first call, so it is ready even for code that runs during the static initialisation
// of another source file.
State& S() {
    static State s;
    return s;
}

const engine::ClassRegistration<VirtualCurrencyManager> registration{"VirtualCurrencyManager"};
const engine::Statics::Registration reset{"VirtualCurrencyManager", [] { VirtualCurrencyManager::Reset(); }};

// The currencies that have a start amount. For another id GetStartingCurrencyValue gives 0.
bool IsCurrency(StatID id) {
    return id == StatID::CurrencyCoins || id == StatID::CurrencyEnergy || id == StatID::CurrencyGems;
}

// Position in the manager's two material lists, which must therefore be ordered gems, coins,
// energy. An id that is no currency also gets 0, the gems slot.
int MaterialIndex(StatID id) {
    switch (id) {
        case StatID::CurrencyCoins: return 1;
        case StatID::CurrencyEnergy: return 2;
        default: return 0;
    }
}

const std::string& Name(StatID id) { return StatIdHelper::Name(id); }
std::string UpperName(StatID id) { return engine::Format::ToUpperInvariant(Name(id)); }

std::shared_ptr<StatCounter> Balance(StatID id) { return StatCounter::GetStatCounter(id); }
std::shared_ptr<StatCounter> Counter(const std::string& name) { return StatCounter::GetStatCounter(name); }

// Sums are made in 64 bits and brought back here, so a result that is too large stops at the int
// limit and does not wrap round to a negative amount.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The limit itself is still accepted; only an amount above it is refused.
bool PassesLargestAmount(int64_t value) { return value > VirtualCurrencyManager::largestExactAmount; }

engine::Material* MaterialOf(const std::vector<engine::Ref<engine::Material>>& materials, StatID id) {
    const size_t index = static_cast<size_t>(MaterialIndex(id));
    // A list that is too short gives null, not a read past its end.
    return index < materials.size() ? materials[index].Get() : nullptr;
}

// The packs of a currency, or none.
const std::vector<engine::Ref<VirtualCurrencyPurchase>>* PacksOf(StatID id) {
    const State& s = S();
    for (size_t i = 0; i < s.virtualCurrencyInAppPurchaseIds.size(); ++i)
        if (s.virtualCurrencyInAppPurchaseIds[i] == id) return &s.virtualCurrencyInAppPurchases[i];
    return nullptr;
}

}  // namespace

// Registers the five saved counters of a currency. A second call for the same id returns early,
// which also keeps the load handler from being added twice. The start amount is merged with Max,
// while the running counters use AddChange.
void VirtualCurrencyManager::RegisterVirtualCurrency(StatID currencyId) {
    State& s = S();
    if (std::find(s.registeredCurrencies.begin(), s.registeredCurrencies.end(), currencyId) !=
        s.registeredCurrencies.end())
        return;
    s.registeredCurrencies.push_back(currencyId);
    SaveStatsManager::RegisterSaveStat(Name(currencyId), MergeMethod::AddChange);
    SaveStatsManager::RegisterSaveStat(GetStartCurrenyId(currencyId), MergeMethod::Max);
    SaveStatsManager::RegisterSaveStat(GetEarnedCurrenyId(currencyId), MergeMethod::AddChange);
    SaveStatsManager::RegisterSaveStat(GetSpentCurrenyId(currencyId), MergeMethod::AddChange);
    // Saved, so that a gift the back end already handed over survives until it is paid out.
    SaveStatsManager::RegisterSaveStat(GetCurrencyGiftId(currencyId), MergeMethod::AddChange);
    LoadSaveManager::onPostLoad.Add(nullptr, [currencyId] {
        // The check reads the start amount, and that read would itself store the defaults if the
        // set were still locked. The condition keeps a mere load from fixing the start amounts.
        if (UnlockablesManager::IsUnlocked(START_CURRENCY_SET)) SanityCheckCurrency(currencyId);
    });
    // The save may have been loaded before this currency was registered, in which case the handler
    // above has missed that load.
    if (LoadSaveManager::HasLoaded() && UnlockablesManager::IsUnlocked(START_CURRENCY_SET))
        SanityCheckCurrency(currencyId);
}

void VirtualCurrencyManager::SetDefaultValues() {
    if (UnlockablesManager::IsUnlocked(START_CURRENCY_SET)) return;
    // Must come before the checks below. They reach GetStartingCurrencyValue, which calls this
    // method again, and only the unlocked set makes that inner call return at once and not recurse
    // without end.
    UnlockablesManager::Unlock(START_CURRENCY_SET);
    Counter(GetStartCurrenyId(StatID::CurrencyGems))->SetIntValue(defaultGems);
    Counter(GetStartCurrenyId(StatID::CurrencyEnergy))->SetIntValue(defaultEnergy);
    Counter(GetStartCurrenyId(StatID::CurrencyCoins))->SetIntValue(defaultCoins);
    // Carries the start amounts over to the balances: with 10 start gems and nothing earned or
    // spent, the gem balance becomes 10.
    SanityCheckCurrency(StatID::CurrencyGems);
    SanityCheckCurrency(StatID::CurrencyEnergy);
    SanityCheckCurrency(StatID::CurrencyCoins);
}

void VirtualCurrencyManager::SetStartingCurrencyValues() {
    // The current value is passed as the fallback, so a setting that is absent leaves it as it is.
    // Once SetDefaultValues has stored the start amounts, a later change here no longer affects
    // that save.
    defaultGems = RemoteSettingsHelper::GetInt("currencyDefaultGems", defaultGems);
    defaultEnergy = RemoteSettingsHelper::GetInt("currencyDefaultEnergy", defaultEnergy);
    defaultCoins = RemoteSettingsHelper::GetInt("currencyDefaultCoins", defaultCoins);
}

// Includes the start amount, unlike the earned counter itself. Use the counter when only booked
// gains are meant, as CanSource does.
int VirtualCurrencyManager::GetEarned(StatID currencyId) {
    const int64_t start = GetStartingCurrencyValue(currencyId);
    return ClampToInt(Counter(GetEarnedCurrenyId(currencyId))->IntValue() + start);
}

int VirtualCurrencyManager::GetSpent(StatID currencyId) { return Counter(GetSpentCurrenyId(currencyId))->IntValue(); }

// With a start amount of 10, 25 earned and 12 spent, GetEarned gives 35 and the total is 23. If
// more was spent than earned the result is 0, not a debt.
int VirtualCurrencyManager::GetTotal(StatID currencyId) {
    const int64_t earned = GetEarned(currencyId);
    return ClampToInt(std::max<int64_t>(0, earned - GetSpent(currencyId)));
}

int VirtualCurrencyManager::GetStartingCurrencyValue(StatID currencyId) {
    // The first read on a new save stores the start amounts, so GetEarned and GetTotal, which come
    // through here, can write to the save as well.
    SetDefaultValues();
    return IsCurrency(currencyId) ? Counter(GetStartCurrenyId(currencyId))->IntValue() : 0;
}

// Only answers the question and reserves nothing. SinkCurrency checks the total again when the
// price is taken.
bool VirtualCurrencyManager::CanAffordPurchase(StatID currencyId, float price) {
    return price <= static_cast<float>(GetTotal(currencyId));
}

// Makes the counters agree again. If more is spent than earned, the gap is added to earned: with
// start 10, earned 5 and spent 20, GetEarned is 15, the correction is 5 and the total ends at 0.
// The gap is reported to listeners as a SanityCheck source.
void VirtualCurrencyManager::SanityCheckCurrency(StatID currencyID) {
    const int64_t earned = GetEarned(currencyID);
    const int64_t spent = GetSpent(currencyID);
    if (spent > earned) {
        const int correction = ClampToInt(spent - earned);
        Counter(GetEarnedCurrenyId(currencyID))->Add(correction);
        onVirtualCurrencySource.Raise(currencyID, correction, SourceType::SanityCheck);
    }
    // Read after the correction, because that may have changed earned. The total derived from the
    // counters wins, and a balance that differs from it is overwritten.
    const int total = GetTotal(currencyID);
    const std::shared_ptr<StatCounter> balance = Balance(currencyID);
    if (total == balance->IntValue()) return;
    balance->SetIntValue(total);
    LoadSaveManager::MarkDirty();
}

// Tests both the earned counter and the total, since either could pass the limit first: the total
// includes the start amount, while earned does not shrink when currency is spent. The 64-bit value
// keeps the sums from overflowing before they are compared.
bool VirtualCurrencyManager::CanSource(StatID currencyID, int64_t value) {
    const std::shared_ptr<StatCounter> earned = Counter(GetEarnedCurrenyId(currencyID));
    return value >= 0 && !PassesLargestAmount(earned->IntValue() + value) && !PassesLargestAmount(GetTotal(currencyID) + value);
}

bool VirtualCurrencyManager::SourceCurrency(StatID currencyID, int value, VirutalCurrencySourceType sourceType) {
    if (value < 0) {
        engine::Log::Error("Currency source has negative value");
        engine::Log::Error("Cannot source negative currency!");
        return false;
    }
    if (!CanSource(currencyID, value)) {
        engine::Log::Error("Currency source refused: " + Name(currencyID) + " would pass the largest exact amount");
        return false;
    }
    // A value of zero books nothing but still raises both events and returns true.
    // AwardPendingGift takes this path when no gift is waiting.
    if (value >= 1) {
        Counter(GetEarnedCurrenyId(currencyID))->Add(value);
        Balance(currencyID)->Add(value);
    }
    // Runs before the events, so listeners that read the balance get the corrected one.
    SanityCheckCurrency(currencyID);
    onVirtualCurrencySource.Raise(currencyID, value, sourceType);
    onVirtualCurrencyChanged.Raise();
    LoadSaveManager::MarkDirty();
    return true;
}

bool VirtualCurrencyManager::SinkCurrency(StatID currencyID, int value, const std::string& spentOn) {
    if (value < 0) {
        engine::Log::Error("Currency sink has negative value");
        engine::Log::Error("Cannot sink negative currency!");
        return false;
    }
    // An excess would otherwise be booked as earned: free goods.
    if (value > GetTotal(currencyID)) {
        engine::Log::Error("Currency sink refused: " + Name(currencyID) + " total is below the value");
        return false;
    }
    const std::shared_ptr<StatCounter> spent = Counter(GetSpentCurrenyId(currencyID));
    // The total goes down here, so only the spent counter can pass the limit. The cast comes
    // before the addition so that two large ints cannot overflow.
    if (PassesLargestAmount(static_cast<int64_t>(spent->IntValue()) + value)) {
        engine::Log::Error("Currency sink refused: " + Name(currencyID) + " would pass the largest exact amount");
        return false;
    }
    // A price of zero leaves the counters alone but still raises the events and succeeds, so free
    // items go through the same path as paid ones.
    if (value >= 1) {
        spent->Add(value);
        Balance(currencyID)->Add(-value);
    }
    SanityCheckCurrency(currencyID);
    onVirtualCurrencySink.Raise(currencyID, value, spentOn);
    onVirtualCurrencyChanged.Raise();
    LoadSaveManager::MarkDirty();
    return true;
}

// Pays for an item or, if the total is too low, offers a pack that covers the gap. The callback
// hears of success only after the price is booked. On a shortfall it hears of failure at once,
// unless the popup was given the callback to finish the purchase later.
void VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(StatID currencyId, int price, const std::string& itemId,
                                                            const std::string& itemToPurcahseInfo,
                                                            PurchaseCallback callback,
                                                            bool autoPurchaseIfShortfallResolved,
                                                            const std::string& overrideAdPlacement,
                                                            bool saveOnPurchase) {
    auto answer = [&callback](bool success, const std::string& error) {
        // The callback is optional, so an empty one is skipped.
        if (callback) callback(success, error);
    };
    if (price < 0) {
        engine::Log::Error("Currency purchase refused: negative price for " + itemId);
        answer(false, invalidPriceError);
        return;
    }
    const int total = GetTotal(currencyId);
    if (total >= price) {
        // The price is taken before the goods are handed out, so a save in between never keeps
        // goods without their payment.
        if (!SinkCurrency(currencyId, price, itemId)) {
            answer(false, invalidPriceError);
            return;
        }
        engine::Log::Info("Bought " + itemId + " for " + std::to_string(price) + " " + Name(currencyId));
        answer(true, {});
        // Saved after the callback, so that whatever it hands out can go into the same save as the
        // payment.
        if (saveOnPurchase) LoadSaveManager::Save();
        return;
    }

    // A price of 50 with a total of 30 leaves a shortfall of 20. Of packs with 10, 25 and 100 at
    // equal priority, the loop offers the 25. Priority sorts before quantity, so the pack offered
    // is not always the smallest that would do.
    const int shortfall = price - total;
    if (const auto* packs = PacksOf(currencyId)) {
        for (const engine::Ref<VirtualCurrencyPurchase>& pack : *packs) {
            if (!pack || pack->quantity < shortfall) continue;
            // The popup gets the callback only when it is to complete the purchase itself.
            // Otherwise it gets an empty one, because the caller is answered below and would be
            // called twice.
            NotEnoughCurrencyOptionsPopup::Show(pack.Get(), shortfall, itemId, itemToPurcahseInfo,
                                                autoPurchaseIfShortfallResolved ? callback : PurchaseCallback{},
                                                price, autoPurchaseIfShortfallResolved, overrideAdPlacement,
                                                saveOnPurchase);
            // No answer is given here, since the callback now belongs to the popup. Without
            // automatic purchase the loop ends after one popup and the failure is reported below.
            if (autoPurchaseIfShortfallResolved) return;
            break;
        }
    }
    const std::string currencyName =
        LocalisationManager::GetPluralString(0, "PLURAL_ICON_" + UpperName(currencyId), false, "", " ");
    // Also reached with automatic purchase when no pack is large enough, so the caller still gets
    // an answer.
    answer(false, LocalisationManager::GetLocalisedString("[ID_PURCHASE_ERROR_NOT_ENOUGH_CURRENCY]", {currencyName}));
}

// Buys a product at its own price, without automatic purchase after a shortfall and with a save on
// success. If the total is too low the callback gets its failure straight away, even when a pack
// is being offered.
void VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(const InAppPurchase& purchase, PurchaseCallback callback) {
    TryPurchaseWithVirtualCurrency(
        purchase.virtualCurrencyId, purchase.virtualCurrencyPrice, purchase.id,
        LocalisationManager::GetLocalisedString("ID_PURCHASE_CURRENCY_INFO", {purchase.GetDescription()}),
        std::move(callback), false, {}, true);
}

int VirtualCurrencyManager::GetPendingGift(StatID currencyId) {
    return Counter(GetCurrencyGiftId(currencyId))->IntValue();
}

// Gifts add up until they are paid out: 5 and then 7 are awarded together as 12. The amount joins
// neither earned nor the balance before AwardPendingGift.
void VirtualCurrencyManager::AddPendingGift(StatID currencyId, int amount) {
    if (amount < 0) {
        engine::Log::Error("Pending gift refused: negative amount of " + Name(currencyId));
        return;
    }
    const std::shared_ptr<StatCounter> gift = Counter(GetCurrencyGiftId(currencyId));
    if (PassesLargestAmount(static_cast<int64_t>(gift->IntValue()) + amount)) {
        engine::Log::Error("Pending gift refused: " + Name(currencyId) + " would pass the largest exact amount");
        return;
    }
    gift->Add(amount);
}

// Pays the whole pending amount at once. Listeners of the events raised by SourceCurrency still
// see the old gift amount, because the counter is cleared only after that call returns.
void VirtualCurrencyManager::AwardPendingGift(StatID currencyId) {
    const std::shared_ptr<StatCounter> gift = Counter(GetCurrencyGiftId(currencyId));
    // A refused payment keeps the gift pending.
    if (SourceCurrency(currencyId, gift->IntValue(), SourceType::Gift)) gift->SetIntValue(0);
}

// Adds a pack to the list of its currency and keeps that list sorted. The currency, priority and
// quantity must be set before the call, since they decide the list and the place in it.
void VirtualCurrencyManager::AddVirtualCurrencyPurchase(VirtualCurrencyPurchase* purchase) {
    if (!purchase) return;
    State& s = S();
    const StatID currency = purchase->currencyId;
    auto it = std::find(s.virtualCurrencyInAppPurchaseIds.begin(), s.virtualCurrencyInAppPurchaseIds.end(), currency);
    if (it == s.virtualCurrencyInAppPurchaseIds.end()) {
        s.virtualCurrencyInAppPurchaseIds.push_back(currency);
        s.virtualCurrencyInAppPurchases.emplace_back();
        // The push_back may have moved the vector's storage, so the iterator is taken afresh
        // before an index is computed from it.
        it = s.virtualCurrencyInAppPurchaseIds.end() - 1;
    }
    auto& packs = s.virtualCurrencyInAppPurchases[static_cast<size_t>(it - s.virtualCurrencyInAppPurchaseIds.begin())];
    // Packs destroyed since are dropped here; the lists hold handles, so none dangles meanwhile.
    std::erase_if(packs, [](const engine::Ref<VirtualCurrencyPurchase>& pack) { return !pack; });
    packs.emplace_back(purchase);
    // Lower priority numbers come first, then smaller quantities, and equal packs keep the order
    // they were added in. The comparison dereferences the handles, so the null ones have to be
    // gone by now.
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->quantity < b->quantity;
    });
}

// Lists the packs that can be offered now, in sorted order. Products already owned and packs below
// the minimum are left out. The result holds plain pointers, not handles, so use it at once and do
// not store it.
std::vector<VirtualCurrencyPurchase*> VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(StatID currencyId,
                                                                                               int minimum,
                                                                                               bool includeAdViews) {
    std::vector<VirtualCurrencyPurchase*> result;
    const auto* packs = PacksOf(currencyId);
    if (!packs) return result;
    bool first = true;
    for (const engine::Ref<VirtualCurrencyPurchase>& ref : *packs) {
        VirtualCurrencyPurchase* pack = ref.Get();
        if (!pack) continue;
        const InAppPurchase* product = pack->inAppPurchase.Get();
        if (product && product->OwnedAndNonConsumable()) continue;
        if (pack->onlyDisplayInOfferPopupIfFirstItem && !first) continue;
        if (pack->isAdReward && !includeAdViews) continue;
        if (pack->quantity < minimum) continue;
        result.push_back(pack);
        // Ad packs do not end the first place; the first other pack listed does. After an ad pack,
        // a pack marked for first place only is still listed, but a second one behind it is left
        // out. Packs skipped above do not count.
        first = first && pack->isAdReward;
    }
    return result;
}

// Looks at ad packs only, and applies neither the ownership nor the first-place rule of the list
// above.
std::vector<VirtualCurrencyPurchase*> VirtualCurrencyManager::GetVirtualCurrencyAdOffers(StatID currencyId,
                                                                                         int minimum) {
    std::vector<VirtualCurrencyPurchase*> result;
    if (const auto* packs = PacksOf(currencyId))
        for (const engine::Ref<VirtualCurrencyPurchase>& ref : *packs)
            if (ref && ref->isAdReward && ref->quantity >= minimum) result.push_back(ref.Get());
    return result;
}

// Value of a single unit, in cents: 50 coins come to 1 cent, as much as one gem, and one energy
// equals two gems. An id that is no currency is worth 0.
float VirtualCurrencyManager::GetRealWorldValueInCents(StatID currencyId) {
    switch (currencyId) {
        case StatID::CurrencyCoins: return 0.02f;
        case StatID::CurrencyEnergy: return 2.0f;
        case StatID::CurrencyGems: return 1.0f;
        default: return 0.0f;
    }
}

// Null while no manager is present or its list is too short, so the caller has to cope without a
// material.
engine::Material* VirtualCurrencyManager::GetCurrencyTextMaterial(StatID currencyId) {
    const VirtualCurrencyManager* manager = S().instance.Get();
    return manager ? MaterialOf(manager->currencyMaterials, currencyId) : nullptr;
}

engine::Material* VirtualCurrencyManager::GetCurrencyTextOnTopMaterial(StatID currencyId) {
    const VirtualCurrencyManager* manager = S().instance.Get();
    return manager ? MaterialOf(manager->currencyOnTopMaterials, currencyId) : nullptr;
}

// These four ids name the saved counters. RegisterVirtualCurrency and the code that reads or books
// amounts both build them here, so they stay in step. Changing a prefix would leave amounts saved
// under the old name unread.
std::string VirtualCurrencyManager::GetStartCurrenyId(StatID currencyId) { return "Start" + Name(currencyId); }
std::string VirtualCurrencyManager::GetEarnedCurrenyId(StatID currencyId) { return "Earned" + Name(currencyId); }
std::string VirtualCurrencyManager::GetSpentCurrenyId(StatID currencyId) { return "Spent" + Name(currencyId); }
std::string VirtualCurrencyManager::GetCurrencyGiftId(StatID currencyId) { return "Gift" + Name(currencyId); }

// The text ids use the upper-case name, unlike the counter ids above, so the localisation keys
// must be upper case as well.
std::string VirtualCurrencyManager::GetCurrencyIconPluralId(StatID currencyId) {
    return "PLURAL_ICON_" + UpperName(currencyId);
}
std::string VirtualCurrencyManager::GetCurrencyPluralId(StatID currencyId) { return "PLURAL_" + UpperName(currencyId); }
std::string VirtualCurrencyManager::GetCurrencyIconShortPluralId(StatID currencyId) {
    return "PLURAL_ICON_SHORT_" + UpperName(currencyId);
}
std::string VirtualCurrencyManager::GetCurrencyIconValueId(StatID currencyId) {
    return "ID_ICON_VALUE_" + UpperName(currencyId);
}
std::string VirtualCurrencyManager::GetCurrencyIconValueHeadingId(StatID currencyId) {
    return "ID_ICON_VALUE_HEADING_" + UpperName(currencyId);
}

std::string VirtualCurrencyManager::GetCurrencyIconPlural(StatID currencyId, int quantity, bool includeValue) {
    return LocalisationManager::GetPluralString(quantity, GetCurrencyIconPluralId(currencyId), includeValue, "#,##0",
                                                " ");
}

// The plural id is localised first, and the text found is what the plural is chosen from. The
// short icon form below works the same way.
std::string VirtualCurrencyManager::GetCurrencyPlural(StatID currencyId, int quantity, bool includeValue,
                                                      const std::string& format) {
    return LocalisationManager::GetPluralString(
        quantity, LocalisationManager::GetLocalisedString(GetCurrencyPluralId(currencyId)), includeValue, format, " ");
}

std::string VirtualCurrencyManager::GetCurrencyIconShortPlural(StatID currencyId, int quantity, bool includeValue,
                                                               const std::string& format) {
    return LocalisationManager::GetPluralString(
        quantity, LocalisationManager::GetLocalisedString(GetCurrencyIconShortPluralId(currencyId)), includeValue,
        format, " ");
}

std::string VirtualCurrencyManager::GetCurrencyValue(StatID currencyId, int quantity) {
    return GetCurrencyPlural(currencyId, quantity, true, "#,##0");
}

// The number is formatted first and then put into the localised text, so the text decides where
// the amount stands.
std::string VirtualCurrencyManager::GetCurrencyIconValue(StatID currencyId, int quantity, const std::string& format) {
    return LocalisationManager::GetLocalisedString(GetCurrencyIconValueId(currencyId),
                                                   {ToStringExtensions::ToStringLookup(quantity, format)});
}

std::string VirtualCurrencyManager::GetCurrencyIconValueHeading(StatID currencyId, int quantity) {
    return LocalisationManager::GetLocalisedString(GetCurrencyIconValueHeadingId(currencyId),
                                                   {ToStringExtensions::ToStringLookup(quantity, "")});
}

VirtualCurrencyManager* VirtualCurrencyManager::GetInstance() { return S().instance.Get(); }

// The first manager to wake becomes the instance. A later one returns before it subscribes, so the
// settings handler is not added for it. Once the first is gone and its handle is null, another can
// take its place.
void VirtualCurrencyManager::Awake() {
    State& s = S();
    if (s.instance && s.instance.Get() != this) {
        engine::Log::Warning("A second VirtualCurrencyManager is ignored", GetGameObject());
        return;
    }
    s.instance = this;
    RemoteSettingsHelper::Updated.Add(this, [] { SetStartingCurrencyValues(); });
    // Applied once right away as well, so the defaults do not wait for the next update of the
    // settings.
    SetStartingCurrencyValues();
}

// Returns the static state to its starting point. Currencies, packs and event listeners are all
// dropped, so they have to be registered again afterwards. The saved counters are not touched
// here.
void VirtualCurrencyManager::Reset() {
    S() = State{};
    defaultGems = 10;
    defaultEnergy = 10;
    defaultCoins = 0;
    onVirtualCurrencySource.Clear();
    onVirtualCurrencySink.Clear();
    onVirtualCurrencyChanged.Clear();
}

}  // namespace zorvik
