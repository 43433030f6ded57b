// Each weekday's daily survival run as a player meets it: started from the survival menu of the
// booted game, with the hero invincible the soak's taps alone play its levels in their order (the
// hero's own weapon does every kill), each to its end step, and the run's tally, with no error logged.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/SceneHelper.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "hero/HeroArmourController.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "screens/SurvivalMenu.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;
using zorvik::GameModeController;

std::string ActiveScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : std::string();
}

class WeekdaySurvivalRunsTest : public testing_support::EngineTest, public testing::WithParamInterface<int> {};

TEST_P(WeekdaySurvivalRunsTest, TheSoakPlaysTheDaysRunFromTheSurvivalMenuToItsTally) {
    const int day = GetParam();  // 5 January 2026 is a Monday
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 5 + day, 10).Ticks());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
    auto* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::SurvivalMenu>();
    ASSERT_NE(menu, nullptr);
    menu->TryStartSurvival();
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_EQ(GameModeController::SelectedMode(), zorvik::GameMode::Survival);
    std::vector<std::string> planned;
    for (const zorvik::Scene scene : GameModeController::survivalLevels) planned.push_back(zorvik::SceneHelper::Name(scene));
    EXPECT_EQ(planned.size(), day >= 5 ? 5u : 3u);

    engine::Random::InitState(engine::Random::DefaultSeed);
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    std::vector<std::string> played{ActiveScene()};
    std::string menus;  // the way the run took, shown when it goes wrong
    size_t completed = 0;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&completed] { ++completed; });
    zorvik::LevelController::onLevelFailed.Add(nullptr, [&menus] { menus += " (failed)"; });
    bool tallied = false;
    for (int frame = 0; frame < 60 * 1200 && !tallied; ++frame) {
        RunFrame();
        // The hero cannot die, so the run is the levels' own to the end.
        if (frame % 30 == 0)
            for (zorvik::HeroArmourController* armour : engine::GameObject::FindObjectsOfType<zorvik::HeroArmourController>())
                if (!armour->Invincible()) armour->Invincible(true);
        if (ActiveScene() != played.back() && GameModeController::SelectedMode() == zorvik::GameMode::Survival)
            played.push_back(ActiveScene());
        const std::string top = testing_support::TopMenuName();
        if (menus.empty() || menus.substr(menus.rfind(' ') + 1) != top) menus += " " + top;
        tallied = top == Constants::Menus::SurvivalProgressTally;
    }
    zorvik::DebugSoakTest::StopSoak();
    zorvik::LevelController::onLevelComplete.Clear();
    zorvik::LevelController::onLevelFailed.Clear();
    EXPECT_TRUE(tallied) << "under " << testing_support::TopMenuName() << " in " << ActiveScene();
    EXPECT_EQ(played, planned) << "menus:" << menus;
    EXPECT_EQ(completed, planned.size()) << "each level ends at its end step; menus:" << menus;
    EXPECT_EQ(engine::Log::Total(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryWeekday, WeekdaySurvivalRunsTest, testing::Range(0, 7));

}  // namespace
