/*
 * Chooses the weapons whose blueprints are on sale each day, counts what was bought and works out
 * stock and prices. The list and the purchase counts are matched by slot index, so a full refresh
 * clears both together. Awake picks a list first and then lets the saved state replace it; after
 * that UpdateDailyStore compares the UTC day with lastDay and either starts a new day or just
 * fills free slots. Picks come from a shuffle seeded with the day, and onItemsChanged tells
 * listeners when the list was picked or extended.
 */
#include "items/DailyBlueprintItemsManager.h"

#include <algorithm>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/UnbiasedTime.h"
#include "core/util/ListExtensions.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DailyBlueprintItemsManager> registration{"DailyBlueprintItemsManager"};
const engine::Statics::Registration reset{"DailyBlueprintItemsManager", [] { DailyBlueprintItemsManager::Reset(); }};

// Must match the length of the per-tier tables below, because TierIndex clamps to it before they
// are read.
constexpr int kTiers = 4;

// The tables have one entry per tier; a tier outside them reads its nearest entry.
size_t TierIndex(ItemRarity tier) { return static_cast<size_t>(std::clamp(static_cast<int>(tier), 0, kTiers - 1)); }
// The raw tier, not clamped like TierIndex, since it is used for ordering and for finding the next
// tier up.
int TierValue(const WeaponItem* weapon) { return static_cast<int>(weapon->tier); }

// Weapons are matched by id and not by address; a null on either side matches nothing, not even
// another null.
bool SameItem(const WeaponItem* a, const WeaponItem* b) { return a && b && a->ItemId == b->ItemId; }

bool Contains(const std::vector<WeaponItem*>& list, const WeaponItem* weapon) {
    return std::any_of(list.begin(), list.end(), [weapon](const WeaponItem* w) { return SameItem(w, weapon); });
}

// Takes the first candidate that passes, in the candidates' order.
template <class F>
WeaponItem* Take(std::vector<WeaponItem*>& candidates, F passes) {
    const auto at = std::find_if(candidates.begin(), candidates.end(), passes);
    if (at == candidates.end()) return nullptr;
    WeaponItem* taken = *at;
    // Taking a weapon out of the candidates keeps later steps from picking it twice, and erase
    // leaves the shuffled order of the rest intact.
    candidates.erase(at);
    return taken;
}
}  // namespace

engine::Event<> DailyBlueprintItemsManager::onItemsChanged;
int DailyBlueprintItemsManager::dailyBlueprintMax = 3;
bool DailyBlueprintItemsManager::userViewedStore = false;
int DailyBlueprintItemsManager::resetCount = 0;
std::vector<engine::Ref<WeaponItem>> DailyBlueprintItemsManager::blueprintItems;
std::array<int, 4> DailyBlueprintItemsManager::totalBlueprintsPerDay = {50, 20, 10, 3};
std::vector<int> DailyBlueprintItemsManager::blueprintPurchases;
std::array<int, 4> DailyBlueprintItemsManager::dailyBlueprintPriceTeirs = {500, 1000, 2000, 5000};
std::array<int, 4> DailyBlueprintItemsManager::dailyWeaponPriceTeirs = {50, 100, 250, 500};
int DailyBlueprintItemsManager::lastDay = 0;

void DailyBlueprintItemsManager::Reset() {
    onItemsChanged.Clear();
    dailyBlueprintMax = 3;
    userViewedStore = false;
    resetCount = 0;
    blueprintItems.clear();
    totalBlueprintsPerDay = {50, 20, 10, 3};
    blueprintPurchases.clear();
    dailyBlueprintPriceTeirs = {500, 1000, 2000, 5000};
    dailyWeaponPriceTeirs = {50, 100, 250, 500};
    lastDay = 0;
}

// ---- life cycle

