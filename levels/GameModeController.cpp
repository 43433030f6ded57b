#include "levels/GameModeController.h"

#include "engine/core/Statics.h"
#include "engine/reflect/EnumDB.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/menus/UIFlowController.h"

namespace zorvik {

GameMode GameModeController::selectedMode = GameMode::Story;
std::string GameModeController::lastRoute;
int GameModeController::survivalLevelCount = 0;
int GameModeController::survivalLevelIndex = 0;

namespace {
const engine::Statics::Registration reset{"GameModeController", [] { GameModeController::Reset(); }};
const engine::EnumRegistration<GameMode> modeNames{
    "GameMode", {{"Story", GameMode::Story}, {"Survival", GameMode::Survival}, {"None", GameMode::None}}};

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

void GameModeController::SetHighScore(const int score) {
    if (selectedMode != GameMode::Story) return;
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (level && score > level->GetHighScore()) level->SetHighScore(score);
}

void GameModeController::Reset() {
    selectedMode = GameMode::Story;
    lastRoute.clear();
    survivalLevelCount = 0;
    survivalLevelIndex = 0;
}

}  // namespace zorvik
