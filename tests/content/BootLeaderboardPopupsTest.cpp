// The leaderboard popups as the booted game shows them over the survival menu: the leaderboard from
// its button, then a settled round's prize case and a consolation.
#include <cstdint>
#include <optional>
#include <string>

#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "engine/core/Engine.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/RichText.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "levels/SurvivalLevels.h"
#include "online/LeaderboardConsolationPopup.h"
#include "online/LeaderboardPopup.h"
#include "online/LeaderboardPrizePopup.h"
#include "online/PlayFabManager.h"
#include "screens/SurvivalMenu.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;
using zorvik::UIPopupMananger;
using BootLeaderboardPopupsTest = testing_support::EngineTest;

template <class T>
T* TopPopup() {
    const zorvik::UIMenu* top = UIPopupMananger::GetInstance()->GetCurrentMenu();
    return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
}

bool RunUntilPopup(const char* name, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (UIPopupMananger::IsCurrentPopup(name)) return true;
        engine::Engine::RunFrame(1.0f / 60.0f);
    }
    return UIPopupMananger::IsCurrentPopup(name);
}

bool RunUntilNoPopup(int frames) {
    for (int i = 0; i < frames && UIPopupMananger::IsShowingPopup(); ++i) engine::Engine::RunFrame(1.0f / 60.0f);
    return !UIPopupMananger::IsShowingPopup();
}

TEST_F(BootLeaderboardPopupsTest, TheSurvivalMenuShowsTheBoardThenASettledPrizeAndAConsolation) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
    auto* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::SurvivalMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(RunUntilNoPopup(600));

    std::optional<bool> loggedIn;
    zorvik::PlayFabManager::LoginWithDeviceID([&](bool ok) { loggedIn = ok; }, true, {});
    RunFrames(3);
    ASSERT_TRUE(loggedIn.value_or(false));
    std::optional<uint32_t> version;
    zorvik::PlayFabManager::GetLeaderboardVersion(zorvik::SurvivalMenu::kLeaderboardStatistic,
                                                  [&](bool ok, uint32_t v) { if (ok) version = v; });
    RunFrames(3);
    ASSERT_TRUE(version);
    zorvik::PlayFabManager::SubmitLeaderboardScore(zorvik::SurvivalMenu::kLeaderboardStatistic, 12345, *version, nullptr);
    RunFrames(3);

    menu->ShowLeaderboard();
    ASSERT_TRUE(RunUntilPopup(Constants::Popups::LeaderboardPopup, 60));
    auto* board = TopPopup<zorvik::LeaderboardPopup>();
    ASSERT_NE(board, nullptr);
    RunFrames(5);
    ASSERT_EQ(board->playerEntries.size(), 1u) << "the player's own row";
    EXPECT_EQ(board->playerEntries[0]->score->GetText(), "12345");
    board->Dismiss();
    ASSERT_TRUE(RunUntilNoPopup(120));

    // A settled round's prize shows over the menu and opens its case.
    zorvik::SurvivalLevels::AwardLeaderboardPrize(0, 12);
    ASSERT_TRUE(RunUntilPopup(Constants::Popups::LeaderboardPrizePopup, 120));
    auto* prize = TopPopup<zorvik::LeaderboardPrizePopup>();
    ASSERT_NE(prize, nullptr);
    EXPECT_NE(prize->modeRound->GetText().find("12"), std::string::npos);
    EXPECT_FALSE(prize->prizeText->GetText().empty());
    prize->OnCollect();
    ASSERT_TRUE(RunUntilPopup(Constants::Popups::CrateRewardPopup, 60));
    // The player taps through the opening and closes the summary.
    for (int frame = 0; frame < 3000 && UIPopupMananger::IsShowingPopup(); ++frame) {
        if (frame % 30 == 29) {
            if (auto* opening = TopPopup<zorvik::CrateRewardPopup>()) opening->OnPressed();
            else if (auto* summary = TopPopup<zorvik::CrateRewardSummaryPopup>()) summary->Dismiss();
        }
        RunFrame();
    }
    ASSERT_FALSE(UIPopupMananger::IsShowingPopup()) << "the case opening ends";

    zorvik::SurvivalLevels::AwardLeaderboardPrize(5000, 12);
    ASSERT_TRUE(RunUntilPopup(Constants::Popups::LeaderboardConsolationPopup, 120));
    const int coins = zorvik::VirtualCurrencyManager::GetTotal(zorvik::StatID::CurrencyCoins);
    TopPopup<zorvik::LeaderboardConsolationPopup>()->OnCollect();
    RunFrames(120);
    EXPECT_EQ(zorvik::VirtualCurrencyManager::GetTotal(zorvik::StatID::CurrencyCoins), coins + 100);
}

}  // namespace
