// The survival side of the game-mode controller: the daily run with its level transitions, the
// saved survival keys, and the survival leaderboard (the round's version, submissions with an
// offline score kept until the back end confirms it, and the settlement of a finished round).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerMergeHelper.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/MergeMethod.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/LoadingController.h"
#include "core/startup/SceneHelper.h"
#include "core/time/UnbiasedTime.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/services/BackendService.h"
#include "engine/tasks/Task.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/SurvivalLevels.h"
#include "missions/Objective.h"
#include "online/PlayFabManager.h"
#include "screens/SurvivalMenu.h"
#include "screens/SurvivalProgressPanel.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// These statics outlive the component, so a run carries on when a scene load swaps the instance.
// The Set flags mark values that hold something to write or use: a date is stored only once its
// flag is true.
std::vector<Scene> GameModeController::survivalLevels;
int GameModeController::survivalLevelIndex = 0;
engine::DateTime GameModeController::lastSurvivalAttempt;
bool GameModeController::lastAttemptSet = false;
engine::DateTime GameModeController::lastSurvivalCompletionPrize;
bool GameModeController::lastPrizeSet = false;
bool GameModeController::CompletionPrizeWon = false;
engine::DateTime GameModeController::completionPrizeWonDate;
uint32_t GameModeController::leaderboardVersion = 0;
bool GameModeController::leaderboardVersionSet = false;
uint32_t GameModeController::CurrentBestLeaderboardVersion = 0;
int GameModeController::CurrentBestSurvivalScore = 0;
int GameModeController::offlineSurvivalScore = 0;
int GameModeController::offlineSurvivalScoreVersion = 0;
bool GameModeController::offlineSurvivalScoreSet = false;
bool GameModeController::pendingPositionSet = false;
// NoPendingPosition together with round -1 means that no position is waiting.
// OnGetLeaderboardEntry tests the round, so -1 is what stops it from using this large number as a
// rank.
int GameModeController::pendingSurvivalPrizePosition = GameModeController::NoPendingPosition;
int GameModeController::pendingSurvivalPrizeVersion = -1;
engine::Event<> GameModeController::onLeaderboardScoreUpdated;

namespace {

using TransitionType = UIMenuManager::TransitionType;
using Stack = UIMenuManager::StackOptions;
using Options = UIMenuManager::TransitionOptions;

constexpr const char* kLeaderboard = SurvivalLevels::SurvivalLeaderboardId;
// Marks a saved number that does not read as one.
constexpr int kUnreadable = INT_MIN;

// Rounds arrive unsigned but are saved and compared as int. A round above 2147483647 would turn
// negative in the cast and then look like an unreadable save, so callers drop it first.
bool FitsInt(const uint32_t version) { return version <= static_cast<uint32_t>(INT_MAX); }

// Scores go to the board only from an up-to-date application on the real day.
bool MaySubmit() { return SurvivalLevels::ValidLeaderboardSurvivalRun() && SurvivalMenu::HasUpToDateAppVersion(); }

// The result comes back through a static method and the lambda captures nothing, so a late answer
// does not depend on the component that was alive when the score was sent.
void Submit(const int score, const uint32_t version) {
    PlayFabManager::SubmitLeaderboardScore(kLeaderboard, score, version,
                                           [](bool ok, const std::string& id, int32_t s, uint32_t v) {
                                               GameModeController::OnScoreSubmitResult(ok, id, s, v);
                                           });
}

// A key that is missing or does not read as a number gives INT_MIN, which the range checks in
// OnSurvivalLoad reject along with other negative values.
int ReadInt(const char* key) { return GlobalDataManager::Get<int>(key, kUnreadable); }

// Both names are built anew at each use. Saving, loading and erasing meet on the same entry only
// while GetDeviceID gives the same answer.
std::string CompletionPrizeWonKey() { return "SURVIVAL_COMPLETION_PRIZE_WON_" + PlayFabManager::GetDeviceID(); }
std::string CompletionPrizeDayKey() { return "SURVIVAL_COMPLETION_PRIZE_DAY_" + PlayFabManager::GetDeviceID(); }

}  // namespace

