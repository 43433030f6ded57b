// The survival menu as the booted game shows it in the menu scene: the podium films its map framing,
// the first run is free, and an outdated application prompts a logged-in player, whose "play anyway"
// still starts the run.
#include <optional>

#include "core/save/Constants.h"
#include "core/startup/LoadingController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hero/HeroCamera.h"
#include "levels/GameModeController.h"
#include "online/PlayFabManager.h"
#include "screens/PodiumMenuBackground.h"
#include "screens/SurvivalMenu.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;
using BootSurvivalMenuTest = testing_support::EngineTest;

// Goes through the tutorial to the survival menu, checks its backdrop and free run, then logs in
// and raises the required version before trying to start.
TEST_F(BootSurvivalMenuTest, AnOutdatedAppPromptsALoggedInPlayerWhoCanStillPlay) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::UIFlowController::ShowSurvivalMenu(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
    ASSERT_TRUE(zorvik::PodiumMenuBackground::Exists());
    const zorvik::PodiumMenuBackground* backdrop = zorvik::PodiumMenuBackground::instance.Get();
    EXPECT_TRUE(backdrop->mapState);
    // An exact comparison: by the time the menu has come up, the camera's pan has to equal the map
    // framing's.
    EXPECT_EQ(zorvik::HeroCamera::Instance()->dynamicPan->GetLocalPosition(), backdrop->mapCamera.pan);
    auto* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::SurvivalMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->freeIcon->ActiveSelf());

    // Empty until the callback answers, so a login that never replies within the three frames
    // fails the assertion just as a refused one does.
    std::optional<bool> loggedIn;
    zorvik::PlayFabManager::LoginWithDeviceID([&](bool ok) { loggedIn = ok; }, true, {});
    RunFrames(3);
    ASSERT_TRUE(loggedIn.value_or(false));
    // The required version is a static, set here by hand to one far ahead so that the application
    // counts as outdated.
    zorvik::SurvivalMenu::onlineRequiredVersion = "99.0";
    menu->TryStartSurvival();
    RunFrames(20);
    ASSERT_TRUE(zorvik::UIPopupMananger::IsCurrentPopup(Constants::Popups::GenericPopup));
    // The start has to wait for the player's answer: twenty frames on, the prompt is up and no
    // load has begun.
    EXPECT_FALSE(zorvik::LoadingController::IsLoading()) << "nothing starts behind the prompt";
    auto* popup = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::GenericPopup>();
    ASSERT_NE(popup, nullptr);
    // The left button is the one that plays anyway. No frame runs before the next check, so the
    // press itself must begin the loading.
    popup->LeftPressed();
    EXPECT_TRUE(zorvik::LoadingController::IsLoading()) << "play anyway";
}

}  // namespace
