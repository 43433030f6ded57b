#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/Scene.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "levels/GameMode.h"
#include "levels/GameModeDefinition.h"

namespace engine {
struct LeaderboardEntry;
}

namespace zorvik {

class SoundEffectDefinition;
class StatCounter;
struct PrivateSaveData;

// The player's current run in story or survival mode: resets the run, starts its levels and, at a
// level's end or at game over, decides what follows. Almost all state is static; the most recent
// component is the instance that runs the timed tasks (the tally and the survival transitions).
class GameModeController : public engine::Behaviour {
public:
    static GameMode SelectedMode() { return selectedMode; }
    static void SelectedMode(GameMode value);
    static const GameModeDefinition& GetSelectedGameModeDefinition();
    static std::string GetGameModeNameId(GameMode mode);
    static std::string GetGameModeLocalisedName(GameMode mode);
    static void ResetRunState();
    static void StartStoryRun(const std::string& adPlacement);
    static void TransitionToCurrentLevel(const std::string& adPlacement);
    static void RestartRun(const std::string& adPlacement);
    // Selects the level of the next build scene after the active one; after the last, the main menu.
    static void SelectNextLevel();
    static void TransitionEndOfLevelPodiumState();
    static void CompleteLevel();
    static void StartTallySequence();
    static void SetHighScore(int score);
    static void GameOver();
    static void OnDidNotContinue();

    // The daily survival run.
    static void StartSurvivalRun(const std::string& adPlacement);
    static int GetSurvivalLevelIndex() { return survivalLevelIndex; }
    static int GetSurvivalLevelCount() { return static_cast<int>(survivalLevels.size()); }
    static void TransitionToNextSurvivalLevel();
    // Debug: today's run from its first level, then the level transition.
    static void TestSurvivalTransition();
    // A survival run of today has reached its tally (UTC, server-corrected).
    static bool HasMadeSurvivalAttempt();
    static bool IsCompletionPrizeAwarded();
    // Keeps the later date: a prize handed out late, for the earlier day it was won on, does not
    // undo a later day's prize (one merged from another device).
    static void SetSurvivalCompletionPrizeEarned(const engine::DateTime& date);
    // Won at the run's tally, cleared when the prize's popup closes; saved per device while set, with
    // the moment of the win (now, when set here).
    static void SetCompletionPrizeWon(bool won);
    // The moment the waiting prize was won: its UTC day is the prize's day.
    static engine::DateTime CompletionPrizeWonDate() { return completionPrizeWonDate; }
    // From now (UTC, server-corrected) to the next UTC midnight.
    static engine::TimeSpan GetSurvivalTimeLeft();

    // The survival leaderboard: the round's version, the best score, submissions with an offline
    // score kept until the back end confirms it, and the settlement of a finished round's prize.
    static uint32_t LeaderboardVersion() { return leaderboardVersion; }
    static void StartLeaderboardRun(bool success, uint32_t version);
    static void CheckAndResetCurrentBestScore(uint32_t version);
    static void ResetOfflineScore();
    static void OnScoreSubmitResult(bool success, const std::string& leaderboardId, int score, uint32_t version);
    static void UpdatePendingPrizes();
    static void OnGetLeaderboardVersion(bool success, uint32_t version);
    // The player's entry `entry` of round `version`, asked while the current round is `currentVersion`.
    static void OnGetLeaderboardEntry(const engine::LeaderboardEntry* entry, int version, uint32_t currentVersion);
    static void SetPendingSurvivalPosition(int position, int version);
    static void TestLeaderboardAward();
    static void TestLeaderboardConsolation();
    // One more than the last round whose prize was settled (a saved stat).
    static int LastAwardedSurvivalVersion();

    static GameModeController* Instance() { return instance.Get(); }
    static bool SelectedLevelCompleted() { return selectedLevelCompleted; }
    static void SelectedLevelCompleted(bool value) { selectedLevelCompleted = value; }

    void Awake() override;
    void Update() override;

    static engine::Event<> onGameModeChanged;

    // Scene data.
    engine::Ref<SoundEffectDefinition> deathTransitionSound;

    static GameModeDefinition storyModeDefinition;
    static GameModeDefinition survivalModeDefinition;
    static engine::Ref<GameModeController> instance;
    static GameMode selectedMode;
    static std::vector<std::shared_ptr<StatCounter>> modeSingleRunStats;
    static bool selectedLevelCompleted;

    static std::vector<Scene> survivalLevels;
    static int survivalLevelIndex;
    static engine::DateTime lastSurvivalAttempt;
    // An attempt was recorded, so the save keeps its date.
    static bool lastAttemptSet;
    static engine::DateTime lastSurvivalCompletionPrize;
    static bool lastPrizeSet;
    static bool CompletionPrizeWon;
    static engine::DateTime completionPrizeWonDate;

    static uint32_t leaderboardVersion;
    static bool leaderboardVersionSet;
    static uint32_t CurrentBestLeaderboardVersion;
    static int CurrentBestSurvivalScore;
    static int offlineSurvivalScore;
    static int offlineSurvivalScoreVersion;
    static bool offlineSurvivalScoreSet;
    static bool pendingPositionSet;
    static int pendingSurvivalPrizePosition;
    static int pendingSurvivalPrizeVersion;
    static engine::Event<> onLeaderboardScoreUpdated;

    static constexpr const char* LAST_SURVIVAL_COMPLETION_PRIZE = "LAST_SURVIVAL_COMPLETION_PRIZE";
    static constexpr const char* LAST_SURVIVAL_ATTEMPT = "LAST_SURVIVAL_ATTEMPT";
    static constexpr const char* PENDING_SURVIVAL_POSITION = "PENDING_SURVIVAL_POSITION";
    static constexpr const char* PENDING_SURVIVAL_VERSION = "PENDING_SURVIVAL_VERSION";
    static constexpr const char* OFFLINE_SURVIVAL_SCORE = "OFFLINE_SURVIVAL_SCORE";
    static constexpr const char* OFFLINE_SURVIVAL_SCORE_VERSION = "OFFLINE_SURVIVAL_SCORE_VERSION";
    static constexpr const char* LAST_AWARDED_SURVIVAL_VERSION = "LAST_AWARDED_SURVIVAL_VERSION";
    static constexpr int NoPendingPosition = 99999999;

    static void Reset();

private:
    engine::Task TallySequence();
    // Pays the run's owed record at once, for a tally whose screen has gone.
    static void PayLeftTally(int owedId);
    engine::Task SurvivalLevelTransition();
    static void AwakeSurvival();
    static void ResetSurvival();
    static void SetSurvivalHighScore(int score);
    static void ResubmitOfflineScore(uint32_t currentVersion);
    static void OnSurvivalSave();
    static void StoreCompletionPrize();
    static void OnSurvivalLoad();
    static engine::DateTime LoadCompletionPrizeWonDate();
    static void OnSurvivalMerge(PrivateSaveData& primary, PrivateSaveData& merge);
    static void Settle(int position, int round);
    static void StartLevelByName(const std::string& levelName, const std::string& adPlacement);
    static bool RepeatsLevelForSoak();
    // True, with a note in the log, when the level in play has completed: nothing may fail it then.
    static bool RefusedAfterCompletion(const char* what);

    // The owed record of the current run's tally, from its first tally until the next run or level
    // starts: a run tallied again owes nothing more.
    static std::optional<int> runTallyRecord;
};

}  // namespace zorvik
