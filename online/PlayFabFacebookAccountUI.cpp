/*
 * Drives the account panel and the flows that connect, unlink or change the Facebook account
 * behind a PlayFab player. While enabled, the component listens for profile and account changes
 * and redraws its name, picture and button groups from the state held by PlayFabManager and
 * FacebookManager. The flows are chains of static callbacks, so they do not depend on the panel
 * staying alive. Each one saves first, shows a waiting or choice popup, and passes a success flag
 * to the next step until a closing message. The previous account's name and id are kept in statics
 * across those steps.
 */
#include "online/PlayFabFacebookAccountUI.h"

#include <functional>

#include "core/save/LoadSaveManager.h"
#include "debug/DebugSoakTest.h"
#include "engine/core/Statics.h"
#include "engine/io/Device.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/services/SocialLoginService.h"
#include "engine/text/RichText.h"
#include "online/FacebookManager.h"
#include "online/PlayFabManager.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// Details of the account being left, recorded before a switch because PlayFabManager's own values
// may describe the new account by the time the closing message is built.
std::string PlayFabFacebookAccountUI::previousAccountName;
std::string PlayFabFacebookAccountUI::previousAccountId;

namespace {

using Stack = GenericPopup::StackOptions;
using Action = GenericPopup::Action;

constexpr const char* kGamePage = "https://www.example.com/tarlozorvik";

const engine::ClassRegistration<PlayFabFacebookAccountUI> registration{"PlayFabFacebookAccountUI", [](auto& c) {
    c.Method("Login", &PlayFabFacebookAccountUI::Login)
        .Method("Unlink", &PlayFabFacebookAccountUI::Unlink)
        .Method("ChangeUser", &PlayFabFacebookAccountUI::ChangeUser);
}};

// These values outlive any one panel, so the registered reset puts them back to their starting
// state.
const engine::Statics::Registration reset{"PlayFabFacebookAccountUI", [] {
    PlayFabFacebookAccountUI::gamePageLink() = kGamePage;
    PlayFabFacebookAccountUI::LoginPlacement().reset();
    PlayFabFacebookAccountUI::previousAccountName.clear();
    PlayFabFacebookAccountUI::previousAccountId.clear();
}};

bool Online() { return engine::Device::Reachability() != engine::InternetReachability::NotReachable; }

// The user id and the text of the social network's current token; empty without one.
std::string TokenUserId() {
    const auto token = engine::Services::Social().CurrentAccessToken();
    return token ? token->userId : std::string();
}

std::string TokenText() {
    const auto token = engine::Services::Social().CurrentAccessToken();
    return token ? token->tokenString : std::string();
}

// A popup of the flows; none shows when no popup layer exists.
void Show(const Stack stack, const std::string& text, const std::string& left = {}, Action leftAction = nullptr,
          const std::string& right = {}, Action rightAction = nullptr, const bool cancel = false) {
    if (GenericPopup* popup = GenericPopup::GetInstance(stack))
        popup->ShowPopupAndTranslate(text, left, std::move(leftAction), right, std::move(rightAction), cancel);
}

void ShowOk(const std::string& text) { Show(Stack::Pop, text, "ID_OK"); }

void Shown(engine::GameObject* group, const bool shown) {
    if (group) group->SetActive(shown);
}

}  // namespace

// Built on the first call, not at load time, so code running during another file's static
// initialisation still gets a constructed string.
std::string& PlayFabFacebookAccountUI::gamePageLink() {
    static std::string link = kGamePage;
    return link;
}

// No value means Login has not run since the last reset; an empty string means it ran with no menu
// on top.
std::optional<std::string>& PlayFabFacebookAccountUI::LoginPlacement() {
    static std::optional<std::string> placement;
    return placement;
}

