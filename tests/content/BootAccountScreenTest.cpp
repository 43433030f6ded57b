// The account screen in the booted game: reached from the menus' settings, it offers a guest the
// connect button, and connecting links a social account and says so.
#include <string>

#include "core/save/Constants.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/RichText.h"
#include "online/PlayFabFacebookAccountUI.h"
#include "online/PlayFabManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/TZUIHelpers.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;
using BootAccountScreenTest = testing_support::EngineTest;

// Reads the message of the popup on top of the popup layer. The layer, its current menu, the
// GenericPopup component and its info label may each be absent; the result is then an empty
// string, so a comparison fails instead of crashing.
std::string TopPopupText() {
    const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
    const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
    const zorvik::GenericPopup* popup = top ? top->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr;
    return popup && popup->info ? popup->info->GetText() : std::string();
}

TEST_F(BootAccountScreenTest, TheSettingsLeadToTheAccountScreenWhereAGuestConnects) {
    // Starts the game from its first scene. The HUD comes before the main menu, so the tutorial
    // has to run its course, and the second wait has its own frame limit.
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::SimplePopup* settings =
        zorvik::SimplePopup::GetInstance(Constants::Popups::SettingsPopup, zorvik::UIMenuManager::StackOptions::Push);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->GetGameObject()->GetTransform()->Find("Content/AccountButton"), nullptr);
    // The button's presence is checked above, but the screen is opened by calling the helper
    // directly rather than by a press.
    settings->GetGameObject()->GetComponent<zorvik::TZUIHelpers>()->DisplayAccountSettingsMenu();
    RunFrames(30);
    auto* screen = engine::GameObject::FindObjectOfType<zorvik::PlayFabFacebookAccountUI>();
    ASSERT_NE(screen, nullptr);
    // Compared with the localised string, so that rewording the text does not break the test.
    EXPECT_EQ(screen->facebookName->GetText(), zorvik::LocalisationManager::GetLocalisedString("ID_PLAYFAB_FACEBOOK_NOT_SIGNED_IN"));
    EXPECT_TRUE(screen->signedOutOptions->ActiveSelf());
    EXPECT_FALSE(screen->signedInOptions->ActiveSelf());

    screen->Login();
    // Gives the login and the link time to finish and the popup time to open.
    RunFrames(60);
    EXPECT_EQ(TopPopupText(), zorvik::LocalisationManager::GetLocalisedString("ID_PLAYFAB_LINK_FACEBOOK"));
    EXPECT_TRUE(zorvik::PlayFabManager::facebookConnected);
    // The screen was not reopened, so it must have switched its own options once the link was
    // made.
    EXPECT_TRUE(screen->signedInOptions->ActiveSelf());
}

}  // namespace
