#pragma once

#include <string>

#include "levels/GameMode.h"

namespace zorvik {

// The run of a game mode. For now the selected mode and the level routes the menus' buttons call;
// each route logs what it was asked and forwards to the flow it ends in.
class GameModeController {
public:
    static GameMode SelectedMode() { return selectedMode; }
    static void SelectedMode(GameMode value) { selectedMode = value; }

    // Selects the level of the next build scene after the active one; after the last, the main menu.
    static void SelectNextLevel();
    // Starts the current level as a story run.
    static void StartStoryRun(const std::string& adPlacement);
    // Starts the current level again.
    static void RestartRun(const std::string& adPlacement);
    // Completes the running level.
    static void CompleteLevel();
    // The number of levels of today's survival run, and the index from 0 of the current one.
    static int GetSurvivalLevelCount() { return survivalLevelCount; }
    static int GetSurvivalLevelIndex() { return survivalLevelIndex; }
    // Story: the current level keeps the higher of its high score and this one.
    static void SetHighScore(int score);

    static GameMode selectedMode;
    // What the routes were last asked, for tests and the log.
    static std::string lastRoute;
    static int survivalLevelCount;
    static int survivalLevelIndex;
    static void Reset();
};

}  // namespace zorvik