// Returns each survival static to its starting value and drops the score listeners. The saved keys
// are left alone, so a later OnSurvivalLoad can fill the values again. A new survival static needs
// a line here too, or its old value carries over.
void GameModeController::ResetSurvival() {
    survivalLevels.clear();
    survivalLevelIndex = 0;
    lastSurvivalAttempt = engine::DateTime();
    lastAttemptSet = false;
    lastSurvivalCompletionPrize = engine::DateTime();
    lastPrizeSet = false;
    CompletionPrizeWon = false;
    completionPrizeWonDate = engine::DateTime();
    leaderboardVersion = 0;
    leaderboardVersionSet = false;
    CurrentBestLeaderboardVersion = 0;
    CurrentBestSurvivalScore = 0;
    offlineSurvivalScore = 0;
    offlineSurvivalScoreVersion = 0;
    offlineSurvivalScoreSet = false;
    pendingPositionSet = false;
    pendingSurvivalPrizePosition = NoPendingPosition;
    pendingSurvivalPrizeVersion = -1;
    onLeaderboardScoreUpdated.Clear();
}

// Hooks the survival state to saving, loading, merging and login, with the current instance as the
// listeners' owner, so `instance` has to be assigned before this runs.
void GameModeController::AwakeSurvival() {
    GameModeController* controller = instance.Get();
    // Merging by maximum keeps a round settled on either device settled: counters 5 and 8 merge to
    // 8, so rounds up to 7 are not paid again.
    SaveStatsManager::RegisterSaveStat(LAST_AWARDED_SURVIVAL_VERSION, MergeMethod::Max);
    LoadSaveManager::onPreSave.Add(controller, [] { OnSurvivalSave(); });
    LoadSaveManager::onPostLoad.Add(controller, [] { OnSurvivalLoad(); });
    LoadSaveManager::onCustomMerge.Add(controller, [](PrivateSaveData& primary, PrivateSaveData& merge) {
        OnSurvivalMerge(primary, merge);
    });
    // The load may have finished before the listener above was added, and its event would then be
    // missed, so the values are read at once. The login check below covers the same case for the
    // account event.
    if (LoadSaveManager::HasLoaded()) OnSurvivalLoad();
    PlayFabManager::onAccountInfoChanged.Add(controller, [] { UpdatePendingPrizes(); });
    if (PlayFabManager::IsLoggedIn()) UpdatePendingPrizes();
}

int GameModeController::LastAwardedSurvivalVersion() {
    return StatCounter::GetStatCounter(LAST_AWARDED_SURVIVAL_VERSION)->IntValue();
}

// The run.

void GameModeController::StartSurvivalRun(const std::string& adPlacement) {
    // The levels go into a local first, so a day without levels returns before the run in
    // progress, the selected mode or the level index has been touched.
    std::vector<Scene> levels = SurvivalLevels::GetSurvivalLevels(UnbiasedTime::UtcNow());
    if (levels.empty()) {
        engine::Log::Warning("No survival levels for today; no run starts.");
        return;
    }
    survivalLevels = std::move(levels);
    ResetRunState();
    // Until today's version answers, nothing of this run may be submitted.
    leaderboardVersionSet = false;
    // The answer may arrive at any time, also after the level has started. The flag is cleared
    // before asking, because clearing it afterwards could wipe out an answer that came at once.
    // Until StartLeaderboardRun sets it, SetSurvivalHighScore raises only the best score in
    // memory.
    PlayFabManager::GetLeaderboardVersion(kLeaderboard, [](bool ok, uint32_t v) { StartLeaderboardRun(ok, v); });
    Objective::TriggerObjectiveEvent("SurvivalRunStart", 1.0f);
    // The mode and the selected level are both in place before TransitionToCurrentLevel, which
    // takes only the ad placement and so has to find the level in the shared state.
    SelectedMode(GameMode::Survival);
    survivalLevelIndex = 0;
    LevelController::SetSelectedLevelByScene(survivalLevels.front());
    TransitionToCurrentLevel(adPlacement);
}

// The transition is a task and needs a live component to run it. Without one, the index and the
// selected level stay as they are and only a warning is logged.
void GameModeController::TransitionToNextSurvivalLevel() {
    GameModeController* controller = instance.Get();
    if (!controller) {
        engine::Log::Warning("No GameModeController to run the survival transition.");
        return;
    }
    controller->StartTask(controller->SurvivalLevelTransition());
}

