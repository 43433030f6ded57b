#pragma once

#include "levels/GameMode.h"

namespace zorvik {

// The game-mode flow. For now only the selected mode.
class GameModeController {
public:
    static GameMode SelectedMode() { return selectedMode; }
    static void SelectedMode(GameMode value) { selectedMode = value; }

    static GameMode selectedMode;
};

}  // namespace zorvik