void PlayFabFacebookAccountUI::OnEnable() {
    // Both handlers are added before the device login below, so a change it causes is not missed.
    profileToken = FacebookManager::onProfileChanged.Add(this, [this] { OnProfileImageChanged(); });
    accountToken = PlayFabManager::onAccountInfoChanged.Add(this, [this] { SetAvailableOptions(); });
    // Only an existing PlayFab user without a session is logged in here; opening the panel starts
    // no login for a player who is not one.
    if (Online() && PlayFabManager::IsPlayFabUser() && !PlayFabManager::IsLoggedIn())
        PlayFabManager::LoginWithDeviceID(nullptr, true, {});
    // The events report later changes only, so the current state is drawn once by hand.
    SetAvailableOptions();
    OnProfileImageChanged();
}

// The handlers capture this, so they must be removed before the component goes away.
void PlayFabFacebookAccountUI::OnDisable() {
    FacebookManager::onProfileChanged.Remove(profileToken);
    PlayFabManager::onAccountInfoChanged.Remove(accountToken);
}

void PlayFabFacebookAccountUI::Login() {
    const UIMenuManager* menus = UIMenuManager::GetInstance();
    const UIMenu* top = menus ? menus->GetCurrentMenu() : nullptr;
    LoginPlacement() = top ? top->GetGameObject()->GetName() : std::string();
    LoginStatic();
}

void PlayFabFacebookAccountUI::Unlink() { UnlinkStatic(); }

void PlayFabFacebookAccountUI::ChangeUser() { ChangeUserStatic(); }

// The name line and the button groups are decided separately: the text can already give a reason
// while both groups are still hidden.
void PlayFabFacebookAccountUI::SetAvailableOptions() {
    engine::RichText* name = facebookName.Get();
    const auto say = [name](const std::string& text) {
        if (name) name->SetText(text);
    };
    if (DebugSoakTest::IsEnabled()) {
        say(LocalisationManager::GetLocalisedString("Soak test enabled"));
        Shown(signedInOptions.Get(), false);
        Shown(signedOutOptions.Get(), false);
        return;
    }
    const bool online = Online();
    if (!online) {
        say(LocalisationManager::GetLocalisedString("ID_NO_INTERNET_CONNECTION"));
    } else if (PlayFabManager::IsLoggedIn()) {
        if (PlayFabManager::facebookConnected) {
            say(PlayFabManager::displayName);
            // The picture depends on facebookId, which may have changed along with the account.
            OnProfileImageChanged();
        } else {
            say(LocalisationManager::GetLocalisedString("ID_PLAYFAB_FACEBOOK_NOT_SIGNED_IN"));
        }
    } else {
        say(LocalisationManager::GetLocalisedString(PlayFabManager::IsPlayFabUser() ? "ID_PLAYFAB_TRY_AGAIN_LATER"
                                                                                    : "ID_PLAYFAB_FACEBOOK_NOT_SIGNED_IN"));
    }
    // Holds back both groups until the link state is known. A PlayFab user who is online but whose
    // account info has not arrived sees neither; once it arrives, exactly one group shows. A
    // player who is not a PlayFab user has no info to wait for.
    const bool ready = online && (PlayFabManager::playFabAccountInfoRetrieved || !PlayFabManager::IsPlayFabUser());
    Shown(signedInOptions.Get(), ready && PlayFabManager::facebookConnected);
    Shown(signedOutOptions.Get(), ready && !PlayFabManager::facebookConnected);
}

void PlayFabFacebookAccountUI::OnProfileImageChanged() {
    engine::Texture* picture = nullptr;
    // The downloaded picture counts only if it belongs to the linked account, so another user's
    // picture is replaced by the default.
    if (FacebookManager::ProfileImage && FacebookManager::ProfileImageUserId == PlayFabManager::facebookId)
        picture = FacebookManager::ProfileImage.get();
    else
        picture = defaultProfileImage.Get();
    engine::Renderer* renderer = profilePicture.Get();
    // Without any picture the material keeps its present texture.
    if (!picture || !renderer) return;
    if (engine::Material* material = renderer->GetMaterial()) material->SetTexture(ProfileTextureProperty, picture);
}

// Connect.