// Created after the loadout registry, whose weapons it picks from.
void DailyBlueprintItemsManager::Awake() {
    blueprintPurchases.insert(blueprintPurchases.end(), 3, 0);
    // Set before OnLoad, which uses it as the fallback: without a saved day, today counts as
    // already handled.
    lastDay = UnbiasedTime::UtcNow().DayOfYear();
    RefreshDailyStore();
    LoadSaveManager::onPreSave.Add(this, [] { OnSave(); });
    LoadSaveManager::onPostLoad.Add(this, &DailyBlueprintItemsManager::OnLoad);
    // Called directly as well as on the event, so data loaded before this object subscribed is
    // picked up too.
    OnLoad();
}

void DailyBlueprintItemsManager::Update() {
    if (!DebugTarloZorvik::IsDebugBuild() || !engine::Input::GetKeyDown(engine::KeyCode::S)) return;
    // Changing the count changes the seed, so the debug key can bring up another selection on the
    // same day.
    ++resetCount;
    RefreshDailyStore();
}

void DailyBlueprintItemsManager::OnSave() {
    GlobalDataManager::Set(DAILY_ITEM_VIEWED, userViewedStore);
    GlobalDataManager::Set(DAILY_ITEM_RESET, resetCount);
    GlobalDataManager::Set(DAILY_ITEM_DAY, lastDay);
    GlobalDataManager::SetList(DAILY_BLUEPRINTS_PURCHASED, blueprintPurchases);
    std::vector<std::string> ids;
    for (const engine::Ref<WeaponItem>& weapon : blueprintItems)
        if (weapon) ids.push_back(weapon->ItemId);
    GlobalDataManager::SetList(DAILY_BLUEPRINTS, ids);
}

// The load leaves the day alone: the next day check finds a change. A stored list that cannot be
// read is taken as absent, so the list picked at start-up stays.
void DailyBlueprintItemsManager::OnLoad() {
    userViewedStore = GlobalDataManager::Get<bool>(DAILY_ITEM_VIEWED, false);
    resetCount = GlobalDataManager::Get<int>(DAILY_ITEM_RESET, 0);
    lastDay = GlobalDataManager::Get<int>(DAILY_ITEM_DAY, lastDay);
    // The odd value is only logged and kept. It cannot equal a real day of the year, so the next
    // UpdateDailyStore treats today as new.
    if (lastDay < 1 || lastDay > 366)
        engine::Log::Warning("DailyBlueprintItemsManager: saved day " + std::to_string(lastDay) + " is no day of the year");

    // Starts from zero so that counts from before the load do not survive when the save holds
    // none.
    std::fill(blueprintPurchases.begin(), blueprintPurchases.end(), 0);
    if (GlobalDataManager::ContainsKey(DAILY_BLUEPRINTS_PURCHASED)) {
        std::vector<int> stored = GlobalDataManager::GetList<int>(DAILY_BLUEPRINTS_PURCHASED);
        if (!stored.empty()) blueprintPurchases = std::move(stored);
    }
    for (int& bought : blueprintPurchases) {
        if (bought >= 0) continue;
        engine::Log::Warning("DailyBlueprintItemsManager: a saved purchase count below 0 is read as 0");
        // A negative count would add stock: with 50 a day, -5 would leave 55 on sale.
        bought = 0;
    }

    if (GlobalDataManager::ContainsKey(DAILY_BLUEPRINTS)) {
        const std::vector<std::string> ids = GlobalDataManager::GetList<std::string>(DAILY_BLUEPRINTS);
        // The current list is dropped only when there are ids to replace it with.
        if (!ids.empty()) blueprintItems.clear();
        for (const std::string& id : ids) {
            bool found = false;
            for (WeaponItem* weapon : LoadoutManager::weaponItems)
                if (weapon->ItemId == id) {
                    blueprintItems.emplace_back(weapon);
                    found = true;
                }
            if (!found) engine::Log::Warning("DailyBlueprintItemsManager: saved weapon \"" + id + "\" is not in the armoury; skipped");
        }
    }
    if (blueprintPurchases.size() < 3) blueprintPurchases.resize(3, 0);

    // One weapon that can no longer be offered, such as one now at its maximum level, causes a
    // full refresh, which also clears the purchase counts. The early return skips FillEmptyItems
    // because the refresh has already run it.
    const std::vector<WeaponItem*> available = GetAvailableBlueprints();
    for (const engine::Ref<WeaponItem>& weapon : blueprintItems)
        if (!weapon || !Contains(available, weapon.Get())) {
            RefreshDailyStore();
            return;
        }
    FillEmptyItems();
}

