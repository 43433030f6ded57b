#include "levels/GameModeController.h"

#include "engine/core/Statics.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

GameModeDefinition GameModeController::storyModeDefinition;
GameModeDefinition GameModeController::survivalModeDefinition;
GameMode GameModeController::selectedMode = GameMode::Story;
std::string GameModeController::lastRoute;
int GameModeController::survivalLevelCount = 0;
int GameModeController::survivalLevelIndex = 0;

namespace {
const engine::Statics::Registration reset{"GameModeController", [] { GameModeController::Reset(); }};

void StartCurrentLevel(const std::string& adPlacement) {
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (level) UIFlowController::StartLevel(level->GetName(), adPlacement);
}
}  // namespace

void GameModeController::SelectNextLevel() {
    lastRoute = "SelectNextLevel";
    LevelDefinition* next = LevelController::GetNextLevel(LevelController::CurrentLevel());
    if (next) LevelController::SetSelectedLevel(next);
    else UIFlowController::ShowMainMenu();
}

void GameModeController::StartStoryRun(const std::string& adPlacement) {
    lastRoute = "StartStoryRun " + adPlacement;
    StartCurrentLevel(adPlacement);
}

void GameModeController::RestartRun(const std::string& adPlacement) {
    lastRoute = "RestartRun " + adPlacement;
    StartCurrentLevel(adPlacement);
}

void GameModeController::CompleteLevel() {
    lastRoute = "CompleteLevel";
    LevelController::SelectedLevelCompleted(true);
}

void GameModeController::GameOver() {
    lastRoute = "GameOver";
    if (UIMenuManager* menus = UIMenuManager::GetInstance())
        menus->TransitionToMenu("ContinueMenu", UIMenuManager::TransitionType::Forward, UIMenuManager::StackOptions::Pop);
}

void GameModeController::SetHighScore(const int score) {
    if (selectedMode != GameMode::Story) return;
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (level && score > level->GetHighScore()) level->SetHighScore(score);
}

const GameModeDefinition& GameModeController::GetSelectedGameModeDefinition() {
    return selectedMode == GameMode::Survival ? survivalModeDefinition : storyModeDefinition;
}

void GameModeController::Reset() {
    storyModeDefinition = GameModeDefinition();
    survivalModeDefinition = GameModeDefinition();
    survivalModeDefinition.gameMode = GameMode::Survival;
    survivalModeDefinition.runNGunDangerShotTimeScalar = 1.5f;
    selectedMode = GameMode::Story;
    lastRoute.clear();
    survivalLevelCount = 0;
    survivalLevelIndex = 0;
}

}  // namespace zorvik
