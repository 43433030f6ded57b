// A daily survival run in the booted game: started from the survival menu, its levels follow one
// another through the survival loading menu and its progress row, and the last one leads to the
// run's tally.
#include <string>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/SceneHelper.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/RichText.h"
#include "engine/time/DeviceClock.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/SurvivalLevels.h"
#include "screens/SurvivalMenu.h"
#include "screens/SurvivalProgressPanel.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;
using zorvik::GameModeController;
using BootSurvivalRunTest = testing_support::EngineTest;

std::string ActiveScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : std::string();
}

TEST_F(BootSurvivalRunTest, ARunFromTheSurvivalMenuPlaysTodaysLevelsAndReachesItsTally) {
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 7, 10).Ticks());  // a Wednesday
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
    auto* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::SurvivalMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->levelsCount->GetText(), "3");
    ASSERT_NE(zorvik::SurvivalLevels::instance.Get(), nullptr) << "the initialisation scene's survival levels";
    EXPECT_NE(zorvik::SurvivalLevels::GetSurvivalDefinition(engine::DateTime::UtcNow())->previewImage.Get(), nullptr);
    ASSERT_FALSE(GameModeController::HasMadeSurvivalAttempt());

    menu->TryStartSurvival();
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_EQ(GameModeController::GetSurvivalLevelCount(), 3);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(GameModeController::GetSurvivalLevelIndex(), level);
        EXPECT_EQ(ActiveScene(), zorvik::SceneHelper::Name(GameModeController::survivalLevels[static_cast<size_t>(level)]));
        // The level has begun (its full HUD is up), then its end step runs.
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 600)) << level;
        GameModeController::CompleteLevel();
        if (level == 2) break;
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalLoadingMenu, 120)) << level;
        const zorvik::UIMenu* loading = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu();
        const auto* panel = loading->GetGameObject()->GetComponentInChildren<zorvik::SurvivalProgressPanel>();
        ASSERT_NE(panel, nullptr);
        RunFrames(30);
        EXPECT_EQ(panel->DisplayedLevels().size(), 3u) << "two level nodes and the last one";
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) << level;
    }
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalProgressTally, 600));
    EXPECT_TRUE(GameModeController::HasMadeSurvivalAttempt()) << "the attempt is the run's tally";
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::TallyMenu, 1200));
    EXPECT_EQ(GameModeController::GetSurvivalLevelIndex(), 2);
    EXPECT_EQ(engine::Log::Total(engine::LogLevel::Error), 0u);
}

// The soak's taps reach the survival menu's buttons: left there, it plays today's run.
TEST_F(BootSurvivalRunTest, TheSoakInTheSurvivalMenuStartsTodaysRun) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 10, 10).Ticks());  // a Saturday
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
    // The soak's taps from a known draw, whatever the tutorial before it drew.
    engine::Random::InitState(engine::Random::DefaultSeed);
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    bool started = false;
    for (int frame = 0; frame < 60 * 120 && !started; ++frame) {
        RunFrame();
        started = GameModeController::SelectedMode() == zorvik::GameMode::Survival &&
                  GameModeController::GetSurvivalLevelCount() == 5 &&
                  ActiveScene() == zorvik::SceneHelper::Name(GameModeController::survivalLevels.front());
    }
    zorvik::DebugSoakTest::StopSoak();
    EXPECT_TRUE(started) << "the soak's run of four levels and a boss is under way";
}

}  // namespace