// ---- day and list

bool DailyBlueprintItemsManager::UpdateDailyStore() {
    const int day = UnbiasedTime::UtcNow().DayOfYear();
    // On the same day only free slots are filled and purchases stay. The result is true just when
    // a new day began and there is something left to buy.
    if (day == lastDay) {
        FillEmptyItems();
        return false;
    }
    Objective::TriggerObjectiveEvent("NewDay", 1.0f);
    lastDay = day;
    RefreshDailyStore();
    return HasDailyBluePrints();
}

void DailyBlueprintItemsManager::RefreshDailyStore() {
    userViewedStore = false;
    RefreshDailyBlueprints();
    FillEmptyItems();
}

// Day 100 with two resets gives 102. The same seed with the same candidates repeats the same
// order, so the pick does not jump about within a day.
int DailyBlueprintItemsManager::Seed() { return UnbiasedTime::UtcNow().DayOfYear() + resetCount; }

void DailyBlueprintItemsManager::RefreshDailyBlueprints() {
    // The counts belong to slots, so they have to go when the slots get new weapons.
    std::fill(blueprintPurchases.begin(), blueprintPurchases.end(), 0);
    blueprintItems.clear();
    std::vector<WeaponItem*> candidates = GetAvailableBlueprints();
    if (candidates.empty()) return;
    ListExtensions::ShuffleWithSeed(candidates, Seed());
    const engine::DateTime now = UnbiasedTime::UtcNow();
    for (WeaponItem* weapon : PickDailyBlueprints(std::move(candidates), now.DayOfYear(), now.DayOfWeek()))
        blueprintItems.emplace_back(weapon);
    onItemsChanged.Raise();
}

std::vector<WeaponItem*> DailyBlueprintItemsManager::PickDailyBlueprints(std::vector<WeaponItem*> candidates, int dayOfYear,
                                                                        engine::DayOfWeek dayOfWeek) {
    std::vector<WeaponItem*> picked;
    const auto tierIs = [](ItemRarity tier) { return [tier](const WeaponItem* w) { return w->tier == tier; }; };
    // The shuffled order decides which weapon of a tier is taken; the steps below only decide the
    // tiers. On an even weekday that means a Standard, a Heroic, and then one from the tier just
    // above the last one taken.
    WeaponItem* last = Take(candidates, tierIs(ItemRarity::Standard));
    if (last) picked.push_back(last);
    const ItemRarity second = dayOfYear % 2 == 0 ? ItemRarity::Heroic : ItemRarity::Standard;
    if (WeaponItem* taken = Take(candidates, tierIs(second))) {
        picked.push_back(taken);
        // Moves on only when the second pick succeeded, so the third is measured from a weapon
        // that is really in the list.
        last = taken;
    }
    const bool sunday = dayOfWeek == engine::DayOfWeek::Sunday;
    const WeaponItem* below = last;
    if (WeaponItem* taken = Take(candidates, [sunday, below](const WeaponItem* w) {
            // Sunday asks for an Elite whatever was picked before. On other days, with no earlier
            // pick to compare with, nothing matches and the slot is left to the loop below.
            if (sunday) return w->tier == ItemRarity::Elite;
            return below && TierValue(w) == TierValue(below) + 1;
        }))
        picked.push_back(taken);
    // Makes up for steps that found no match, with weapons of any tier in shuffled order, until
    // the maximum is reached or the candidates run out.
    for (WeaponItem* weapon : candidates) {
        if (static_cast<int>(picked.size()) >= dailyBlueprintMax) break;
        picked.push_back(weapon);
    }
    // A stable sort keeps the order of picking within a tier, so the result is the same on each
    // run.
    std::stable_sort(picked.begin(), picked.end(), [](const WeaponItem* a, const WeaponItem* b) { return TierValue(a) < TierValue(b); });
    return picked;
}

