#pragma once

#include <string>
#include <vector>

#include "core/startup/Scene.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class LevelDefinition;
struct PrivateSaveData;

// The current level. Its static side is the registry of every level record in scene order, the
// selected level and the level queries; an instance builds the registry when it is created and
// keeps the selection and the high scores right across save loads and cloud merges.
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
    // The last unlocked level that is not the final cut scene; the first level when none is.
    static LevelDefinition* GetHighestUnlockedLevel();
    static LevelDefinition* GetHighestUnlockedLevelIncludingCutScene();
    static LevelDefinition* GetNextLevel(const LevelDefinition* level);
    static void UnlockNextLevel(const LevelDefinition* level);
    static int GetMissionsCompletedCount();
    static int GetMedalTotal();
    static int GetMedalEarnedCount();

    // Leaves the running level: raises onLevelAbort, then onLevelReset.
    static void AbortLevel();

    // Raised when a level starts.
    static engine::Event<> onLevelStart;
    // Raised right after onLevelStart when a mission starts.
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

private:
    void OnPostLoad();
    void OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merged);
    static void UpdateMissionsCompletedStat();

    friend struct LevelControllerStatics;
    static std::vector<engine::Ref<LevelDefinition>> levelDefinitions;
    static std::vector<std::string> levelDefinitionNameIds;
    static engine::Ref<LevelDefinition> currentLevel;
    static bool selectedLevelCompleted;
};

}  // namespace zorvik