// Replaces the level list and index of any run in progress. The transition treats level 0 as just
// finished, so the level that loads is the second of today's list.
void GameModeController::TestSurvivalTransition() {
    if (!DebugTarloZorvik::IsDebugBuild()) return;
    survivalLevelIndex = 0;
    survivalLevels = SurvivalLevels::GetSurvivalLevels(UnbiasedTime::UtcNow());
    TransitionToNextSurvivalLevel();
}

// Every wait counts real time: game time stands still while the next level loads.
engine::Task GameModeController::SurvivalLevelTransition() {
    UIMenuManager* manager = UIMenuManager::GetInstance();
    SurvivalProgressPanel* panel = nullptr;
    if (manager) {
        // The menu transition returns its length in seconds, which is waited out before the panel
        // starts its own animations.
        const float on = manager->TransitionToMenu(Constants::Menus::SurvivalLoadingMenu, TransitionType::Forward,
                                                   Stack::Push, Options::TransitionBoth);
        // The panel is looked up among inactive children too. If the menu or the panel is not
        // found, `panel` stays null and the animations are skipped, but the index still advances
        // and the level still loads.
        if (UIMenu* menu = manager->GetMenu(Constants::Menus::SurvivalLoadingMenu))
            panel = menu->GetGameObject()->GetComponentInChildren<SurvivalProgressPanel>(true);
        co_await engine::WaitRealSeconds{on};
    }
    const int count = GetSurvivalLevelCount();
    if (panel) {
        // Each panel call starts one animation and returns its length, so waiting on each in turn
        // plays them one after another. They use the old index and therefore have to come before
        // the increment.
        co_await engine::WaitRealSeconds{panel->DisplayLevels(count, survivalLevelIndex)};
        co_await engine::WaitRealSeconds{panel->FillConnector(survivalLevelIndex)};
        co_await engine::WaitRealSeconds{panel->LevelComplete(survivalLevelIndex)};
    }
    ++survivalLevelIndex;
    if (panel) co_await engine::WaitRealSeconds{panel->LevelSelect(survivalLevelIndex)};
    if (survivalLevelIndex < count) {
        // The scene is copied out of the list, so the selection and the load after it use the same
        // value even if the list changes during the wait.
        const Scene next = survivalLevels[static_cast<size_t>(survivalLevelIndex)];
        LevelController::SetSelectedLevelByScene(next);
        co_await LoadingController::LoadLevelAsyncSimple(SceneHelper::Name(next));
    } else {
        engine::Log::Warning("The survival run has no level after " + std::to_string(survivalLevelIndex - 1));
    }
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame{};
    if (panel) panel->HideLevels();
    // The manager is fetched again rather than reused, since the pointer from the start was taken
    // before the level load. Stack::Clear drops the loading menu pushed earlier, so going back
    // does not lead to it.
    if ((manager = UIMenuManager::GetInstance()))
        manager->TransitionToMenu(Constants::Menus::HUDSimpleMenu, TransitionType::Forward, Stack::Clear,
                                  Options::TransitionBoth);
}

// Compares calendar days in UTC, not a span of 24 hours: an attempt at 23:59 no longer counts two
// minutes later, at 00:01.
bool GameModeController::HasMadeSurvivalAttempt() {
    return lastSurvivalAttempt.Date() == UnbiasedTime::UtcNow().Date();
}

bool GameModeController::IsCompletionPrizeAwarded() {
    return lastSurvivalCompletionPrize.Date() == UnbiasedTime::UtcNow().Date();
}

void GameModeController::SetSurvivalCompletionPrizeEarned(const engine::DateTime& date) {
    // The first date is taken whatever it is, because there is nothing to compare it with. After
    // that only a later one replaces it: with 10 May stored, a prize for 9 May leaves 10 May in
    // place.
    if (!lastPrizeSet || date > lastSurvivalCompletionPrize) lastSurvivalCompletionPrize = date;
    lastPrizeSet = true;
    StoreCompletionPrize();
}

// Clearing the flag removes both saved keys through StoreCompletionPrize but leaves the date in
// memory, so CompletionPrizeWonDate still gives the day of the win after the prize has been
// collected.
void GameModeController::SetCompletionPrizeWon(const bool won) {
    CompletionPrizeWon = won;
    if (won) completionPrizeWonDate = UnbiasedTime::UtcNow();
    StoreCompletionPrize();
}

