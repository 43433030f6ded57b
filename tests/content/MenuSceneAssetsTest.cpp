// Coming back to the menu scene, as every run of a level does, builds its objects again but not
// the level map's meshes, materials, clips and controllers: those are kept from the first load.
// Playing a mission again leaves no assets of the last run behind.
#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "screens/MapLevelSelector.h"
#include "screens/StartLevelPopup.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"

namespace {

using zorvik::Constants;

using MenuSceneAssetsTest = testing_support::EngineTest;

TEST_F(MenuSceneAssetsTest, ReloadingTheMenuSceneWithItsLevelMapAddsNoAssets) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1800));
    const auto reload = [] {
        engine::SceneManager::LoadScene(zorvik::SceneHelper::Index(zorvik::Scene::ArmouryScene));
        RunFrames(5);
        zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 600));
        RunFrames(60);
    };
    reload();
    const size_t first = engine::World::AssetCount();
    for (int i = 0; i < 3; ++i) reload();
    // The map's node looks, pins and clips were hundreds a load, the hero camera's vignette copied
    // its material at each.
    EXPECT_EQ(engine::World::AssetCount(), first) << "every load of the map made its node looks again";
}

// A popup is built anew each time it shows; the medals' own material copies went with it.
TEST_F(MenuSceneAssetsTest, ShowingTheStartLevelPopupAgainAddsNoAssets) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1800));
    zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 600));
    // A mission without medals yet: its popup greys all three.
    engine::GameObject* nodeObject = engine::GameObject::Find("Ocean01");
    ASSERT_NE(nodeObject, nullptr);
    zorvik::MapLevelSelector* node = nodeObject->GetComponent<zorvik::MapLevelSelector>();
    ASSERT_NE(node, nullptr);
    const auto show = [node] {
        zorvik::StartLevelPopup* popup = zorvik::StartLevelPopup::Show(node);
        ASSERT_NE(popup, nullptr);
        RunFrames(30);
        popup->Dismiss();
        RunFrames(60);
    };
    show();
    const size_t first = engine::World::AssetCount();
    for (int i = 0; i < 3; ++i) show();
    EXPECT_EQ(engine::World::AssetCount(), first);
}

// Every level load pools its enemies and hostages anew; each made its own animation override
// controller (a hostage one per spawn) and left it behind when the level went.
TEST_F(MenuSceneAssetsTest, PlayingAMissionAgainAddsNoAssets) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    // A run of the mission under the soak, then back to the map.
    const auto play = [] {
        ASSERT_TRUE(testing_support::EnterLevel("Ocean02"));
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        RunSeconds(20.0);
        zorvik::DebugSoakTest::StopSoak();
        zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, nullptr, true, true);
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 600));
        RunFrames(60);
    };
    play();
    play();
    const size_t second = engine::World::AssetCount();
    play();
    EXPECT_EQ(engine::World::AssetCount(), second);
}

}  // namespace