// Purchase counts stay with their slot while the sort moves weapons.
void DailyBlueprintItemsManager::FillEmptyItems() {
    if (static_cast<int>(blueprintItems.size()) >= dailyBlueprintMax) return;
    std::vector<WeaponItem*> offered;
    for (const engine::Ref<WeaponItem>& weapon : blueprintItems) offered.push_back(weapon.Get());
    std::vector<WeaponItem*> candidates;
    for (WeaponItem* weapon : GetAvailableBlueprints())
        if (!Contains(offered, weapon)) candidates.push_back(weapon);
    ListExtensions::ShuffleWithSeed(candidates, Seed());
    bool added = false;
    for (WeaponItem* weapon : candidates) {
        if (static_cast<int>(blueprintItems.size()) >= dailyBlueprintMax) break;
        blueprintItems.emplace_back(weapon);
        added = true;
    }
    // Without an addition there is no event and the viewed flag stays, so repeated day checks do
    // not make the store look new.
    if (!added) return;
    userViewedStore = false;
    // Sorted before the event is raised, because listeners look their weapon up by index and need
    // the final order.
    SortByTier();
    onItemsChanged.Raise();
}

void DailyBlueprintItemsManager::SortByTier() {
    std::stable_sort(blueprintItems.begin(), blueprintItems.end(), [](const engine::Ref<WeaponItem>& a, const engine::Ref<WeaponItem>& b) {
        // An empty reference counts as tier 4, one beyond the table's last index, and so sorts
        // behind tiers 0 to 3.
        const int ta = a ? TierValue(a.Get()) : kTiers;
        const int tb = b ? TierValue(b.Get()) : kTiers;
        return ta < tb;
    });
}

std::vector<WeaponItem*> DailyBlueprintItemsManager::GetAvailableBlueprints() {
    std::vector<WeaponItem*> available;
    for (WeaponItem* weapon : LoadoutManager::weaponItems)
        if (weapon && !weapon->IsMaxLevel() && weapon->CanBeDailyBlueprint()) available.push_back(weapon);
    return available;
}

WeaponItem* DailyBlueprintItemsManager::SlotWeapon(int index) {
    // Covers every index outside the list, so the stock and price methods built on it can return 0
    // for an empty slot.
    if (index < 0 || index >= static_cast<int>(blueprintItems.size())) return nullptr;
    return blueprintItems[static_cast<size_t>(index)].Get();
}

WeaponItem* DailyBlueprintItemsManager::GetDailyBlueprintItem(int index) { return SlotWeapon(index); }

bool DailyBlueprintItemsManager::IsDailyBlueprint(const WeaponItem* weapon) {
    if (!weapon) return false;
    return std::any_of(blueprintItems.begin(), blueprintItems.end(),
                       [weapon](const engine::Ref<WeaponItem>& offered) { return SameItem(offered.Get(), weapon); });
}

bool DailyBlueprintItemsManager::HasDailyBluePrints() {
    for (int i = 0; i < dailyBlueprintMax; ++i)
        if (SlotWeapon(i) && GetDailyBlueprintsItemBlueprintsRemaining(i) > 0) return true;
    return false;
}

// ---- stock and prices

int DailyBlueprintItemsManager::PurchasesAt(int index) {
    // The count list can be shorter than the weapon list; a slot without an entry has no purchases
    // yet.
    if (index < 0 || index >= static_cast<int>(blueprintPurchases.size())) return 0;
    return blueprintPurchases[static_cast<size_t>(index)];
}

