#include "levels/GameModeController.h"

#include "core/time/UnbiasedTime.h"
#include "engine/core/Statics.h"
#include "core/startup/SceneHelper.h"
#include "engine/reflect/EnumDB.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/menus/UIFlowController.h"

namespace zorvik {

GameMode GameModeController::selectedMode = GameMode::Story;
std::string GameModeController::lastRoute;
std::vector<Scene> GameModeController::survivalLevels;
engine::DateTime GameModeController::lastSurvivalAttempt;
engine::DateTime GameModeController::lastSurvivalCompletionPrize;
bool GameModeController::CompletionPrizeWon = false;
int GameModeController::CurrentBestSurvivalScore = 0;
int GameModeController::pendingSurvivalPosition = -1;
int GameModeController::pendingSurvivalVersion = 0;
engine::Event<> GameModeController::onLeaderboardScoreUpdated;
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

void GameModeController::StartSurvivalRun(const std::string& adPlacement) {
    lastRoute = "StartSurvivalRun " + adPlacement;
    selectedMode = GameMode::Survival;
    survivalLevelIndex = 0;
    if (!survivalLevels.empty())
        if (LevelDefinition* first = LevelController::GetLevelDefinition(SceneHelper::Name(survivalLevels.front()))) {
            LevelController::SetSelectedLevel(first);
            StartCurrentLevel(adPlacement);
        }
}

engine::TimeSpan GameModeController::GetSurvivalTimeLeft() {
    const engine::DateTime now = UnbiasedTime::UtcNow();
    return now.Date().AddDays(1.0) - now;
}

bool GameModeController::HasMadeSurvivalAttempt() {
    return lastSurvivalAttempt.Date() == UnbiasedTime::UtcNow().Date();
}

bool GameModeController::IsCompletionPrizeAwarded() {
    return lastSurvivalCompletionPrize.Date() == UnbiasedTime::UtcNow().Date();
}

void GameModeController::SetSurvivalCompletionPrizeEarned(const engine::DateTime& date) {
    lastSurvivalCompletionPrize = date;
}

void GameModeController::SetPendingSurvivalPosition(const int position, const int version) {
    pendingSurvivalPosition = position;
    pendingSurvivalVersion = version;
}

void GameModeController::UpdatePendingPrizes() { lastRoute = "UpdatePendingPrizes"; }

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
    survivalLevels.clear();
    lastSurvivalAttempt = lastSurvivalCompletionPrize = engine::DateTime();
    CompletionPrizeWon = false;
    CurrentBestSurvivalScore = 0;
    pendingSurvivalPosition = -1;
    pendingSurvivalVersion = 0;
    onLeaderboardScoreUpdated.Clear();
    survivalLevelCount = 0;
    survivalLevelIndex = 0;
}

}  // namespace zorvik
