#include "levels/LevelController.h"

#include "core/save/GlobalDataManager.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "levels/LevelDefinition.h"

namespace zorvik {

engine::Event<> LevelController::onLevelStart;
engine::Event<> LevelController::onLevelReset;
engine::Event<> LevelController::onLevelComplete;
engine::Event<> LevelController::onLevelFailed;
engine::Ref<LevelDefinition> LevelController::selectedLevel;
bool LevelController::selectedLevelCompleted = false;
bool LevelController::showTitle = false;

namespace {
const engine::ClassRegistration<LevelController> registration{"LevelController"};
const engine::Statics::Registration reset{"LevelController", [] {
    LevelController::onLevelStart.Clear();
    LevelController::onLevelReset.Clear();
    LevelController::onLevelComplete.Clear();
    LevelController::onLevelFailed.Clear();
    LevelController::selectedLevel.Reset();
    LevelController::selectedLevelCompleted = false;
    LevelController::showTitle = false;
}};
}  // namespace

void LevelController::SetSelectedLevel(LevelDefinition* newLevel) {
    selectedLevel = newLevel;
    selectedLevelCompleted = false;
    showTitle = newLevel && newLevel->showTitle;
    if (newLevel) GlobalDataManager::SetString(CURRENT_SELECTED_LEVEL, newLevel->nameId);
}

LevelDefinition* LevelController::CurrentLevel() { return selectedLevel.Get(); }

}  // namespace zorvik
