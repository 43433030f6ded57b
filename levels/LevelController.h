#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/Scene.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;
class HeroMovementStateTrigger;
class LevelDefinition;
class StatCounter;
struct PrivateSaveData;

// The current level. Its static side is the registry of every level record in scene order, the
// selected level and the level queries; an instance builds the registry when it is created and
// keeps the selection and the high scores right across save loads and cloud merges. Once the
// scene's managers exist it places the hero at the start location, raises the level start and
// spawns him; the static end operations hand the run score to the hero rating and raise the
// level's closing events.
class LevelController : public engine::Behaviour {
public:
    static constexpr const char* CURRENT_SELECTED_LEVEL = "CURRENT_SELECTED_LEVEL";

    void Awake() override;
    void OnDestroy() override;

    // Rebuilds the registry from the resource folder and restores the selection.
    static void Initialise();

    static std::vector<LevelDefinition*> LevelDefinitions();
    static LevelDefinition* GetLevelDefinition(const std::string& nameId);
    // Selects the level (none clears it) and remembers its name in the save.
    static void SetSelectedLevel(LevelDefinition* newLevel);
    static void SetSelectedLevelByName(const std::string& levelName);
    static void SetSelectedLevelByScene(Scene scene);
    // The selected level, or none.
    static LevelDefinition* CurrentLevel();
    static bool SelectedLevelCompleted() { return selectedLevelCompleted; }
    static void SelectedLevelCompleted(bool value) { selectedLevelCompleted = value; }
    // The level in play has completed: from its completion until the next level starts, whatever is
    // selected meanwhile (a survival run's next level, the next world after a final boss). Nothing
    // may fail it then.
    static bool PlayedLevelCompleted() { return playedLevelCompleted; }
    // The last unlocked level that is not the final cut scene; the first level when none is.
    static LevelDefinition* GetHighestUnlockedLevel();
    static LevelDefinition* GetHighestUnlockedLevelIncludingCutScene();
    static LevelDefinition* GetNextLevel(const LevelDefinition* level);
    static void UnlockNextLevel(const LevelDefinition* level);
    static int GetMissionsCompletedCount();
    static int GetMedalTotal();
    static int GetMedalEarnedCount();

    static void StartMission();
    static void CompleteLevel();
    static void LevelFailed();
    static void RestartLevel();
    // Leaves the running level: raises onLevelAbort, then onLevelReset.
    static void AbortLevel();
    static HeroMovementStateTrigger* StartLocation();
    static void StartLocation(HeroMovementStateTrigger* value);
    // A new run: the next hand-off to the hero rating counts the run score from 0.
    static void ResetRatingHandOff() { handedOffRunScore = 0; }

    // Raised when a level starts, and right after it.
    static engine::Event<> onLevelStart;
    static engine::Event<> onLevelStart2;
    // Raised when the current level is reset.
    static engine::Event<> onLevelReset;
    // Raised when the current level is restarted.
    static engine::Event<> onLevelRestart;
    // Raised when the level was completed, and when it failed.
    static engine::Event<> onLevelComplete;
    static engine::Event<> onLevelFailed;
    // Raised when the player leaves a level before its end.
    static engine::Event<> onLevelAbort;

    static bool ShowLevelTitle;
    // The last level ended in failure.
    static bool FailedMission;

    engine::Ref<Hero> hero;
    std::vector<std::shared_ptr<StatCounter>> resetLevelStats;
    bool firstLoad = true;
    // Scene setting for development runs.
    bool testStartLocation = false;

private:
    // Once the scene's start-up has finished: placement, level start, spawn.
    void PostLoad();
    void OnLevelStart();
    static void PlaceHeroAtStart(Hero& hero, HeroMovementStateTrigger& start);
    // Only the run score gained since the last hand-off goes to the hero rating.
    static void HandRunScoreToRating();
    void OnPostLoad();
    void OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merged);
    static void UpdateMissionsCompletedStat();

    friend struct LevelControllerStatics;
    static std::vector<engine::Ref<LevelDefinition>> levelDefinitions;
    static std::vector<std::string> levelDefinitionNameIds;
    static engine::Ref<LevelDefinition> currentLevel;
    static bool selectedLevelCompleted;
    static bool playedLevelCompleted;
    static engine::Ref<HeroMovementStateTrigger> startLocation;
    static int handedOffRunScore;
};

}  // namespace zorvik
