// The gameplay soak on the whole game, as `zorvik --soak gameplay` runs it: from the first run's
// tutorial through the title screen and the level map into a mission and back, by its own taps.
#include <gtest/gtest.h>

#include <string>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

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

}  // namespace
