/*
 * Keeps a stored record of what each finished run still has to pay, so that a tally cut short can
 * be paid later. Owe creates the record, and a tally then pays it share by share through the grant
 * and place calls, each of which updates the record. Finish settles whatever is left and erases
 * the record once all of it is paid. PayUnheld does the same from the idle menu for records that
 * no Hold claims.
 */
#include "screens/OwedTallyRewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/OwedRecords.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCaseManager.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/HeroRatingManager.h"
#include "missions/ZorvikMeterManager.h"
#include "screens/TallyScreen.h"

namespace zorvik {

std::vector<OwedTallyReward> OwedTallyRewards::owed;
OwedRecords::Shared OwedTallyRewards::shared;
// Ids that Finish could not pay in full. PayUnheld skips them until a load, a new game or a reset
// clears the set, so a full wallet is not tried again on each call.
std::set<int> OwedTallyRewards::refused;
// Works as a stack with one entry per live Hold, newest last; an id may appear more than once.
std::vector<int> OwedTallyRewards::held;

namespace {
using Source = VirtualCurrencyManager::VirutalCurrencySourceType;

const engine::Statics::Registration reset{"OwedTallyRewards", [] { OwedTallyRewards::Reset(); }};

// A negative counter counts as zero, since Readable rejects records with negative amounts.
int RunStat(const StatID id) { return std::max(0, StatCounter::GetStatCounter(id)->IntValue()); }

// What a tally can pay: the wallet's largest amount, a level's medals (a survival run has none), the
// coins meter's largest payout.
bool Readable(const OwedTallyReward& r) {
    const auto paid = [](const int amount) { return amount >= 0 && amount <= VirtualCurrencyManager::largestExactAmount; };
    // Without a level the limit is zero, so a survival record that claims medals is rejected.
    const int medals = r.level.empty() ? 0 : OwedTallyRewards::mostMedals;
    return r.revision >= 0 && r.score >= 0 && paid(r.coins) && paid(r.gems) && r.medals >= 0 && r.medals <= medals &&
           r.medalRatings >= 0 && r.medalRatings <= r.medals && r.points >= 0 && r.meterCoins >= 0 &&
           r.meterCoins <= OwedTallyRewards::LargestMeterPayout();
}

std::string Dropped(const int id) { return "Owed tally rewards " + std::to_string(id) + " do not read; they are dropped"; }

// Asked before anything is marked, so a refusal leaves the record as it was and the amount still
// owed.
bool Takes(const StatID currency, const int64_t amount, const int id, const char* what) {
    if (VirtualCurrencyManager::CanSource(currency, amount)) return true;
    engine::Log::Warning("Owed tally rewards " + std::to_string(id) + ": the wallet cannot take " + std::to_string(amount) +
                         " " + what + "; they stay owed");
    return false;
}
}  // namespace

// A run of no mode has no tally to show what it pays, so it owes nothing.
int OwedTallyRewards::Owe() {
    const GameMode mode = GameModeController::SelectedMode();
    // Zero means nothing is owed; Hold ignores that id.
    if (mode != GameMode::Story && mode != GameMode::Survival) return 0;
    OwedTallyReward record;
    record.id = OwedRecords::NextId(owed, shared);
    record.device = OwedRecords::Maker();
    record.score = RunStat(StatID::ModeRunScore);
    record.coins = RunStat(StatID::ModeRunCoins);
    record.gems = RunStat(StatID::ModeRunGems);
    record.points = record.score;
    if (mode == GameMode::Story) {
        if (const LevelDefinition* level = LevelController::CurrentLevel()) {
            record.level = level->levelNameId();
            record.medals = level->NewMedalCount(record.score);
            // Each new medal is worth one gem on top of those collected: 12 gems and 2 new medals
            // make 14.
            record.gems += record.medals;
        }
    }
    owed.push_back(record);
    Store();
    return record.id;
}

// The pointer leads into the owed vector, so it must not be kept across anything that may add or
// erase records. An unknown id gives null, which the grant calls report as false.
OwedTallyReward* OwedTallyRewards::FindMutable(const int id) { return OwedRecords::Find(owed, id); }

const OwedTallyReward* OwedTallyRewards::Find(const int id) { return FindMutable(id); }

OwedTallyRewards::Hold::Hold(const int heldId) : id(heldId) {
    if (id != 0) held.push_back(id);
}

OwedTallyRewards::Hold::~Hold() {
    // Searches from the newest end and removes a single entry, so another Hold on the same id
    // stays in force: {4, 7, 4} becomes {4, 7}. next(it).base() turns the reverse iterator into a
    // forward one on the same element. Nothing is found for id 0 or after a Reset.
    const auto it = std::find(held.rbegin(), held.rend(), id);
    if (it != held.rend()) held.erase(std::next(it).base());
}

int OwedTallyRewards::Held() { return held.empty() ? 0 : held.back(); }

// Each share is marked and stored before it is granted: a write the grant's own events may cause
// then finds both.
bool OwedTallyRewards::GrantMedalRating(const int id) {
    OwedTallyReward* record = FindMutable(id);
    // Pays one rating per call and returns false when none is left, which lets Finish loop on it.
    if (!record || record->medalRatings >= record->medals) return false;
    ++record->medalRatings;
    Changed(*record);
    HeroRatingManager::AddPendingMedalRating();
    return true;
}

bool OwedTallyRewards::GrantCoins(const int id) { return GrantCurrency(id, true); }

bool OwedTallyRewards::GrantGems(const int id) { return GrantCurrency(id, false); }

bool OwedTallyRewards::GrantCurrency(const int id, const bool coins) {
    OwedTallyReward* record = FindMutable(id);
    if (!record) return false;
    bool& granted = coins ? record->coinsGranted : record->gemsGranted;
    if (granted) return false;
    // Amount and doubling are copied out first, because the record is not touched again once the
    // payment starts.
    const int amount = coins ? record->coins : record->gems;
    const bool doubled = record->doubled;
    const StatID currency = coins ? StatID::CurrencyCoins : StatID::CurrencyGems;
    // Both shares of a doubled amount, or neither.
    if (!Takes(currency, int64_t{amount} * (doubled ? 2 : 1), id, coins ? "coins" : "gems")) return false;
    granted = true;
    Changed(*record);
    VirtualCurrencyManager::SourceCurrency(currency, amount, Source::EarnedLevel);
    // The bonus is a second payment with its own source. For 30 doubled coins the wallet is asked
    // about 60, then receives 30 as earned and 30 as doubled.
    if (doubled) VirtualCurrencyManager::SourceCurrency(currency, amount, Source::RewardedVideoDoubled);
    return true;
}

void OwedTallyRewards::Double(const int id) {
    OwedTallyReward* record = FindMutable(id);
    // Doubling is refused once either currency has been granted, as that share was already paid at
    // its single amount.
    if (!record || record->doubled || record->coinsGranted || record->gemsGranted) return;
    record->doubled = true;
    // Computed in 64 bits and capped, so a very large score cannot overflow int.
    record->points = static_cast<int>(std::min<int64_t>(int64_t{2} * record->points, std::numeric_limits<int>::max()));
    Changed(*record);
}

bool OwedTallyRewards::PlaceOnMeter(const int id, const int points) {
    OwedTallyReward* record = FindMutable(id);
    if (!record) return false;
    // No more than the remaining points can move: asking for 700 with 500 left places 500, and a
    // negative request places none.
    const int moved = std::clamp(points, 0, record->points);
    record->points -= moved;
    Changed(*record);
    ZorvikMeterManager::AddZorvik(moved);
    return true;
}

// Points the coins meter cannot take are dropped with the rest.
bool OwedTallyRewards::PlaceOnCoinsMeter(const int id, const int meterValue, const int payout) {
    OwedTallyReward* record = FindMutable(id);
    if (!record) return false;
    record->points = 0;
    // Only recorded here; GrantMeterCoins pays it. The clamp keeps the value within what Readable
    // accepts on the next load.
    record->meterCoins = std::clamp(payout, 0, LargestMeterPayout());
    Changed(*record);
    StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->SetIntValue(meterValue);
    return true;
}

bool OwedTallyRewards::GrantMeterCoins(const int id) {
    OwedTallyReward* record = FindMutable(id);
    if (!record) return false;
    const int amount = record->meterCoins;
    if (!Takes(StatID::CurrencyCoins, amount, id, "meter coins")) return false;
    // Zeroing the amount serves as the paid mark, so a second call has nothing left to pay.
    record->meterCoins = 0;
    Changed(*record);
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins, amount, Source::ZorvikReward);
    return true;
}

