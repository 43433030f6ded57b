// The account screen on the local back end and social network: what it shows for each account
// state, and its connect, unlink and change-user flows with the popups the player sees.
#include "online/PlayFabFacebookAccountUI.h"

#include <memory>
#include <string>

#include "SocialFixture.h"
#include "core/runtime/LayerManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Device.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "online/FacebookManager.h"
#include "online/PlayFabHideWhenLoggedIn.h"
#include "online/PlayFabManager.h"
#include "online/PlayfabAccountDisplay.h"

namespace {

using zorvik::FacebookManager;
using zorvik::PlayFabFacebookAccountUI;
using zorvik::PlayFabManager;

// Puts a complete account screen on top of the social fixture. The identity is set before the
// screen is made, so the social service already knows its user whenever a test connects.
class PlayFabFacebookAccountUITest : public online_test::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        engine::SocialIdentity identity;
        identity.id = "social-21";
        identity.name = "Tarlo Tester";
        social->SetIdentity(identity);
        screen = MakeScreen();
    }

    static PlayFabFacebookAccountUI* MakeScreen() {
        engine::GameObject* root = engine::GameObject::Create("AccountScreen");
        // The object stays inactive until all fields are set, so the screen doesn't become active
        // with missing parts.
        root->SetActive(false);
        auto* ui = root->AddComponent<PlayFabFacebookAccountUI>();
        ui->facebookName = online_test::Child(*root, "Name")->AddComponent<engine::RichText>();
        ui->signedInOptions = online_test::Child(*root, "SignedIn");
        ui->signedOutOptions = online_test::Child(*root, "SignedOut");
        ui->profilePicture = online_test::Child(*root, "Picture")->AddComponent<engine::MeshRenderer>();
        // The picture is set as a texture on the renderer's material, so the renderer needs one
        // before the screen is activated.
        ui->profilePicture->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("ProfilePicture"));
        ui->defaultProfileImage = engine::World::CreateAsset<engine::Texture2D>("DefaultProfile", 4, 4);
        root->SetActive(true);
        return ui;
    }

    std::string Name() const { return screen->facebookName->GetText(); }
    bool SignedIn() const { return screen->signedInOptions->ActiveSelf(); }
    bool SignedOut() const { return screen->signedOutOptions->ActiveSelf(); }
    // Reads the property the screen itself names, so the helper follows if that name changes.
    const engine::Texture* Picture() const {
        return screen->profilePicture->GetMaterial()->GetTexture(PlayFabFacebookAccountUI::ProfileTextureProperty);
    }

    // Connects through the screen and waits for the flow's last popup.
    std::string Connect() {
        // Login returns before the flow is done; the 20 frames cover the steps up to its last
        // popup. The text of the top popup is returned whatever it says, so a failed connection
        // shows its own message in the test output.
        screen->Login();
        RunFrames(20);
        return PopupText();
    }

    PlayFabFacebookAccountUI* screen = nullptr;
};

TEST_F(PlayFabFacebookAccountUITest, TheScreenShowsTheAccountState) {
    EXPECT_EQ(Name(), Text("ID_PLAYFAB_FACEBOOK_NOT_SIGNED_IN"));
    EXPECT_TRUE(SignedOut()) << "a guest may connect at once";
    EXPECT_FALSE(SignedIn());

    engine::Device::SetReachability(engine::InternetReachability::NotReachable);
    // No frame runs after the change of reachability, so the screen is told to refresh by hand.
    screen->SetAvailableOptions();
    EXPECT_EQ(Name(), Text("ID_NO_INTERNET_CONNECTION"));
    EXPECT_FALSE(SignedOut());
    // Restored before the login further down. The screen isn't refreshed here, so the next refresh
    // goes straight from the offline text to the soak text.
    engine::Device::SetReachability(engine::InternetReachability::ViaLocalAreaNetwork);

    zorvik::DebugTarloZorvik::SetForceDebug(true);
    zorvik::DebugSoakTest::SetSoakEnabled(true);
    screen->SetAvailableOptions();
    EXPECT_EQ(Name(), "Soak test enabled");
    EXPECT_FALSE(SignedOut());
    EXPECT_FALSE(SignedIn());
    zorvik::DebugSoakTest::SetSoakEnabled(false);

    // The device account: its id shows, and what hides while logged in is on the disabled layer.
    engine::GameObject* hidden = engine::GameObject::Create("LoginPrompt");
    // Both this component and the id display exist before the login, so they have to react to it
    // and not just read the state when created.
    hidden->AddComponent<zorvik::PlayFabHideWhenLoggedIn>();
    auto* display = engine::GameObject::Create("AccountId")->AddComponent<zorvik::PlayfabAccountDisplay>();
    display->versionText = engine::GameObject::Create("IdText")->AddComponent<engine::RichText>();
    ASSERT_TRUE(LoginAndWait());
    EXPECT_EQ(display->versionText->GetText(), PlayFabManager::PlayFabId());
    // Hiding is checked by the object's layer, not by its active flag.
    EXPECT_EQ(hidden->GetLayer(), zorvik::LayerManager::GetDisabledLayer());
    // A device login alone links no social account, so the screen still says "not signed in" and
    // keeps offering to connect.
    EXPECT_EQ(Name(), Text("ID_PLAYFAB_FACEBOOK_NOT_SIGNED_IN"));
    EXPECT_TRUE(SignedOut());

    // A cached picture of another social user is not this account's.
    FacebookManager::SetProfileImage(std::make_shared<engine::Texture2D>(), "someone-else");
    EXPECT_EQ(Picture(), screen->defaultProfileImage.Get());
}

