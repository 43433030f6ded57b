// A daily survival run in the booted game: started from the survival menu, its levels follow one
// another through the survival loading menu and its progress row, and the last one leads to the
// run's tally and the completion prize of the day it was won.
#include <filesystem>
#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/SceneHelper.h"
#include "debug/DebugSoakTest.h"
#include "core/time/UnbiasedTime.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/RichText.h"
#include "engine/time/DeviceClock.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/OwedRewardCases.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/SurvivalLevels.h"
#include "online/LeaderboardPrizeOffer.h"
#include "online/LeaderboardPrizePopup.h"
#include "screens/SurvivalMenu.h"
#include "screens/SurvivalProgressPanel.h"
#include "screens/TallyScreen.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "support/RestartRuns.h"
#include "ui/input/UIElement.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using testing_support::TopPopup;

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

// The popup of that kind on top of the popup stack, or none.
// One frame of a player who taps through a tally, declining the doubler, puts away the popups that
// follow it and opens a case as it is revealed; a completion prize offered is left for the test.
void PlayerFrame() {
    if (auto* popup = TopPopup<zorvik::GenericPopup>()) popup->LeftPressed();
    if (auto* opening = TopPopup<zorvik::CrateRewardPopup>()) opening->OnPressed();
    if (auto* summary = TopPopup<zorvik::CrateRewardSummaryPopup>(); summary && !summary->Dismissed()) summary->Dismiss();
    if (testing_support::TopMenuName() == Constants::Menus::TallyMenu) {
        const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu();
        auto* tally = menu->GetGameObject()->GetComponentInChildren<zorvik::TallyScreen>();
        if (tally && tally->doublerButton && tally->doublerButton->State() != zorvik::UIElement::UIElementState::Disabled &&
            zorvik::TallyScreen::waitingForDoubler)
            tally->DoublerNoThanksPressed();
    }
    engine::Engine::RunFrame(1.0f / 60.0f);
}

zorvik::LeaderboardPrizePopup* PrizeOffered() {
    auto* popup = TopPopup<zorvik::LeaderboardPrizePopup>();
    return popup && !popup->Dismissed() ? popup : nullptr;
}

// The last level won; its tally played to the completion prize offered in the survival menu, which
// the player collects. The case it offered.
zorvik::RewardCase* WinTheRunAndCollect() {
    GameModeController::CompleteLevel();
    for (int frame = 0; frame < 3000 && !PrizeOffered(); ++frame) PlayerFrame();
    zorvik::LeaderboardPrizePopup* popup = PrizeOffered();
    if (!popup || !popup->currentOffer) return nullptr;
    zorvik::RewardCase* offered = popup->currentOffer->rewardCase.Get();
    popup->OnCollect();
    for (int frame = 0; frame < 3000 && !zorvik::OwedRewardCases::All().empty(); ++frame) PlayerFrame();
    return offered;
}

zorvik::RewardCase* PrizeOf(const engine::DateTime& day) { return zorvik::SurvivalLevels::GetSurvivalCompletionPrize(day); }

std::string CaseId(const zorvik::RewardCase* shown) { return shown ? shown->caseId : std::string("no case"); }

// A run won two seconds before UTC midnight: its completion prize is that day's, whether the survival
// menu offers it after midnight in the same session or after a restart the next morning; the prize
// counts for that day only, so the next day's first won run wins the next day's own prize.
TEST_F(BootSurvivalRunTest, ACompletionPrizeWonBeforeMidnightIsTheWinningDaysPrize) {
    const engine::DateTime day(2026, 1, 8);  // a Thursday, whose prize is a common case
    const engine::DateTime nextDay = day.AddDays(1.0);
    engine::DeviceClock::SetUtcNowTicks(day.AddHours(20.0).Ticks());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    ASSERT_NE(PrizeOf(day), nullptr);
    ASSERT_NE(PrizeOf(day), PrizeOf(nextDay)) << "a Friday with its day of the year divisible by 3 gives a heroic one";
    ASSERT_TRUE(testing_support::ReachTheLastSurvivalLevel());
    engine::DeviceClock::SetUtcNowTicks(day.AddDays(1.0).AddSeconds(-2.0).Ticks());

    for (const bool restarted : {false, true}) {
        const std::string folder = DataDir() + (restarted ? "-restarted" : "-same-session");
        testing_support::CopyFolder(DataDir(), folder);
        testing_support::InChild<int>([&] {
            SCOPED_TRACE(restarted ? "offered after a restart the next morning" : "offered after midnight");
            engine::Paths::SetPersistentDataPath(folder);
            zorvik::RewardCase* offered = nullptr;
            if (restarted) {
                GameModeController::CompleteLevel();
                EXPECT_TRUE(GameModeController::CompletionPrizeWon);
                // The game ends at the tally, and starts again from what it saved the next morning.
                zorvik::LoadSaveManager::Save();
                engine::Statics::ResetAll();
                engine::DeviceClock::SetUtcNowTicks(nextDay.AddHours(9.0).Ticks());
                engine::Paths::SetPersistentDataPath(folder);
                engine::SceneManager::LoadScene(0);
                EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1200));
                EXPECT_TRUE(GameModeController::CompletionPrizeWon);
                zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr,
                                                           false, false);
                for (int frame = 0; frame < 1200 && !PrizeOffered(); ++frame) PlayerFrame();
                zorvik::LeaderboardPrizePopup* popup = PrizeOffered();
                EXPECT_NE(popup, nullptr);
                if (popup) {
                    offered = popup->currentOffer->rewardCase.Get();
                    popup->OnCollect();
                }
                for (int frame = 0; frame < 3000 && !zorvik::OwedRewardCases::All().empty(); ++frame) PlayerFrame();
            } else {
                offered = WinTheRunAndCollect();
                EXPECT_EQ(zorvik::UnbiasedTime::UtcNow().Date().ToIsoString(), nextDay.ToIsoString()) << "offered after midnight";
            }
            EXPECT_EQ(CaseId(offered), CaseId(PrizeOf(day))) << "the winning day's prize";
            EXPECT_FALSE(GameModeController::CompletionPrizeWon);
            EXPECT_EQ(GameModeController::lastSurvivalCompletionPrize.Date().ToIsoString(), day.ToIsoString());
            EXPECT_FALSE(GameModeController::IsCompletionPrizeAwarded()) << "the next day's is still to win";

            EXPECT_TRUE(testing_support::ReachTheLastSurvivalLevel());
            EXPECT_EQ(CaseId(WinTheRunAndCollect()), CaseId(PrizeOf(nextDay))) << "the next day's run wins its own prize";
            EXPECT_TRUE(GameModeController::IsCompletionPrizeAwarded());
            return 0;
        });
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