// The tally's meter rules at once: the Zorvik meter takes points while a case slot is free, a case
// for every full bar, and the coins meter the rest, paying per 10000 and a bonus at full.
void OwedTallyRewards::PlacePoints(OwedTallyReward& record) {
    int remaining = record.points;
    record.points = 0;
    // Also entered with no points left when the bar is already full, so that a waiting full bar is
    // still levelled up.
    while ((remaining >= 1 || ZorvikMeterManager::Progress() >= ZorvikMeterManager::Target()) &&
           RewardCaseManager::HasEmptyCaseSlot()) {
        const int start = ZorvikMeterManager::Progress();
        const int target = ZorvikMeterManager::Target();
        // With 800 of 1000 on the bar and 500 points, 200 are added and 300 remain. The outer max
        // gives 0 if progress is already past the target.
        const int added = std::max(0, static_cast<int>(std::min<int64_t>(int64_t{start} + remaining, target)) - start);
        ZorvikMeterManager::AddZorvik(added);
        remaining -= added;
        // A bar that is still short has taken all the points, so nothing remains for the coins
        // meter.
        if (start + added < target) break;
        // Read before LevelUp. If there is no case, the bar is still levelled once, then the loop
        // ends and the remaining points go to the coins meter.
        const bool earned = RewardCaseManager::CaseEarned() != nullptr;
        ZorvikMeterManager::LevelUp();
        if (!earned) break;
    }
    if (remaining <= 0) return;
    const std::shared_ptr<StatCounter> meter = StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter);
    int start = meter->IntValue();
    // A meter left full starts again from empty.
    if (start >= TallyScreen::coinsMeterFull || start < 0) start = 0;
    const int end = static_cast<int>(std::min<int64_t>(int64_t{start} + remaining, TallyScreen::coinsMeterFull));
    const int lastStep = TallyScreen::coinsMeterFull / TallyScreen::coinsMeterStep - 1;
    // Counts step marks crossed, not points: with steps of 10000, going from 5000 to 25000 crosses
    // two. The full mark is left out through lastStep because the bonus pays for it; a meter of
    // ten steps would have nine paid marks.
    const int steps = std::max(0, std::min(end / TallyScreen::coinsMeterStep, lastStep) - start / TallyScreen::coinsMeterStep);
    const int payout = steps * TallyScreen::coinsPerStep + (end == TallyScreen::coinsMeterFull ? TallyScreen::coinsMeterBonus : 0);
    // Added to any meter coins still unpaid, and capped so that the stored record stays readable.
    record.meterCoins = static_cast<int>(std::min<int64_t>(int64_t{record.meterCoins} + payout, LargestMeterPayout()));
    meter->SetIntValue(end);
}