int DailyBlueprintItemsManager::GetDailyBlueprintsLeft(int index) {
    const WeaponItem* weapon = SlotWeapon(index);
    if (!weapon) return 0;
    // Leaves purchases out, unlike the method below. For a daily total of 20 with 5 bought and 30
    // parts still missing, this gives 20 and the other gives 15.
    return std::min(totalBlueprintsPerDay[TierIndex(weapon->tier)], weapon->GetUpgradePartsAvailable());
}

int DailyBlueprintItemsManager::GetDailyBlueprintsItemBlueprintsRemaining(int index) {
    const WeaponItem* weapon = SlotWeapon(index);
    if (!weapon) return 0;
    // The day's stock and the parts the weapon can still take both set a limit: 50 a day with 48
    // bought leaves 2 even if 10 parts are missing.
    return std::min(totalBlueprintsPerDay[TierIndex(weapon->tier)] - PurchasesAt(index), weapon->GetUpgradePartsAvailable());
}

int DailyBlueprintItemsManager::GetBaseBlueprintItemCost(ItemRarity tier) { return dailyBlueprintPriceTeirs[TierIndex(tier)]; }

int DailyBlueprintItemsManager::GetDailyBlueprintItemPrice(int index) {
    const WeaponItem* weapon = SlotWeapon(index);
    return weapon ? GetBaseBlueprintItemCost(weapon->tier) : 0;
}

int DailyBlueprintItemsManager::GetDailyBlueprintItemTotalPrice(int index) {
    return GetDailyBlueprintItemPrice(index) * GetDailyBlueprintsItemBlueprintsRemaining(index);
}

int DailyBlueprintItemsManager::GetBaseDailyWeaponItemPrice(ItemRarity tier) { return dailyWeaponPriceTeirs[TierIndex(tier)]; }

void DailyBlueprintItemsManager::Purchase(int index) {
    // Only the count is kept here; checking the stock, taking payment and adding the part are up
    // to the caller. The test also rules out a negative index before it is used below.
    if (!SlotWeapon(index)) return;
    // Grows the list for slots beyond the usual three: index 3 with three counts makes it four
    // long, the new one starting at 0.
    if (static_cast<int>(blueprintPurchases.size()) <= index) blueprintPurchases.resize(static_cast<size_t>(index) + 1, 0);
    blueprintPurchases[static_cast<size_t>(index)] += 1;
}

// Nothing is recorded, and 0 is handed back, for a slot with nothing left: a count below 0 would
// have the caller take parts away.
int DailyBlueprintItemsManager::PurchaseAll(int index) {
    // Must be read before the count is raised, as the purchase itself lowers what remains. The
    // caller gets the number to hand out.
    const int count = std::max(0, GetDailyBlueprintsItemBlueprintsRemaining(index));
    if (count == 0) return 0;
    if (static_cast<int>(blueprintPurchases.size()) <= index) blueprintPurchases.resize(static_cast<size_t>(index) + 1, 0);
    blueprintPurchases[static_cast<size_t>(index)] += count;
    return count;
}

int DailyBlueprintItemsManager::GetPurcahsableItemCount() {
    // Looks at no more than the first three slots, whatever dailyBlueprintMax says.
    const int slots = std::min(3, static_cast<int>(blueprintItems.size()));
    int count = 0;
    for (int i = 0; i < slots; ++i) count += GetDailyBlueprintsLeft(i) > 0;
    return count;
}

// ---- time

engine::TimeSpan DailyBlueprintItemsManager::TimeLeft() {
    // Counts down to midnight UTC, the same clock the day check uses: at 21:30 it gives two and a
    // half hours.
    return engine::TimeSpan::FromHours(24.0) - UnbiasedTime::UtcNow().TimeOfDay();
}

}  // namespace zorvik
