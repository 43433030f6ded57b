#pragma once

#include <memory>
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

namespace zorvik {

class SoundEffectDefinition;
class StatCounter;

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

    // The survival run, as far as the shared flow reaches into it.
    static void StartSurvivalRun(const std::string& adPlacement);
    static int GetSurvivalLevelIndex() { return survivalLevelIndex; }
    static int GetSurvivalLevelCount() { return static_cast<int>(survivalLevels.size()); }
    static void TransitionToNextSurvivalLevel();
    static bool IsCompletionPrizeAwarded();
    // From now (UTC, server-corrected) to the next UTC midnight.
    static engine::TimeSpan GetSurvivalTimeLeft();
    // A survival run of today has reached its results.
    static bool HasMadeSurvivalAttempt();
    static void SetSurvivalCompletionPrizeEarned(const engine::DateTime& date);
    static void SetPendingSurvivalPosition(int position, int version);
    static void UpdatePendingPrizes();

    static GameModeController* Instance() { return instance.Get(); }
    static bool SelectedLevelCompleted() { return selectedLevelCompleted; }
    static void SelectedLevelCompleted(bool value) { selectedLevelCompleted = value; }

    void Awake() override;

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
    static int CurrentBestSurvivalScore;
    static int pendingSurvivalPosition;
    static int pendingSurvivalVersion;
    static engine::Event<> onLeaderboardScoreUpdated;
    static int survivalLevelIndex;
    static engine::DateTime lastSurvivalAttempt;
    static engine::DateTime lastSurvivalCompletionPrize;
    static bool lastPrizeSet;
    static bool CompletionPrizeWon;

    static void Reset();

private:
    engine::Task TallySequence();
    engine::Task SurvivalLevelTransition();
    static void StartLevelByName(const std::string& levelName, const std::string& adPlacement);
    static bool RepeatsLevelForSoak();
};

}  // namespace zorvik