engine::TimeSpan GameModeController::GetSurvivalTimeLeft() {
    // The clock is read once, so both parts of the sum use the same moment and the result stays
    // above zero and at most 24 hours. At 18:30 it is 5 hours 30 minutes; exactly at midnight it
    // is a full day.
    const engine::DateTime now = UnbiasedTime::UtcNow();
    return now.Date().AddDays(1.0) - now;
}

// The saved keys.

// A win is never later than now. Without a readable moment (a save from before it was kept) the win
// is taken to be no later than the last attempt, which its tally stamped in the same step: the prize
// then never takes a later day's place.
engine::DateTime GameModeController::LoadCompletionPrizeWonDate() {
    const engine::DateTime now = UnbiasedTime::UtcNow();
    const engine::DateTime saved = GlobalDataManager::GetDateTime(CompletionPrizeDayKey());
    // A default date stands for no usable entry. A saved moment ahead of the present, as after a
    // clock correction, is cut back to now.
    if (saved != engine::DateTime()) return std::min(saved, now);
    if (GlobalDataManager::ContainsKey(CompletionPrizeDayKey()))
        engine::Log::Warning(
            "Survival: the saved day of the won completion prize does not read; it is taken from the last attempt");
    // With an attempt from yesterday and no readable moment, the win is dated yesterday, so
    // today's prize stays open. Without an attempt, now is all that is left.
    return lastAttemptSet ? std::min(lastSurvivalAttempt, now) : now;
}

// The position and the offline score are written only if they changed since the start. Loading
// does not set their flags, so values that were merely read stay in the store as they were.
void GameModeController::OnSurvivalSave() {
    StoreCompletionPrize();
    if (pendingPositionSet) {
        GlobalDataManager::Set<int>(PENDING_SURVIVAL_POSITION, pendingSurvivalPrizePosition);
        GlobalDataManager::Set<int>(PENDING_SURVIVAL_VERSION, pendingSurvivalPrizeVersion);
    }
    if (offlineSurvivalScoreSet) {
        // The score and its round are written together, since OnSurvivalLoad ignores one without
        // the other.
        GlobalDataManager::Set<int>(OFFLINE_SURVIVAL_SCORE_VERSION, offlineSurvivalScoreVersion);
        GlobalDataManager::Set<int>(OFFLINE_SURVIVAL_SCORE, offlineSurvivalScore);
    }
    SurvivalLevels::SavePendingPrize();
}

// The attempt, the prize's date and a won prize not yet collected reach the store as they change:
// a disk write that skips the pre-save step (a scene change's) must not hold a collected prize's
// case without its date, nor a run's attempt without the prize it won. The won prize is kept per
// device, so a prize won on one device is handed out there only.
void GameModeController::StoreCompletionPrize() {
    if (lastPrizeSet) GlobalDataManager::SetDateTime(LAST_SURVIVAL_COMPLETION_PRIZE, lastSurvivalCompletionPrize);
    // The attempt keeps a key of its own, so a day's free run stays used after a restart.
    if (lastAttemptSet) GlobalDataManager::SetDateTime(LAST_SURVIVAL_ATTEMPT, lastSurvivalAttempt);
    if (CompletionPrizeWon) {
        GlobalDataManager::Set<bool>(CompletionPrizeWonKey(), true);
        GlobalDataManager::SetDateTime(CompletionPrizeDayKey(), completionPrizeWonDate);
    } else {
        // Both keys are removed rather than set to false, so a collected prize leaves no
        // per-device entries behind. On load, a missing flag reads as no prize.
        GlobalDataManager::DataMap().erase(CompletionPrizeWonKey());
        GlobalDataManager::DataMap().erase(CompletionPrizeDayKey());
    }
    // The calls above change only the data map in memory; this marks the save as having something
    // to write.
    LoadSaveManager::MarkDirty();
}

