// Coming back to the menu scene, as every run of a level does, builds its objects again but not
// the level map's meshes, materials, clips and controllers: those are kept from the first load.
#include "core/save/Constants.h"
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
    // The map's node looks, pins and clips were hundreds a load; a renderer's own material copy
    // (the hero camera's vignette) is still made anew with each load.
    EXPECT_LE(engine::World::AssetCount(), first + 3 * 2) << "every load of the map made its node looks again";
}

}  // namespace