void OwedTallyRewards::Finish(const int id) {
    // The record is looked up again by id after the grants instead of keeping this pointer, since
    // their events may change the list.
    const OwedTallyReward* found = FindMutable(id);
    if (!found) return;
    if (!found->level.empty())
        if (const LevelDefinition* level = LevelController::GetLevelDefinition(found->level);
            level && found->score > level->GetHighScore())
            level->SetHighScore(found->score);
    // Ends by itself, as each successful call raises medalRatings towards medals.
    while (GrantMedalRating(id)) {
    }
    GrantCoins(id);
    GrantGems(id);
    if (OwedTallyReward* record = FindMutable(id)) {
        PlacePoints(*record);
        Changed(*record);
    }
    if (const OwedTallyReward* record = FindMutable(id); record && record->meterCoins > 0) GrantMeterCoins(id);
    if (const OwedTallyReward* record = FindMutable(id);
        record && (!record->coinsGranted || !record->gemsGranted || record->meterCoins > 0)) {
        // The record stays with only its unpaid shares open, so a later Finish does not repeat the
        // ones already granted.
        refused.insert(id);
        return;
    }
    std::erase_if(owed, [id](const OwedTallyReward& r) { return r.id == id; });
    Store();
}

int OwedTallyRewards::LargestMeterPayout() {
    // The payout for filling the meter from empty: every step mark below full, plus the bonus.
    const int steps = TallyScreen::coinsMeterFull / TallyScreen::coinsMeterStep - 1;
    return steps * TallyScreen::coinsPerStep + TallyScreen::coinsMeterBonus;
}