TEST_F(PlayFabFacebookAccountUITest, ConnectingThenUnlinkingOffersTheConnectGroupAgain) {
    EXPECT_EQ(Connect(), Text("ID_PLAYFAB_LINK_FACEBOOK"));
    EXPECT_TRUE(PlayFabManager::facebookConnected);
    EXPECT_EQ(PlayFabManager::facebookId, "social-21");
    EXPECT_TRUE(SignedIn());
    EXPECT_FALSE(SignedOut());
    // Once linked, the name field changes from the prompt to the account's display name.
    EXPECT_EQ(Name(), PlayFabManager::displayName);

    screen->Unlink();
    RunFrame();
    ASSERT_EQ(PopupText(), Text("ID_PLAYFAB_UNLINK_FACEBOOK"));
    // The right button confirms the unlinking. In the change-user popup it is the left button that
    // starts the anonymous user.
    TopPopup()->RightPressed();
    // Checked before any frame runs: the waiting popup has to be up at once, as the answer comes
    // some frames later.
    EXPECT_EQ(PopupText(), Text("ID_PLAYFAB_PLEASE_WAIT"));
    RunFrames(10);
    EXPECT_EQ(PopupText(), Text("ID_PLAYFAB_UNLINK_FACEBOOK_SUCCESS"));
    EXPECT_FALSE(PlayFabManager::facebookConnected);
    EXPECT_TRUE(SignedOut());
    EXPECT_FALSE(SignedIn());
}

TEST_F(PlayFabFacebookAccountUITest, AChangeToAnAnonymousUserStartsAFreshGuest) {
    ASSERT_EQ(Connect(), Text("ID_PLAYFAB_LINK_FACEBOOK"));
    // A copy taken before the change, because the success text names the user who was left and the
    // manager's own field may no longer hold that name.
    const std::string name = PlayFabManager::displayName;
    screen->ChangeUser();
    RunFrame();
    ASSERT_EQ(PopupText(), Text("ID_PLAYFAB_CHANGE_USER"));
    TopPopup()->LeftPressed();
    RunFrames(10);
    EXPECT_EQ(PopupText(), zorvik::LocalisationManager::InsertValueString(Text("ID_PLAYFAB_CHANGE_USER_SUCCESS"), {name}));
    // The change ends logged out and on the default save user; it doesn't log the guest in by
    // itself.
    EXPECT_FALSE(PlayFabManager::IsLoggedIn());
    EXPECT_TRUE(zorvik::LoadSaveManager::IsDefaultUser());
}

// A ticket lost while a waiting popup shows still ends in a popup the player can close.
TEST_F(PlayFabFacebookAccountUITest, ALostTicketEndsTheWaitWithAClosablePopup) {
    ASSERT_EQ(Connect(), Text("ID_PLAYFAB_LINK_FACEBOOK"));
    engine::Services::Backend().ForgetAllCredentials();
    // Calls the step behind the confirmation popup directly. No frame runs before the check, so
    // the failure has to replace the waiting popup within the call.
    PlayFabFacebookAccountUI::UnlinkInternal();
    EXPECT_EQ(PopupText(), Text("ID_PLAYFAB_UNLINK_FACEBOOK_FAILED"));
    // Starts while the first failure popup is still open; its own failure text has to end up on
    // top.
    PlayFabFacebookAccountUI::ChangeUserAnonymous();
    EXPECT_EQ(PopupText(), Text("ID_PLAYFAB_CHANGE_USER_FAILED_DEVICE_DISCONNECT"));
}

}  // namespace
