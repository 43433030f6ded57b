#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class LevelDefinition;

// The running level's controller.
class LevelController : public engine::Behaviour {
public:
    static constexpr const char* CURRENT_SELECTED_LEVEL = "CURRENT_SELECTED_LEVEL";

    // Selects the level (none clears it) and remembers its name id in the save.
    static void SetSelectedLevel(LevelDefinition* newLevel);
    // The selected level, or none.
    static LevelDefinition* CurrentLevel();
    static bool SelectedLevelCompleted() { return selectedLevelCompleted; }
    static bool ShowTitle() { return showTitle; }

    // Raised when a level starts.
    static engine::Event<> onLevelStart;
    // Raised when the current level is reset.
    static engine::Event<> onLevelReset;
    // Raised when the level was completed, and when it failed.
    static engine::Event<> onLevelComplete;
    static engine::Event<> onLevelFailed;

    static engine::Ref<LevelDefinition> selectedLevel;
    static bool selectedLevelCompleted;
    static bool showTitle;
};

}  // namespace zorvik