// Keys that are absent leave the values in memory untouched, apart from the won prize, which is
// set from the store each time.
void GameModeController::OnSurvivalLoad() {
    if (GlobalDataManager::ContainsKey(LAST_SURVIVAL_COMPLETION_PRIZE)) {
        lastSurvivalCompletionPrize = GlobalDataManager::GetDateTime(LAST_SURVIVAL_COMPLETION_PRIZE);
        lastPrizeSet = true;
    }
    if (GlobalDataManager::ContainsKey(LAST_SURVIVAL_ATTEMPT)) {
        lastSurvivalAttempt = GlobalDataManager::GetDateTime(LAST_SURVIVAL_ATTEMPT);
        lastAttemptSet = true;
    }
    if (GlobalDataManager::ContainsKey(PENDING_SURVIVAL_POSITION) && GlobalDataManager::ContainsKey(PENDING_SURVIVAL_VERSION)) {
        const int position = ReadInt(PENDING_SURVIVAL_POSITION);
        const int version = ReadInt(PENDING_SURVIVAL_VERSION);
        // Round -1 is accepted because Settle and ResetSurvival use it for no pending position.
        // Below that, or with a negative position, the pair is dropped whole, so a good position
        // is not joined to a bad round.
        if (position < 0 || version < -1) {
            engine::Log::Warning("Survival: the saved pending position " + std::to_string(position) + " of round " +
                                 std::to_string(version) + " does not read; none is kept");
            pendingSurvivalPrizePosition = NoPendingPosition;
            pendingSurvivalPrizeVersion = -1;
        } else {
            pendingSurvivalPrizePosition = position;
            pendingSurvivalPrizeVersion = version;
        }
    }
    if (GlobalDataManager::ContainsKey(OFFLINE_SURVIVAL_SCORE_VERSION) && GlobalDataManager::ContainsKey(OFFLINE_SURVIVAL_SCORE)) {
        const int version = ReadInt(OFFLINE_SURVIVAL_SCORE_VERSION);
        const int score = ReadInt(OFFLINE_SURVIVAL_SCORE);
        // Zero passes for both, since ResetOfflineScore saves round 0 with score 0 to overwrite a
        // confirmed score. ResubmitOfflineScore then sends nothing, as it needs a score above
        // zero.
        if (version < 0 || score < 0) {
            engine::Log::Warning("Survival: the saved offline score " + std::to_string(score) + " of round " +
                                 std::to_string(version) + " does not read; none is kept");
            offlineSurvivalScoreVersion = 0;
            offlineSurvivalScore = 0;
        } else {
            offlineSurvivalScoreVersion = version;
            offlineSurvivalScore = score;
        }
    }
    CompletionPrizeWon = GlobalDataManager::Get<bool>(CompletionPrizeWonKey(), false);
    // This has to follow the reading of the last attempt above, which LoadCompletionPrizeWonDate
    // falls back on when the saved moment does not read.
    completionPrizeWonDate = CompletionPrizeWon ? LoadCompletionPrizeWonDate() : engine::DateTime();
    SurvivalLevels::LoadPendingPrize();
}

void GameModeController::OnSurvivalMerge(PrivateSaveData& primary, PrivateSaveData& merge) {
    // The later date of the two saves is kept, so an attempt made or a prize received today on one
    // device also counts on the other after the merge.
    GlobalDataManagerMergeHelper::MergeLastestDate(primary.globalData, merge.globalData, LAST_SURVIVAL_COMPLETION_PRIZE);
    GlobalDataManagerMergeHelper::MergeLastestDate(primary.globalData, merge.globalData, LAST_SURVIVAL_ATTEMPT);
    GlobalDataManagerMergeHelper::MergeMax(primary.globalData, merge.globalData, PENDING_SURVIVAL_VERSION, 0);
}

// The leaderboard.

void GameModeController::StartLeaderboardRun(const bool success, const uint32_t version) {
    // A failed request leaves the version unset, so this run's scores are not submitted. The best
    // score and any offline score stay as they are.
    if (!success) {
        leaderboardVersionSet = false;
        return;
    }
    // An offline score of another round stays: only the back end's confirmation clears it.
    CheckAndResetCurrentBestScore(version);
    // The local best above is moved to the new round even when the application is outdated or the
    // number does not fit; only taking part in the board is refused.
    if (!SurvivalMenu::HasUpToDateAppVersion() || !FitsInt(version)) {
        leaderboardVersionSet = false;
        return;
    }
    leaderboardVersion = version;
    leaderboardVersionSet = true;
    ResubmitOfflineScore(version);
}

