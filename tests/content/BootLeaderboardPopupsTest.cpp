// The leaderboard popups as the booted game shows them over the survival menu: the leaderboard from
// its button, then a settled round's prize case and a consolation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "engine/core/Engine.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "levels/SurvivalLevels.h"
#include "online/LeaderboardConsolationPopup.h"
#include "online/LeaderboardPopup.h"
#include "online/LeaderboardPrizePopup.h"
#include "online/PlayFabManager.h"
#include "screens/SurvivalMenu.h"
#include "support/MenuWaits.h"
#include "support/PlayFabFixture.h"
#include "ui/input/UIDragScroll.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using testing_support::TopPopup;

using zorvik::Constants;
using zorvik::PlayFabManager;
using zorvik::UIPopupMananger;
using Rows = std::vector<engine::LeaderboardEntry>;

constexpr const char* kDaily = zorvik::SurvivalMenu::kLeaderboardStatistic;

// The game on one back-end folder, which other players' games share from their own devices.
class BootLeaderboardPopupsTest : public online_test::PlayFabFixture {
protected:
    // Another player's game, on its own device, data folder and client, logs in under a name and posts
    // today's score; the child's exit code, 0 when all of that answered.
    int PlayElsewhere(const std::string& device, const std::string& name, int32_t score) {
        return RunChild([&] {
            StartProcess(DataDir() + "/" + device, device);
            bool named = false;
            backend->LoginWithDeviceId(device, "", true, {}, [&](const engine::LoginResult& login) {
                PlayFabManager::SetPlayFabId(login.playerId);
                backend->UpdateDisplayName(name, [&](const std::string&) { named = true; }, nullptr);
            }, nullptr);
            RunFrames(4);
            return named && SubmitToCurrentVersion(kDaily, score);
        });
    }

    static void TapOn(const engine::GameObject* target) {
        const engine::GameObject* cameraObject = engine::GameObject::Find("UICamera");
        ASSERT_NE(cameraObject, nullptr);
        const engine::Vector3 p =
            cameraObject->GetComponent<engine::Camera>()->WorldToScreenPoint(target->GetTransform()->GetPosition());
        Tap({p.x, p.y});
    }
};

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
    // Two other players post today's scores from their own games, before this one starts.
    ASSERT_EQ(PlayElsewhere("device-2", "Ilsa", 900), 0);
    ASSERT_EQ(PlayElsewhere("device-3", "Brom", 300), 0);

    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
    auto* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::SurvivalMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(RunUntilNoPopup(600));

    ASSERT_TRUE(LoginAndWait());
    ASSERT_TRUE(SubmitToCurrentVersion(kDaily, 500));
    const std::string me = PlayFabManager::PlayFabId();

    // The popup's fetch has everyone around the player, best first.
    std::optional<Rows> fetched;
    PlayFabManager::GetFriendsLeaderboardAroundPlayer(kDaily, zorvik::LeaderboardPopup::RowCount,
                                                      [&](bool ok, const Rows* rows) { if (ok && rows) fetched = *rows; });
    RunFrames(3);
    ASSERT_TRUE(fetched);
    ASSERT_EQ(fetched->size(), 3u);
    EXPECT_EQ((*fetched)[0].statValue, 900);
    EXPECT_EQ((*fetched)[1].playerId, me);
    EXPECT_EQ((*fetched)[2].statValue, 300);

    // The player taps the menu's leaderboard button.
    const engine::Transform* button = menu->GetTransform()->Find("LeaderboardButton");
    ASSERT_NE(button, nullptr);
    TapOn(button->GetGameObject());
    ASSERT_TRUE(RunUntilPopup(Constants::Popups::LeaderboardPopup, 60));
    auto* board = TopPopup<zorvik::LeaderboardPopup>();
    ASSERT_NE(board, nullptr);
    RunFrames(5);
    ASSERT_EQ(board->playerEntries.size(), 3u);
    const struct {
        const char* name;
        const char* score;
    } shown[] = {{"Ilsa", "900"}, {"", "500"}, {"Brom", "300"}};  // the player has set no name
    for (int i = 0; i < 3; ++i) {
        const zorvik::LeaderboardPlayerEntry& row = *board->playerEntries[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.playerName->GetText(), shown[i].name);
        EXPECT_EQ(row.score->GetText(), shown[i].score);
        EXPECT_EQ(row.rank->GetText(), zorvik::LocalisationManager::GetPlaceString(i + 1));
        EXPECT_TRUE(row.GetGameObject()->ActiveInHierarchy());
    }
    EXPECT_EQ(board->playerEntries[1]->playerId, me);

    // Focused on the player's own row, the list comes to rest on it.
    zorvik::UIDragScroll& scroller = *board->scroller;
    ASSERT_EQ(scroller.landingPoints.size(), 3u);
    EXPECT_NE(scroller.GetFinalRestPosition(), scroller.landingPoints[1]);
    board->FocusOnPlayer(me, false);
    RunFrames(60);
    EXPECT_EQ(scroller.GetFinalRestPosition(), scroller.landingPoints[1]);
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
