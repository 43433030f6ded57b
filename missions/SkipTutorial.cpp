/*
 * Offers a debug-build button that jumps past the tutorial. The button removes itself in other
 * builds and is hidden when a level other than a tutorial starts. Skip applies the progress
 * changes through SkipStatic and then opens the main menu.
 */
#include "missions/SkipTutorial.h"

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/SceneHelper.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/menus/UIFlowController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SkipTutorial> registration{"SkipTutorial", [](auto& c) { c.Method("Skip", &SkipTutorial::Skip); }};

LevelDefinition* LevelOf(const Scene scene) { return LevelController::GetLevelDefinition(SceneHelper::Name(scene)); }
}  // namespace

void SkipTutorial::Awake() {
    if (!DebugTarloZorvik::IsDebugBuild()) {
        // Returns before subscribing, so the discarded object does not react to level starts.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    LevelController::onLevelStart.Add(this, &SkipTutorial::OnStartLevel);
}

void SkipTutorial::Start() {
    if (LevelController::CurrentLevel()) OnStartLevel();
}

void SkipTutorial::OnDestroy() { LevelController::onLevelStart.Remove(this, &SkipTutorial::OnStartLevel); }

void SkipTutorial::OnStartLevel() {
    const LevelDefinition* level = LevelController::CurrentLevel();
    // This only ever hides the object; nothing here activates it again.
    if (DebugTarloZorvik::IsDebugBuild() && level && level->levelType != LevelType::Tutorial) GetGameObject()->SetActive(false);
}

void SkipTutorial::Skip() {
    // During a soak test a press changes neither progress nor menu.
    if (DebugSoakTest::IsEnabled()) return;
    SkipStatic(true);
    UIFlowController::ShowMainMenu();
}

void SkipTutorial::SkipStatic(const bool setLevel) {
    // Comes first so that the unlocks below are made with loading and saving enabled; the editor
    // keeps its own setting.
    if (!engine::Application::IsEditor()) LoadSaveManager::EnableAllLoadAndSave();
    UnlockablesManager::Unlock(Constants::TutorialFlags::TUTORIAL_LEVEL);
    // These levels are both unlocked and completed, as if played. One without a definition is
    // passed over.
    for (const Scene done : {Scene::Beach01, Scene::OceanBriefing01})
        if (const LevelDefinition* level = LevelOf(done)) {
            level->Unlock();
            level->MarkAsComplete();
        }
    LevelDefinition* first = LevelOf(Scene::Ocean01);
    // The first level after them is only unlocked, since it is still to be played. With setLevel
    // false the current selection stays.
    if (first) first->Unlock();
    if (setLevel && first) LevelController::SetSelectedLevel(first);
}

}  // namespace zorvik