void OwedTallyRewards::PayUnfinished(const int id) {
    const OwedTallyReward* record = FindMutable(id);
    if (!record) return;
    // Logged before Finish changes the record; shares already granted count as zero.
    const int times = record->doubled ? 2 : 1;
    engine::Log::Info("An unfinished tally pays what it still owed: " +
                      std::to_string(record->coinsGranted ? 0 : times * record->coins) + " coins, " +
                      std::to_string(record->gemsGranted ? 0 : times * record->gems) + " gems, " +
                      std::to_string(record->points) + " points, " + std::to_string(record->meterCoins) +
                      " meter coins");
    Finish(id);
}

void OwedTallyRewards::PayUnheld() {
    if (owed.empty() || !OwedRewardCases::MenuIdle() || OwedRecords::OffersHeld()) return;
    // Ids are gathered first because Finish erases from owed, which would break a loop running
    // over it. The game is saved once, after all of them.
    std::vector<int> unheld;
    for (const OwedTallyReward& record : owed)
        if (std::find(held.begin(), held.end(), record.id) == held.end() && !refused.contains(record.id))
            unheld.push_back(record.id);
    for (const int id : unheld) PayUnfinished(id);
    if (!unheld.empty()) LoadSaveManager::Save();
}

void OwedTallyRewards::OnSave() { Store(); }

void OwedTallyRewards::Store() { OwedRecords::Store(OWED_TALLY_REWARDS, owed, shared); }

void OwedTallyRewards::Changed(OwedTallyReward& record) { OwedRecords::Changed(OWED_TALLY_REWARDS, record, owed, shared); }

// A running tally keeps showing; its payments go through the records loaded here.
void OwedTallyRewards::OnPostLoad() {
    OwedRecords::Load(OWED_TALLY_REWARDS, owed, shared, Readable, Dropped);
    // Refused records get another try after a load. The held list is kept, so a tally still on
    // screen keeps its claim.
    refused.clear();
}

void OwedTallyRewards::OnCustomMerge(const PrivateSaveData& cloud, PrivateSaveData& patch) {
    OwedRecords::OnCustomMerge(OWED_TALLY_REWARDS, cloud, patch);
}

// Leaves held alone, since live Holds remove their own entries; Reset clears that list too.
void OwedTallyRewards::OnNewGame() {
    owed.clear();
    shared = {};
    refused.clear();
}

void OwedTallyRewards::Reset() {
    owed.clear();
    shared = {};
    refused.clear();
    held.clear();
}

}  // namespace zorvik