// Starts the best score afresh when the round changes. From round 7, an answer of 8 clears it,
// while 7 keeps it. A 0 does not replace a known round, and while no round is known any answer
// clears the score.
void GameModeController::CheckAndResetCurrentBestScore(const uint32_t version) {
    if (CurrentBestLeaderboardVersion == 0 || (version != 0 && version != CurrentBestLeaderboardVersion)) {
        CurrentBestSurvivalScore = 0;
        CurrentBestLeaderboardVersion = version;
    }
}

void GameModeController::SetSurvivalHighScore(const int score) {
    // The objective needs an earlier score to beat. With scores of 500, 800 and 700 in a new
    // round, only the 800 triggers it: 500 had nothing before it and 700 falls short.
    if (CurrentBestSurvivalScore > 0 && CurrentBestSurvivalScore < score)
        Objective::TriggerObjectiveEvent("SurvivalHighscore", 1.0f);
    CurrentBestSurvivalScore = std::max(CurrentBestSurvivalScore, score);
    if (!leaderboardVersionSet || score <= 0 || !MaySubmit()) return;
    const int version = static_cast<int>(leaderboardVersion);
    // A score kept for another round is dropped before the maximum is taken; otherwise 900 from
    // round 6 would be sent as the result of a 400 in round 7.
    if (offlineSurvivalScoreVersion != version) ResetOfflineScore();
    // The score is recorded before it is sent, so a failed submission leaves it in place for the
    // next save and for ResubmitOfflineScore.
    offlineSurvivalScoreSet = true;
    offlineSurvivalScoreVersion = version;
    offlineSurvivalScore = std::max(offlineSurvivalScore, score);
    // The round's best, so a lower run never stands in for a higher one that did not get through.
    Submit(offlineSurvivalScore, leaderboardVersion);
}

void GameModeController::ResetOfflineScore() {
    // The flag is set to true, not false, so that the next save writes the zeros over the old
    // score. With false, the old entry would stay in the store and come back on the next load.
    offlineSurvivalScoreSet = true;
    offlineSurvivalScoreVersion = 0;
    offlineSurvivalScore = 0;
}

void GameModeController::OnScoreSubmitResult(const bool success, const std::string& /*leaderboardId*/, const int score,
                                             const uint32_t version) {
    if (!success) return;
    // Only an answer for the same round with at least the kept score confirms it. If 500 is
    // confirmed while 800 is waiting, the 800 stays. Listeners are told of either success.
    if (FitsInt(version) && offlineSurvivalScoreVersion == static_cast<int>(version) && score >= offlineSurvivalScore)
        ResetOfflineScore();
    onLeaderboardScoreUpdated.Raise();
}

void GameModeController::ResubmitOfflineScore(const uint32_t currentVersion) {
    if (offlineSurvivalScore <= 0 || !FitsInt(currentVersion) || !MaySubmit()) return;
    // Submissions go to the round now open, so a score kept from an earlier round is not sent
    // here. It stays until that round's entry is compared in OnGetLeaderboardEntry or a new score
    // replaces it.
    if (offlineSurvivalScoreVersion == static_cast<int>(currentVersion)) Submit(offlineSurvivalScore, currentVersion);
}

// First step of settling a finished round: it asks for the current version, then for the player's
// entry in the round before it, and ends in Settle if a prize is due. It may run at each account
// change, because the saved counter keeps a settled round from being paid twice.
void GameModeController::UpdatePendingPrizes() {
    PlayFabManager::GetLeaderboardVersion(kLeaderboard, [](bool ok, uint32_t v) { OnGetLeaderboardVersion(ok, v); });
}

void GameModeController::OnGetLeaderboardVersion(const bool success, const uint32_t version) {
    // Without an answer, or before any round has ended, nothing is settled.
    if (!success || version == 0 || !FitsInt(version)) return;
    ResubmitOfflineScore(version);
    // With round 8 open, the entry of round 7 is requested. The current version travels along in
    // the lambda, so the answer is judged against the round it was asked for, even if the version
    // changes meanwhile.
    PlayFabManager::GetLeaderboardEntry(
        kLeaderboard, [version](const engine::LeaderboardEntry* entry, int round) { OnGetLeaderboardEntry(entry, round, version); },
        static_cast<int>(version - 1));
}

