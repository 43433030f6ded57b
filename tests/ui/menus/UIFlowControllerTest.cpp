/*
 * Drives the routes between the menu scene and the levels, and checks which menu, scene and
 * loading state each one ends in. A route either switches menus within the call, goes through the
 * loading menu, or loads a scene first, depending on what is already up and on the flags passed.
 * The fixture therefore keeps its managers alive across scene loads and lets a test add the menu
 * scene's objects itself. The caller's action is the common marker: the tests look at how often it
 * ran and what was on top then.
 */
#include "ui/menus/UIFlowController.h"

#include <string>
#include <vector>

#include "core/startup/LoadingController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "hero/Hero.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "screens/PodiumMenuBackground.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/SetDefaultMenu.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::UIFlowController;
using zorvik::UIMenuManager;
using Type = UIMenuManager::TransitionType;

// Provides the loading controller, the flow controller and one menu manager with every menu the
// routes below ask for by name.
class UIFlowControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        engine::GameObject::Create("Loading")->AddComponent<zorvik::LoadingController>();
        engine::GameObject::Create("Flow")->AddComponent<UIFlowController>();
        manager = ui_scene::MakeManager("Menus", [](engine::GameObject&, UIMenuManager& m) {
            for (const char* name : {"LoadingMenu", "MainMenu", "LevelMapMenu", "ArmouryMenu", "HUDSimpleMenu", "SurvivalMenu"})
                m.menus.emplace_back(ui_scene::MakeMenu(name, 0.25f, 0.25f));
        });
        // Long-lived, as the initialisation scene's managers are.
        const std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene()->GetRootGameObjects();
        // Without this the scene loads in the tests would destroy the manager that the fixture
        // points to.
        for (engine::GameObject* root : roots) engine::SceneManager::DontDestroyOnLoad(root);
        RunFrame();
    }

    // Puts the menu scene's hero and podium background into the current scene, which lets a route
    // find them without loading anything. They are created after SetUp and so are not kept across
    // a load.
    static void MenuSceneUp() {
        engine::GameObject::Create("Hero")->AddComponent<zorvik::Hero>();
        engine::GameObject::Create("Podium")->AddComponent<zorvik::PodiumMenuBackground>();
    }
    // Gives an empty string while an empty element is on top, so it can be compared without a null
    // check.
    std::string Top() const {
        const zorvik::UIMenu* menu = manager->GetCurrentMenu();
        return menu ? menu->GetGameObject()->GetName() : std::string();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->GetName(); }

    UIMenuManager* manager = nullptr;
};

TEST_F(UIFlowControllerTest, MenuSceneUpSwitchesAtOnceAndRunsTheActionInTheSameCall) {
    MenuSceneUp();
    manager->ShowMenu("MainMenu", UIMenuManager::StackOptions::Push);
    int calls = 0;
    UIFlowController::ShowLevelMap(Type::Forward, [&] { ++calls; }, false, false);
    // No frame has run since the call, so this also rules out a deferred callback.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Top(), "LevelMapMenu");
    EXPECT_EQ(manager->MenuStack().size(), 1u) << "the previous menus are cleared";
    EXPECT_FALSE(zorvik::LoadingController::IsLoading());
}

TEST_F(UIFlowControllerTest, ForcedLoadingScreenWithoutSceneLoadShowsLoadingThenTheMenu) {
    MenuSceneUp();
    const std::string scene = ActiveScene();
    // Records the top menu at the moment of the callback; looking only afterwards would not show
    // the order of the two.
    std::string topWhenCalled;
    UIFlowController::ShowArmoury(Type::Forward, [&] { topWhenCalled = Top(); }, true, false);
    // The loading menu is up as soon as the call returns, although the menu scene's objects are
    // present.
    EXPECT_EQ(Top(), "LoadingMenu");
    EXPECT_TRUE(zorvik::LoadingController::IsLoading());
    RunSeconds(1.0);
    EXPECT_EQ(topWhenCalled, "ArmouryMenu") << "the caller's action runs after the menu was asked for";
    EXPECT_EQ(ActiveScene(), scene) << "nothing was loaded";
}

// The three routes run in sequence and each starts from what the last one left: no menu scene,
// then the menu scene, then a level.
TEST_F(UIFlowControllerTest, RoutesWithoutTheMenuSceneLoadItFirst) {
    int calls = 0;
    UIFlowController::ShowArmoury(Type::Forward, [&] { ++calls; }, false, false);
    RunSeconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ActiveScene(), "ArmouryScene");
    EXPECT_TRUE(zorvik::PodiumMenuBackground::Exists());
    EXPECT_EQ(Top(), "ArmouryMenu");

    UIFlowController::StartLevel("Ocean01", "");
    RunSeconds(1.0);
    EXPECT_EQ(ActiveScene(), "Ocean01");
    EXPECT_EQ(Top(), "HUDSimpleMenu");
    // The level load has removed the podium background, which is why the next route has to load
    // the menu scene again.
    EXPECT_FALSE(zorvik::PodiumMenuBackground::Exists());

    UIFlowController::ShowMainMenu();
    RunSeconds(1.0);
    EXPECT_EQ(ActiveScene(), "ArmouryScene");
    EXPECT_EQ(Top(), "MainMenu");
}

TEST_F(UIFlowControllerTest, TheGameModeMenuIsTheMapForTheStoryAndTheSurvivalMenuForSurvival) {
    manager->ShowMenu("ArmouryMenu", UIMenuManager::StackOptions::Push);
    // Depth with the armoury on top. Switching by game mode must keep it, while a push would add
    // one.
    const size_t shown = manager->MenuStack().size();
    // Tried first, while a menu from neither mode is showing, so an unwanted change would be
    // visible.
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::None);
    UIFlowController::ShowGameModeMenu();
    EXPECT_EQ(Top(), "ArmouryMenu") << "no mode, no menu";
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    UIFlowController::ShowGameModeMenu();
    EXPECT_EQ(Top(), "SurvivalMenu");
    EXPECT_EQ(manager->MenuStack().size(), shown) << "in place of the menu that showed";
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Story);
    UIFlowController::ShowGameModeMenu();
    EXPECT_EQ(Top(), "LevelMapMenu");
    EXPECT_FALSE(manager->Transitioning()) << "at once";
}

TEST_F(UIFlowControllerTest, OnlyTheFirstDefaultMenuOfTheRunActs) {
    for (const char* name : {"LevelMapMenu", "ArmouryMenu"}) {
        engine::GameObject* go = engine::GameObject::Create(std::string("Default") + name);
        // Kept inactive until its menu has been assigned, so the component does not come alive
        // without one.
        go->SetActive(false);
        go->AddComponent<zorvik::SetDefaultMenu>()->menu = manager->GetMenu(name);
        go->SetActive(true);
    }
    RunFrame();
    // Both objects were activated before this frame; the first one created wins and clears the
    // shared flag, so the armoury's request is ignored.
    EXPECT_EQ(Top(), "LevelMapMenu");
    EXPECT_FALSE(zorvik::SetDefaultMenu::useDefaultMenu);
}

}  // namespace
