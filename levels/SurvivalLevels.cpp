/*
 * Chooses a date's survival levels and carries a leaderboard prize from its award to its payment.
 * The weekday picks the run and the day of the year seeds the draw, while the prize table follows
 * from the round number instead. AwardLeaderboardPrize records what is owed in the pending statics
 * and the save, LoadPendingPrize restores it, and ShowPrize presents it with a callback that
 * clears both. The runs and prize tables are empty until Reset fills them.
 */
#include "levels/SurvivalLevels.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>
#include <string_view>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatID.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/SceneHelper.h"
#include "core/time/UnbiasedTime.h"
#include "core/util/ListExtensions.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/services/BackendService.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSpan.h"
#include "items/RewardCaseManager.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "online/LeaderboardConsolationPopup.h"
#include "online/LeaderboardPrizeOffer.h"
#include "online/PlayFabManager.h"

namespace zorvik {

engine::Event<> SurvivalLevels::onLeaderboardTargetScoresUpdated;
engine::Ref<SurvivalLevels> SurvivalLevels::instance;
int SurvivalLevels::debugDayShift = 0;
std::vector<SurvivalLevelsDefinition> SurvivalLevels::survivalRuns;
engine::DateTime SurvivalLevels::firstRound;
std::vector<LeaderboardPrize> SurvivalLevels::survivalLeaderboardPrizes;
std::vector<LeaderboardPrize> SurvivalLevels::superSaturdaySurvivalLeaderboardPrizes;
// At most one of pendingPrize and pendingConsolation is set, because awarding and loading derive
// both from a single test.
bool SurvivalLevels::pendingPrize = false;
bool SurvivalLevels::pendingConsolation = false;
int SurvivalLevels::pendingPosition = 0;
int SurvivalLevels::pendingRound = 0;
// Has a meaning only while pendingPrize is set; a consolation leaves the earlier value in place.
CaseRarity SurvivalLevels::pendingRarity = CaseRarity::Common;
// Far enough below zero that the first unforced refresh passes the 60 second limit even at real
// time 0.
double SurvivalLevels::lastUpdate = -1000.0;

namespace {

const engine::ClassRegistration<SurvivalLevels> registration{"SurvivalLevels"};
// Reset does more than clear: it also builds the runs and prize tables.
const engine::Statics::Registration reset{"SurvivalLevels", [] { SurvivalLevels::Reset(); }};

constexpr const char* kPendingPrizeKeyPrefix = "PENDING_SURVIVAL_PRIZE_";
// Takes the place of a rarity in the saved text, so it has to stay outside the rarity values,
// which load as 0 and up.
constexpr int kConsolation = -1;

// Both ends are included. The scenes between them must have consecutive indices, as each index is
// cast straight back to a scene.
std::vector<Scene> Range(Scene first, Scene last) {
    std::vector<Scene> scenes;
    for (int i = SceneHelper::Index(first); i <= SceneHelper::Index(last); ++i) scenes.push_back(static_cast<Scene>(i));
    return scenes;
}

// Every level 01 to 09 of the five worlds, in scene order.
std::vector<Scene> AllWorlds() {
    std::vector<Scene> scenes;
    for (const auto& [first, last] : {std::pair{Scene::Ocean01, Scene::Ocean09}, std::pair{Scene::Jungle01, Scene::Jungle09},
                                      std::pair{Scene::AlpineRail01, Scene::AlpineRail09},
                                      std::pair{Scene::Rocketbase01, Scene::Rocketbase09}, std::pair{Scene::Moon01, Scene::Moon09}}) {
        const std::vector<Scene> world = Range(first, last);
        scenes.insert(scenes.end(), world.begin(), world.end());
    }
    return scenes;
}

// The order is a contract: RunIndex returns positions in this list, and the component's preview
// images are matched by the same positions. Each level count includes the final level, so 3 means
// two ordinary levels and one final.
std::vector<SurvivalLevelsDefinition> Runs() {
    using S = Scene;
    return {
        {{}, "ID_SURVIVAL_OCEAN", 3, {S::Ocean01, S::Ocean02, S::Ocean04, S::Ocean05, S::Ocean06, S::Ocean08, S::Ocean09},
         {S::Ocean03, S::Ocean07, S::OceanBoss01}},
        {{}, "ID_SURVIVAL_JUNGLE", 3,
         {S::Jungle01, S::Jungle02, S::Jungle03, S::Jungle05, S::Jungle06, S::Jungle07, S::Jungle08},
         {S::Jungle04, S::Jungle09, S::JungleBoss01}},
        {{}, "ID_SURVIVAL_ALPINE_RAIL", 3,
         {S::AlpineRail01, S::AlpineRail03, S::AlpineRail04, S::AlpineRail05, S::AlpineRail06, S::AlpineRail07,
          S::AlpineRail08},
         {S::AlpineRail02, S::AlpineRail09, S::AlpineRailBoss01}},
        {{}, "ID_SURVIVAL_ROCKET_BASE", 3,
         {S::Rocketbase01, S::Rocketbase02, S::Rocketbase03, S::Rocketbase04, S::Rocketbase05, S::Rocketbase07,
          S::Rocketbase09},
         {S::Rocketbase06, S::Rocketbase08, S::RocketbaseBoss01}},
        {{}, "ID_SURVIVAL_MOON", 3, {S::Moon01, S::Moon02, S::Moon03, S::Moon05, S::Moon06, S::Moon09},
         {S::Moon04, S::Moon07, S::Moon08}},
        {{}, "ID_SURVIVAL_ALL", 5, AllWorlds(), {S::OceanBoss01, S::JungleBoss01, S::AlpineRailBoss01, S::RocketbaseBoss01}},
    };
}

// Monday to Friday play runs 0 to 4, the weekend run 5.
size_t RunIndex(const engine::DayOfWeek day) {
    switch (day) {
        case engine::DayOfWeek::Monday: return 0;
        case engine::DayOfWeek::Tuesday: return 1;
        case engine::DayOfWeek::Wednesday: return 2;
        case engine::DayOfWeek::Thursday: return 3;
        case engine::DayOfWeek::Friday: return 4;
        default: return 5;
    }
}

bool IsWeekend(const engine::DayOfWeek day) { return day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday; }

// The scenes of the pool that the level registry holds, once it has been built.
std::vector<Scene> InRegistry(const std::vector<Scene>& pool) {
    // An empty registry would reject every scene and leave the run without levels, so the pool
    // passes through unfiltered.
    if (LevelController::LevelDefinitions().empty()) return pool;
    std::vector<Scene> kept;
    for (const Scene scene : pool) {
        if (LevelController::GetLevelDefinition(SceneHelper::Name(scene))) kept.push_back(scene);
        else engine::Log::Warning("Survival: no level record for " + SceneHelper::Name(scene) + "; left out of the run");
    }
    return kept;
}

std::string PendingPrizeKey() { return kPendingPrizeKeyPrefix + PlayFabManager::GetDeviceID(); }

// Accepts the text only if the number uses all of it: "12" reads, while "12x" and an empty text
// fail.
bool ReadInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void SurvivalLevels::Reset() {
    onLeaderboardTargetScoresUpdated.Clear();
    instance.Reset();
    debugDayShift = 0;
    survivalRuns = Runs();
    // This day, 6 July 2018, is round 0. It was a Friday, which is why saturdayRound is 1 and
    // sundayRound is 2.
    engine::DateTime::TryCreate(2018, 7, 6, firstRound);
    // Tiers must stay in ascending order of position, because the lookup takes the first one that
    // reaches far enough.
    survivalLeaderboardPrizes = {{CaseRarity::Epic, 2}, {CaseRarity::Heroic, 29}, {CaseRarity::Common, 299}};
    superSaturdaySurvivalLeaderboardPrizes = {{CaseRarity::Elite, 4}, {CaseRarity::Epic, 49}, {CaseRarity::Heroic, 499}};
    pendingPrize = false;
    pendingConsolation = false;
    pendingPosition = 0;
    pendingRound = 0;
    pendingRarity = CaseRarity::Common;
    lastUpdate = -1000.0;
}

void SurvivalLevels::Awake() { instance = this; }

// Date lookups for the run, the draw and the completion prize go through here, so a debug shift
// moves them together. Other builds ignore the shift.
engine::DateTime SurvivalLevels::Shifted(const engine::DateTime& date) {
    return DebugTarloZorvik::IsDebugBuild() ? date.AddDays(debugDayShift) : date;
}

// Returns a pointer into the shared list, which Reset rebuilds; don't hold it across a reset. Null
// before the list is first filled.
SurvivalLevelsDefinition* SurvivalLevels::GetSurvivalDefinition(const engine::DateTime& date) {
    if (survivalRuns.empty()) return nullptr;
    const size_t index = RunIndex(Shifted(date).DayOfWeek());
    SurvivalLevelsDefinition& run = survivalRuns[index];
    const SurvivalLevels* levels = instance.Get();
    // Copied in on each lookup, so the run shows the images of the component that is the instance
    // now.
    if (levels && index < levels->previewImages.size()) run.previewImage = levels->previewImages[index];
    return &run;
}

std::vector<Scene> SurvivalLevels::GetSurvivalLevels(const engine::DateTime& date) {
    const SurvivalLevelsDefinition* run = GetSurvivalDefinition(date);
    if (!run) return {};
    // The seed depends only on the date, so repeated calls on one day give the same levels as long
    // as the registry holds the same scenes.
    const int seed = Shifted(date).DayOfYear();
    // Filtering comes before the shuffle, so a scene without a record gives up its place to
    // another from the pool instead of shortening the run.
    std::vector<Scene> pool = InRegistry(run->levels);
    ListExtensions::ShuffleWithSeed(pool, seed);
    std::vector<Scene> chosen;
    // Stops one short of the level count to leave room for the final level: a count of 5 takes
    // four here. A pool that is too small gives fewer.
    for (size_t i = 0; i + 1 < static_cast<size_t>(run->levelCount) && i < pool.size(); ++i) chosen.push_back(pool[i]);
    std::vector<Scene> finals = InRegistry(run->finalLevels);
    ListExtensions::ShuffleWithSeed(finals, seed);
    // With no final level left after filtering, the run ends on an ordinary level and is one
    // shorter.
    if (!finals.empty()) chosen.push_back(finals.front());
    for (const Scene scene : chosen) engine::Log::Info("Survival level: " + SceneHelper::Name(scene));
    return chosen;
}

// Counts whole days since the first round, unless the leaderboard's version is ahead of that
// count.
int SurvivalLevels::GetRound() {
    const int days = static_cast<int>((UnbiasedTime::UtcNow().Date() - firstRound).TotalDays());
    const uint32_t version = GameModeController::LeaderboardVersion();
    // Version 0 is treated as no version, which leaves the day count to decide.
    if (version == 0) return days;
    // The version is unsigned, so it is capped before the conversion to keep the result from
    // turning negative.
    return version > static_cast<uint32_t>(days) ? static_cast<int>(std::min<uint32_t>(version, INT32_MAX)) : days;
}

// Every third day of the year is one tier better. Day 6 gives Heroic on a weekday and Epic at the
// weekend; day 7 gives Common or Heroic.
CaseRarity SurvivalLevels::GetSurvivalCompletionPrizeRarity(const engine::DateTime& date) {
    const engine::DateTime day = Shifted(date);
    const bool third = day.DayOfYear() % 3 == 0;
    if (IsWeekend(day.DayOfWeek())) return third ? CaseRarity::Epic : CaseRarity::Heroic;
    return third ? CaseRarity::Heroic : CaseRarity::Common;
}

RewardCase* SurvivalLevels::GetSurvivalCompletionPrize(const engine::DateTime& date) {
    return RewardCaseManager::GetCaseByRarity(GetSurvivalCompletionPrizeRarity(date));
}

void SurvivalLevels::AwardCompletionPrize(const engine::DateTime& date) {
    SurvivalLevels* levels = instance.Get();
    // Without the component or its offer nothing is shown, and the won flag stays set because only
    // the callback below clears it.
    if (!levels || !levels->survivalCompletionPrize) return;
    levels->survivalCompletionPrize->Initialise(0, 0, GetSurvivalCompletionPrize(date));
    // The prize stays won, and saved, until its popup closes: collecting it makes its case owed in
    // the same step, so a game ended meanwhile offers it again.
    levels->survivalCompletionPrize->ShowOffer([] { GameModeController::SetCompletionPrizeWon(false); },
                                               "SurvivalCompletion");
}

bool SurvivalLevels::IsCompletionPrizeShowing() {
    const SurvivalLevels* levels = instance.Get();
    const LeaderboardPrizeOffer* offer = levels ? levels->survivalCompletionPrize.Get() : nullptr;
    return offer && offer->IsShowing();
}

void SurvivalLevels::DebugNextDay() {
    if (DebugTarloZorvik::IsDebugBuild()) ++debugDayShift;
}

void SurvivalLevels::DebugToday() {
    if (DebugTarloZorvik::IsDebugBuild()) debugDayShift = 0;
}

bool SurvivalLevels::IsSuperRound(const int round) {
    // The remainder of a negative round is negative, so 7 is added before taking it again: -6
    // becomes 1, a Saturday, just as round 8 does.
    const int day = ((round % 7) + 7) % 7;
    return day == saturdayRound || day == sundayRound;
}

// The debug shift is added to the round here, so that the table moves along with the shifted
// dates. Callers pass the unshifted round.
const std::vector<LeaderboardPrize>& SurvivalLevels::Table(int round) {
    if (DebugTarloZorvik::IsDebugBuild()) round += debugDayShift;
    return IsSuperRound(round) ? superSaturdaySurvivalLeaderboardPrizes : survivalLeaderboardPrizes;
}

// In the weekday table, position 10 is past the tier ending at 2 and falls into the one ending at
// 29, Heroic. Position 300 is past them all and gives null, which AwardLeaderboardPrize turns into
// a consolation. The pointer refers to the shared table.
const LeaderboardPrize* SurvivalLevels::GetSurvivalLeaderboardPrize(const int position, const int round) {
    for (const LeaderboardPrize& prize : Table(round))
        if (prize.requiredPosition >= position) return &prize;
    return nullptr;
}

LeaderboardPrize SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(const int index, const int round) {
    const std::vector<LeaderboardPrize>& table = Table(round);
    if (table.empty()) return {};
    // An index out of range is moved to the nearest tier: -1 gives the first and 7 the last.
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

// The rarity is fixed now and saved, so showing the prize later doesn't consult the table again.
void SurvivalLevels::AwardLeaderboardPrize(const int position, const int round) {
    pendingPosition = position;
    pendingRound = round;
    const LeaderboardPrize* prize = GetSurvivalLeaderboardPrize(position, round);
    pendingPrize = prize != nullptr;
    pendingConsolation = prize == nullptr;
    if (prize) pendingRarity = prize->rewardCaseRarity;
    // Stored with the settled round at once: a disk write that skips the pre-save step must not
    // hold the round settled without its prize.
    SavePendingPrize();
    LoadSaveManager::MarkDirty();
}

// A prize without its offer goes on waiting, whereas a consolation without a popup is paid on the
// spot. The pending flags are cleared by the callbacks, not by this method.
void SurvivalLevels::ShowPrize() {
    SurvivalLevels* levels = instance.Get();
    if (!levels) {
        engine::Log::Warning("Survival: no survival levels to show the prize; it waits");
        return;
    }
    if (pendingPrize) {
        if (LeaderboardPrizeOffer* offer = levels->survivalLeaderboardPrize.Get()) {
            offer->Initialise(pendingPosition, pendingRound, RewardCaseManager::GetCaseByRarity(pendingRarity));
            // The prize stays pending, and saved, until its popup closes: collecting it makes its case
            // owed in the same step, so a game ended meanwhile shows it again.
            offer->ShowOffer(
                [] {
                    pendingPrize = false;
                    SavePendingPrize();
                },
                "SurvivalLeaderboard");
        } else {
            engine::Log::Warning("Survival: no leaderboard prize offer to show the prize; it waits");
            return;
        }
    }
    // A shown prize also leaves here, since the two kinds are never pending together.
    if (!pendingConsolation) return;
    // The coins stay pending, and saved, until the popup pays them and closes in one step.
    const auto paid = [] {
        // Used on both routes, by the popup when it closes and directly after the payment below.
        // Clearing the flag first makes the save step erase the entry.
        pendingConsolation = false;
        SavePendingPrize();
    };
    if (LeaderboardConsolationPopup::ShowPopup(pendingPosition, pendingRound, paid)) return;
    engine::Log::Warning("Survival: no popup to show the consolation in; its coins are paid at once");
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins, LeaderboardConsolationPopup::DefaultConsolationPrize,
                                           VirtualCurrencyManager::VirutalCurrencySourceType::SurvivalPrize);
    paid();
}

// Refreshes the scores at most once a minute unless forced. Listeners are notified either way, so
// a caller can wait for the event without knowing which route was taken.
void SurvivalLevels::UpdateLeaderboardTargetScores(const bool forceUpdate) {
    const double now = engine::Time::RealTime();
    if (!forceUpdate && now - lastUpdate < TargetScoreRefreshSeconds) {
        onLeaderboardTargetScoresUpdated.Raise();
        return;
    }
    // Stamped before the answers arrive, so further unforced calls within the minute don't send
    // the requests again, even if these fail.
    lastUpdate = now;
    ResetTargetScores();
    const auto answer = [](bool success, const std::vector<engine::LeaderboardEntry>* entries, int) {
        OnUpdateLeaderboardTargetScores(success, entries);
    };
    // The first hundred entries cover the tiers ending at 2, 4, 29 and 49. The tiers ending at 299
    // and 499 get a request each, so a changed tier position may need a changed request.
    PlayFabManager::GetLeaderboard(SurvivalLeaderboardId, 0, 100, answer);
    PlayFabManager::GetLeaderboard(SurvivalLeaderboardId, 299, 1, answer);
    PlayFabManager::GetLeaderboard(SurvivalLeaderboardId, 499, 1, answer);
}

void SurvivalLevels::ResetTargetScores() {
    for (LeaderboardPrize& prize : survivalLeaderboardPrizes) {
        prize.requiredScore = 0;
        prize.requiredScoreValid = false;
    }
    onLeaderboardTargetScoresUpdated.Raise();
}

// Runs once for each of the three requests, and each answer fills in only the tiers whose last
// position it contains. A failed answer changes no score but still raises the event.
void SurvivalLevels::OnUpdateLeaderboardTargetScores(const bool success, const std::vector<engine::LeaderboardEntry>* entries) {
    if (success && entries) {
        for (const engine::LeaderboardEntry& entry : *entries)
            for (std::vector<LeaderboardPrize>* table : {&survivalLeaderboardPrizes, &superSaturdaySurvivalLeaderboardPrizes})
                for (LeaderboardPrize& prize : *table)
                    if (prize.requiredPosition == entry.position) {
                        prize.requiredScore = entry.statValue;
                        prize.requiredScoreValid = true;
                    }
    }
    onLeaderboardTargetScoresUpdated.Raise();
}

// Writes position, round and kind separated by bars; a consolation at position 350 in round 42
// becomes "350|42|-1". With nothing pending the entry is erased, so a paid prize can't come back
// on the next load.
void SurvivalLevels::SavePendingPrize() {
    const std::string key = PendingPrizeKey();
    if (!HasPendingPrize()) {
        GlobalDataManager::DataMap().erase(key);
        return;
    }
    const int kind = pendingPrize ? static_cast<int>(pendingRarity) : kConsolation;
    GlobalDataManager::SetString(key, std::to_string(pendingPosition) + "|" + std::to_string(pendingRound) + "|" +
                                          std::to_string(kind));
}

void SurvivalLevels::LoadPendingPrize() {
    // Cleared first, so that a missing or unreadable entry leaves nothing pending.
    pendingPrize = false;
    pendingConsolation = false;
    const std::string key = PendingPrizeKey();
    if (!GlobalDataManager::ContainsKey(key)) return;
    const std::string text = GlobalDataManager::GetString(key);
    const size_t first = text.find('|');
    // Searching on from a missing first bar would wrap the position round to 0, so the failure is
    // passed along instead.
    const size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    int position = 0;
    int round = 0;
    int kind = 0;
    const std::string_view view = text;
    // The bar test has to come first, as the substrings after it rely on both positions. Values
    // are read into locals, so an entry that fails halfway leaves no mixed state behind.
    if (second == std::string::npos || !ReadInt(view.substr(0, first), position) ||
        !ReadInt(view.substr(first + 1, second - first - 1), round) || !ReadInt(view.substr(second + 1), kind) ||
        position < 0 || round < 0 || kind < kConsolation || kind >= static_cast<int>(CaseRarity::Max)) {
        engine::Log::Warning("Survival: the saved prize \"" + text + "\" does not read; it is dropped");
        GlobalDataManager::DataMap().erase(key);
        return;
    }
    pendingPosition = position;
    pendingRound = round;
    pendingPrize = kind != kConsolation;
    pendingConsolation = kind == kConsolation;
    if (pendingPrize) pendingRarity = static_cast<CaseRarity>(kind);
}

}  // namespace zorvik