void PlayFabFacebookAccountUI::LoginStatic() {
    LoadSaveManager::Save();
    FacebookManager::Logout();
    // Still logged in means the logout has not taken effect. Stopping here avoids pushing a
    // waiting popup that no later step would replace.
    if (engine::Services::Social().IsLoggedIn()) return;
    Show(Stack::Push, "ID_PLAYFAB_PLEASE_WAIT_LOGGING_IN_FACEBOOK");
    FacebookManager::Login([](bool success) { TryLoginDeviceIdAccountThenFacebookAccount(success); });
}

// Second step of connecting, once Facebook has answered. A PlayFab session without a linked
// account goes straight to linking; with no session, or one already linked, the device login comes
// first.
void PlayFabFacebookAccountUI::TryLoginDeviceIdAccountThenFacebookAccount(const bool success) {
    if (!success) {
        Show(Stack::Pop, "ID_FACEBOOK_LOGIN_FAILED", {}, nullptr, {}, nullptr, true);
        return;
    }
    Show(Stack::Pop, "ID_PLAYFAB_PLEASE_WAIT_LINKING_ACCOUNT");
    if (PlayFabManager::IsLoggedIn() && !PlayFabManager::facebookConnected) {
        if (PlayFabManager::facebookId != TokenUserId()) {
            PlayFabLoginFacebookAccount(true);
        } else {
            engine::Log::Error("This shouldn't be possible as the UI shouldn't allow you to log in when already logged in.");
            LoginComplete(true);
        }
        return;
    }
    // The result is passed on even when it is false, because the next step can still log in with
    // the Facebook token alone.
    PlayFabManager::LoginWithDeviceID([](bool ok) { PlayFabLoginFacebookAccount(ok); }, false, TokenUserId());
}

void PlayFabFacebookAccountUI::PlayFabLoginFacebookAccount(const bool success) {
    if (success && PlayFabManager::facebookConnected) {
        // The PlayFab account is already linked to the user who just logged in, so nothing is left
        // to link.
        if (PlayFabManager::facebookId == TokenUserId()) {
            LoginComplete(true);
        } else {
            engine::Log::Error("This shouldn't happen! Do our best to merge and switch to the correct account");
            // The linked account belongs to someone else. Facebook login is already done, so this
            // joins the change of user at the step after it, which records the old account and
            // then switches.
            ChangeUserFacebookLoginComplete(true);
        }
        return;
    }
    // The second argument is false only for an existing PlayFab user with no Facebook account
    // connected.
    PlayFabManager::LoginWithFacebookId(TokenText(), PlayFabManager::facebookConnected || !PlayFabManager::IsPlayFabUser(),
                                        [](bool ok) { LoginComplete(ok); });
}

void PlayFabFacebookAccountUI::LoginComplete(const bool success) {
    if (success) ShowOk("ID_PLAYFAB_LINK_FACEBOOK");
    else Show(Stack::Pop, "ID_PLAYFAB_LINK_FACEBOOK_FAILED", {}, nullptr, {}, nullptr, true);
}

// Unlink.

void PlayFabFacebookAccountUI::UnlinkStatic() {
    LoadSaveManager::Save();
    // Nothing is unlinked until the player picks "ID_YES".
    Show(Stack::Push, "ID_PLAYFAB_UNLINK_FACEBOOK", "ID_NO", [] {}, "ID_YES", [] { UnlinkInternal(); });
}

void PlayFabFacebookAccountUI::UnlinkInternal() {
    Show(Stack::Pop, "ID_PLAYFAB_PLEASE_WAIT");
    PlayFabManager::UnlinkFacebookAccount([](bool ok) { UnlinkComplete(ok); });
}

void PlayFabFacebookAccountUI::UnlinkComplete(const bool success) {
    // The Facebook session ends only once the unlink has succeeded; after a failure it stays, as
    // the account is still linked.
    if (success) FacebookManager::Logout();
    ShowOk(success ? "ID_PLAYFAB_UNLINK_FACEBOOK_SUCCESS" : "ID_PLAYFAB_UNLINK_FACEBOOK_FAILED");
}

