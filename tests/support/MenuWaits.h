#pragma once

#include <string>

#include "core/save/Constants.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "screens/SurvivalMenu.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace testing_support {

// The name of the menu on top of the main menu stack; empty without one.
inline std::string TopMenuName() {
    const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
    const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
    return menu ? menu->GetGameObject()->GetName() : std::string();
}

// The component T of the popup on top of the popup layer; none when the top is another kind or empty.
template <class T>
T* TopPopup() {
    const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
    const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
    return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
}

// Runs frames until the named menu is on top and settled; false when it is not within `maxFrames`.
inline bool RunUntilMenu(const std::string& menuName, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        engine::Engine::RunFrame(1.0f / 60.0f);
        if (TopMenuName() == menuName && !zorvik::UIMenuManager::GetInstance()->Transitioning()) return true;
    }
    return false;
}

// Frames within which the unplayed tutorial ends by itself (its enemies leave) and the game comes
// back to the main menu.
inline constexpr int kTutorialFrames = 6000;

// Boots the game from its first scene into the first level's HUD; false when it is not there within
// 1200 frames.
inline bool BootIntoTheFirstLevel() {
    engine::SceneManager::LoadScene(0);
    return RunUntilMenu(zorvik::Constants::Menus::HUDSimpleMenu, 1200);
}

// Loads the named level through the run flow and waits for its HUD with the hero in it; false when
// that does not come within 1200 frames.
inline bool EnterLevel(const std::string& name) {
    zorvik::LevelController::SetSelectedLevelByName(name);
    zorvik::GameModeController::TransitionToCurrentLevel("");
    for (int frame = 0; frame < 1200; ++frame) {
        engine::Engine::RunFrame(1.0f / 60.0f);
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (scene && scene->GetName() == name && zorvik::Hero::GetHero() && TopMenuName().starts_with("HUD")) return true;
    }
    return false;
}

// From the survival menu into the last level of today's run, its levels before it skipped.
inline bool ReachTheLastSurvivalLevel() {
    zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    if (!RunUntilMenu(zorvik::Constants::Menus::SurvivalMenu, 600)) return false;
    zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::SurvivalMenu>()->TryStartSurvival();
    if (!RunUntilMenu(zorvik::Constants::Menus::HUDSimpleMenu, 1200)) return false;
    for (int level = 0;; ++level) {
        if (!RunUntilMenu(zorvik::Constants::Menus::HUDMenu, 600)) return false;
        if (level + 1 >= zorvik::GameModeController::GetSurvivalLevelCount()) return true;
        zorvik::GameModeController::CompleteLevel();
        if (!RunUntilMenu(zorvik::Constants::Menus::SurvivalLoadingMenu, 120)) return false;
        if (!RunUntilMenu(zorvik::Constants::Menus::HUDSimpleMenu, 1200)) return false;
    }
}

}  // namespace testing_support
