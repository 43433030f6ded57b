// The gameplay soak on the whole game, as `zorvik --soak gameplay` runs it: from the first run's
// tutorial through the title screen and the level map into a mission and back, by its own taps; and
// on a map the player has scrolled back, into a level it chose there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/io/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelSelector.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"

namespace {

using zorvik::Constants;
using zorvik::DebugSoakTest;

class SoakPlaythroughTest : public testing_support::EngineTest {
protected:
    // Boots the game with the debug tools forced on and starts the gameplay soak once its tool exists.
    static void BootSoaking() {
        zorvik::DebugTarloZorvik::SetForceDebug(true);
        engine::SceneManager::LoadScene(0);
        for (int frame = 0; frame < 600 && !DebugSoakTest::Instance(); ++frame) RunFrame();
        ASSERT_NE(DebugSoakTest::Instance(), nullptr) << "the initialisation scene carries the soak tool";
        DebugSoakTest::StartGameplaySoak(false);
    }
};

TEST_F(SoakPlaythroughTest, TheSoakTapsItsWayFromTheMapIntoALevelAndBackToTheMap) {
    BootSoaking();
    int loads = 0;
    engine::SceneManager::sceneLoaded.Add(nullptr, [&loads](engine::Scene*, engine::LoadSceneMode) { ++loads; });
    std::string shown;
    std::string route;
    bool mapShown = false;
    bool levelFromMap = false;
    bool backOnMap = false;
    // From the armoury after the mission the soak may take a survival run before it opens the map.
    for (int frame = 0; frame < 60 * 900 && !backOnMap; ++frame) {
        RunFrame();
        const std::string top = testing_support::TopMenuName();
        if (top == shown) continue;
        shown = top;
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        route += " " + top + (scene ? "@" + scene->GetName() : std::string());
        if (top == Constants::Menus::LevelMapMenu) {
            backOnMap = levelFromMap;
            mapShown = true;
        }
        if (mapShown && (top == Constants::Menus::HUDMenu || top == Constants::Menus::HUDSimpleMenu)) levelFromMap = true;
    }
    SCOPED_TRACE("menus shown:" + route);
    EXPECT_NE(route.find(" MainMenu"), std::string::npos) << "the tutorial ends through its end step";
    EXPECT_TRUE(mapShown) << "the title's start button";
    EXPECT_TRUE(levelFromMap) << "a map node (and a mission's start-level popup)";
    EXPECT_TRUE(backOnMap) << "the level's end leads back to the map";
    EXPECT_GE(loads, 3) << "the tutorial, the menu scene and the mission";
    EXPECT_EQ(DebugSoakTest::ScenesLoaded(), loads) << "its progress lines count every scene it loaded";
    EXPECT_EQ(engine::Log::Total(engine::LogLevel::Error), 0u);
}

// The map's camera looks along its path, so the nodes further along stand behind nearer ones. A
// player who has scrolled the map back leaves the next level's node far off, its middle hidden
// behind an earlier node; the soak used to tap that middle, which reached the earlier node, and
// the map refuses soak taps on any node but the chosen one.
TEST_F(SoakPlaythroughTest, OnAMapScrolledBackTheSoakPlaysALevelItChoseThere) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    // A player into the second world: every level before the next one played.
    const std::vector<zorvik::LevelDefinition*> levels = zorvik::LevelController::LevelDefinitions();
    constexpr size_t kNext = 14;
    ASSERT_GT(levels.size(), kNext);
    for (size_t i = 0; i < kNext; ++i) {
        levels[i]->Unlock();
        levels[i]->MarkAsComplete();
    }
    levels[kNext]->Unlock();
    zorvik::LevelController::SetSelectedLevel(levels[kNext - 1]);
    zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, {}, true, true);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 3000));
    RunSeconds(3.0);

    // The player drags the map back, a node a flick.
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    for (int flick = 0; flick < 10; ++flick) {
        TouchDown(1, {w * 0.5f, h * 0.3f});
        RunFrame();
        for (int i = 1; i <= 5; ++i) {
            TouchMove(1, {w * 0.5f, h * (0.3f + 0.1f * static_cast<float>(i))}, {0.0f, h * 0.1f});
            RunFrame();
        }
        TouchUp(1, {w * 0.5f, h * 0.8f});
        RunFrame();
        RunSeconds(1.0);
    }
    const auto maps = engine::GameObject::FindObjectsOfType<zorvik::LevelMapController>();
    ASSERT_EQ(maps.size(), 1u);
    const zorvik::LevelMapController* map = maps.front();
    const engine::Camera* camera = zorvik::LevelMapController::GetMapCamera();
    const zorvik::MapLevelSelector* next = map->GetMapLevelSelector(levels[kNext]);
    ASSERT_NE(next, nullptr);
    {
        const engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(next->GetTransform()->GetPosition()));
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(ray.origin, ray.direction, hit));
        ASSERT_NE(hit.collider->GetGameObject(), next->GetGameObject()) << "the next level's node stands behind an earlier one";
    }

    // The soak's chosen level is the one that starts, from the map.
    std::string chosen;
    std::string started;
    const uint64_t listener = zorvik::LevelController::onLevelStart.Add(nullptr, [&started] {
        if (const zorvik::LevelDefinition* level = zorvik::LevelController::CurrentLevel()) started = level->GetName();
    });
    DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < 60 * 120 && started.empty(); ++frame) {
        RunFrame();
        if (const zorvik::MapLevelSelector* node = DebugSoakTest::MapChoice()) chosen = node->levelDefinition->GetName();
    }
    zorvik::LevelController::onLevelStart.Remove(listener);
    ASSERT_FALSE(started.empty()) << "a level starts from the map";
    EXPECT_EQ(started, chosen);
    EXPECT_TRUE(Logged("Soak: chose " + chosen + " on the map"));
    EXPECT_EQ(zorvik::GameModeController::SelectedMode(), zorvik::GameMode::Story);
}

}  // namespace