// Change of user.

void PlayFabFacebookAccountUI::ChangeUserStatic() {
    LoadSaveManager::Save();
    Show(Stack::Push, "ID_PLAYFAB_CHANGE_USER", "ID_ANONYMOUS", [] { ChangeUserAnonymous(); }, "ID_FACEBOOK",
         [] { ChangeUserFacebook(); }, true);
}

void PlayFabFacebookAccountUI::ChangeUserAnonymous() {
    // Read before the logout further on, since the closing message names the account that was
    // left. The id is not needed on this route.
    previousAccountName = PlayFabManager::displayName;
    Show(Stack::Pop, "ID_PLAYFAB_PLEASE_WAIT");
    PlayFabManager::UnlinkDeviceFromAccount([](bool ok) { CreateNewAnonymousUser(ok); });
}

void PlayFabFacebookAccountUI::CreateNewAnonymousUser(const bool success) {
    // The device must be detached before the logouts. If that fails, both sessions are left alone
    // and the player stays on the current account.
    if (!success) {
        ShowOk("ID_PLAYFAB_CHANGE_USER_FAILED_DEVICE_DISCONNECT");
        return;
    }
    PlayFabManager::Logout();
    FacebookManager::Logout();
    CreateNewAnonymousUserComplete();
}

namespace {
std::string ChangeUserSuccessText() {
    return LocalisationManager::InsertValueString(LocalisationManager::GetLocalisedString("ID_PLAYFAB_CHANGE_USER_SUCCESS"),
                                                  {PlayFabFacebookAccountUI::previousAccountName});
}
}  // namespace

// Saves again now that both sessions have been ended, then names the account that was left.
void PlayFabFacebookAccountUI::CreateNewAnonymousUserComplete() {
    LoadSaveManager::Save();
    ShowOk(ChangeUserSuccessText());
}

void PlayFabFacebookAccountUI::ChangeUserFacebook() {
    Show(Stack::Push, "ID_PLAYFAB_PLEASE_WAIT");
    // Ends the present Facebook session first, so that the player can log in as someone else.
    FacebookManager::Logout();
    FacebookManager::Login([](bool ok) { ChangeUserFacebookLoginComplete(ok); });
}

void PlayFabFacebookAccountUI::ChangeUserFacebookLoginComplete(const bool success) {
    if (!success) {
        ShowOk("ID_FACEBOOK_LOGIN_FAILED");
        return;
    }
    // Must precede the login call, which can replace both values. ChangeUserComplete compares the
    // id with the new token's user.
    previousAccountName = PlayFabManager::displayName;
    previousAccountId = PlayFabManager::facebookId;
    PlayFabManager::LoginWithFacebookId(TokenText(), PlayFabManager::facebookConnected, [](bool ok) { ChangeUserComplete(ok); });
}

void PlayFabFacebookAccountUI::ChangeUserComplete(const bool success) {
    if (!success) {
        // The new Facebook user did not get a PlayFab login, so that session is dropped; an
        // uninitialised service is not called.
        if (engine::Services::Social().IsInitialized()) engine::Services::Social().LogOut();
        ShowOk("ID_PLAYFAB_CHANGE_FACEBOOK_USER_FAILED");
        return;
    }
    // Logging in again with the same Facebook user is reported as a link, not a change. With a
    // previous id of "A", a token for "B" gives the message naming the old account, while a token
    // for "A" gives "ID_PLAYFAB_LINK_FACEBOOK".
    ShowOk(previousAccountId != TokenUserId() ? ChangeUserSuccessText() : std::string("ID_PLAYFAB_LINK_FACEBOOK"));
}

// Shares whatever gamePageLink() holds now, so an address assigned through that reference is used
// until the next reset.
void PlayFabFacebookAccountUI::ShareFBGameLink() { engine::Services::Social().ShareLink(gamePageLink()); }

}  // namespace zorvik