// Picks a position and its round and settles them if they are still due. With round 8 open,
// counter 7 and an own entry in round 7, the prize is settled and the counter becomes 8. A second
// answer for round 7 then stops at the counter check, since 7 is below 8.
void GameModeController::OnGetLeaderboardEntry(const engine::LeaderboardEntry* entry, const int version,
                                               const uint32_t currentVersion) {
    const bool own = entry && !PlayFabManager::PlayFabId().empty() && entry->playerId == PlayFabManager::PlayFabId();
    if (own && version == offlineSurvivalScoreVersion && offlineSurvivalScore > 0) {
        // The back end holds at least the offline score: it is confirmed; else it is sent again.
        if (entry->statValue >= offlineSurvivalScore) ResetOfflineScore();
        else if (MaySubmit()) Submit(offlineSurvivalScore, static_cast<uint32_t>(offlineSurvivalScoreVersion));
    }
    // A failed or empty answer settles nothing.
    if (!entry || version <= 0) return;
    const int awarded = LastAwardedSurvivalVersion();
    if (version < awarded) return;
    int position = pendingSurvivalPrizePosition;
    int round = pendingSurvivalPrizeVersion;
    // The back end's own entry goes before a remembered position. If it belongs to someone else or
    // has no score, the position from SetPendingSurvivalPosition is used instead, and a pending
    // round of -1 means there is none.
    if (own && entry->statValue > 0) {
        position = entry->position;
        round = version;
    } else if (pendingSurvivalPrizeVersion < 0) {
        return;
    }
    // Only a round that has ended and has not been settled.
    if (round < awarded || static_cast<uint32_t>(round) >= currentVersion || position < 0) return;
    Settle(position, round);
}

// Closes a round and hands out its prize. The position comes in as an argument because the pending
// one is cleared first, and the flag is set so that the next save overwrites the stored pair with
// the empty one.
void GameModeController::Settle(const int position, const int round) {
    pendingPositionSet = true;
    pendingSurvivalPrizePosition = NoPendingPosition;
    // The counter holds the first round still open to settlement: settling round 7 stores 8. It
    // moves on before the prize is awarded, so an answer handled during the award finds the round
    // already settled.
    StatCounter::GetStatCounter(LAST_AWARDED_SURVIVAL_VERSION)->SetIntValue(round + 1);
    pendingSurvivalPrizeVersion = -1;
    SurvivalLevels::AwardLeaderboardPrize(position, round);
}

// Remembers a position until its round has ended and OnGetLeaderboardEntry can settle it. It also
// makes `version` the round that SetSurvivalHighScore submits to. Negative input changes nothing.
void GameModeController::SetPendingSurvivalPosition(const int position, const int version) {
    if (position < 0 || version < 0) {
        engine::Log::Warning("Survival: no pending position " + std::to_string(position) + " of round " +
                             std::to_string(version));
        return;
    }
    // The version came in as a non-negative int, so casting it back to int in SetSurvivalHighScore
    // cannot overflow.
    leaderboardVersion = static_cast<uint32_t>(version);
    // An outdated application does not take part in the board.
    leaderboardVersionSet = SurvivalMenu::HasUpToDateAppVersion();
    pendingPositionSet = true;
    pendingSurvivalPrizePosition = position;
    pendingSurvivalPrizeVersion = version;
}

void GameModeController::TestLeaderboardAward() {
    if (!DebugTarloZorvik::IsDebugBuild()) return;
    pendingSurvivalPrizeVersion = 20;
    // The real saved counter is overwritten here and Settle leaves it at 21, so on this save real
    // rounds below 21 are no longer settled.
    StatCounter::GetStatCounter(LAST_AWARDED_SURVIVAL_VERSION)->SetIntValue(20);
    Settle(engine::Random::Range(0, 100), 20);
}

void GameModeController::TestLeaderboardConsolation() {
    if (!DebugTarloZorvik::IsDebugBuild()) return;
    pendingSurvivalPrizeVersion = 20;
    StatCounter::GetStatCounter(LAST_AWARDED_SURVIVAL_VERSION)->SetIntValue(20);
    // Takes the same path as TestLeaderboardAward, but with a position of 101 or more, past the
    // range used there.
    Settle(engine::Random::Range(101, 10000), 20);
}

}  // namespace zorvik
