// The social login and the account links: a login with a social access token (a new account, the
// account this device already plays, or another account the player switches to with a merge or
// cancels), the device's link to the account a social login reached, and linking or unlinking the
// social identity of the account logged in.
//
// Every link and unlink answers its callback: without a login at once with false, so a waiting
// popup always gives way to one the player can close.
#include <functional>
#include <string>

#include "core/save/LoadSaveManager.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/services/Services.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabManager.h"
#include "ui/menus/GenericPopup.h"

namespace zorvik {

namespace {

using Callback = std::function<void(bool)>;

void Info(const std::string& text) {
    if (PlayFabManager::playfabLogging) engine::Log::Info(text);
}

engine::BackendService& Backend() { return engine::Services::Backend(); }

GenericPopup* Popup() { return GenericPopup::GetInstance(GenericPopup::StackOptions::Pop); }

// How this platform's device id is named in the log lines.
struct DeviceIdNames {
    const char* linked;
    const char* linkError;
    const char* unlinked;
    const char* unlinkError;
};

DeviceIdNames DeviceNames() {
    switch (engine::Application::Platform()) {
        case engine::PlatformKind::Android:
            return {"PlayFab: Successfully linked android Id", "PlayFab: Got error linking android Id:",
                    "PlayFab: Successfully unlinked android Id", "PlayFab: Got error unlinking android Id:"};
        case engine::PlatformKind::IPhone:
            return {"PlayFab: Successfully linked IOS Id", "PlayFab: Got error linking IOS Id:",
                    "PlayFab: Successfully unlinked IOS Id", "PlayFab: Got error unlinking IOS Id:"};
        default:
            return {"PlayFab: Successfully linked custom Id", "PlayFab: Got error linking custom Id:",
                    "PlayFab: Successfully unlinked customId", "PlayFab: Got error unlinked customId:"};
    }
}

bool UsesCustomId() {
    const engine::PlatformKind platform = engine::Application::Platform();
    return platform != engine::PlatformKind::Android && platform != engine::PlatformKind::IPhone;
}

// The social login reached an account that holds nothing to load: the login before it comes back.
void UndoSocialLogin(const Callback& callback) {
    PlayFabManager::ResetCachedAccountInfo();
    if (PlayFabManager::IsPlayFabUser()) PlayFabManager::LoginWithDeviceID(nullptr, true, {});
    else PlayFabManager::Logout();
    if (callback) callback(false);
}

void MergeIntoAccount(const engine::LoginResult& result, const Callback& callback) {
    PlayFabManager::ResetCachedAccountInfo();
    LoadSaveManager::TransferSaveGame(LoadSaveManager::ActiveUserID(), result.playerId);
    // Without a last cloud copy every local change counts as new and is added to the account's save.
    LoadSaveManager::DeleteAllCloudSaveData();
    PlayFabManager::SetPlayFabId(result.playerId);
    AnalyticsManager::LogFacebookConnectedEvent();
    Info("PlayFab: (merged accounts)");
    PlayFabManager::FinaliseFacebookLogin(&result.info, callback);
}

void ProcessFacebookLoginResult(const engine::LoginResult& result, const Callback& callback) {
    Info("Got PlayFabID: " + PlayFabManager::PlayFabId());
    if (!result.info.accountInfo) {
        engine::Log::Error("PlayFab: the social login's reply carries no account information");
        UndoSocialLogin(callback);
        return;
    }
    if (result.newlyCreated) {
        PlayFabManager::ResetCachedAccountInfo();
        PlayFabManager::TransferDefaultUserProgress(result.playerId);
        PlayFabManager::SetPlayFabId(result.playerId);
        AnalyticsManager::LogFacebookConnectedEvent();
        Info("PlayFab: (new account)");
        PlayFabManager::FinaliseFacebookLogin(&result.info, callback);
        return;
    }
    if (LoadSaveManager::ActiveUserID() == result.playerId ||
        (PlayFabManager::IsPlayFabUser() && PlayFabManager::facebookConnected)) {
        PlayFabManager::ResetCachedAccountInfo();
        PlayFabManager::SetPlayFabId(result.playerId);
        PlayFabManager::FinaliseFacebookLogin(&result.info, callback);
        return;
    }
    Info("PlayFab: (existing account)");
    GenericPopup* popup = Popup();
    if (!popup) {
        engine::Log::Warning("PlayFab: no popup to ask about switching accounts; the login is cancelled");
        PlayFabManager::FacebookLoginCancelled(callback);
        return;
    }
    popup->ShowPopupAndTranslate(
        "ID_PLAYFAB_SWITCH_TO_FACEBOOK_ACCOUNT", "ID_CANCEL", [callback] { PlayFabManager::FacebookLoginCancelled(callback); },
        "ID_MERGE_FROM_CLOUD", [result, callback] { MergeIntoAccount(result, callback); }, false);
}

}  // namespace

void PlayFabManager::LoginWithFacebookId(const std::string& accessToken, const bool createAccount, Callback callback) {
    playFabCloudSaveRetrieved = false;
    retrievingAccountInfo = true;
    Backend().LoginWithSocialToken(
        accessToken, createAccount, GetPlayerCombinedInfoRequestParams(),
        [callback](const engine::LoginResult& result) { ProcessFacebookLoginResult(result, callback); },
        [accessToken, callback](const engine::BackendError& error) {
            Info("PlayFab: Error logging in player with facebook ID:");
            Info(error.message);
            ResetCachedAccountInfo();
            if (error.code == engine::BackendErrorCode::AccountNotFound && playFabAccountInfoRetrieved) {
                // The identity joins the account logged in instead of logging in to another one.
                LinkFacebookAccount(accessToken, callback);
                return;
            }
            if (!playFabAccountInfoRetrieved) GetAccountInfo();
            if (callback) callback(false);
        });
}

void PlayFabManager::FinaliseFacebookLogin(const engine::CombinedInfo* info, const Callback& callback) {
    LinkDeviceToAccount();
    FinaliseLogin(info, callback, true);
}

void PlayFabManager::FacebookLoginCancelled(const Callback& /*callback*/) {
    if (!IsPlayFabUser()) {
        // No account before this login: its ticket goes and the guest plays on.
        Logout();
        FacebookLoginCancelled(false);
        return;
    }
    if (GenericPopup* popup = Popup()) popup->ShowPopupAndTranslate("ID_PLAYFAB_PLEASE_WAIT");
    // The device account's ticket comes back; the cancelled popup follows whatever the login reports.
    LoginWithDeviceID([](bool success) { FacebookLoginCancelled(success); }, true, {});
}

void PlayFabManager::FacebookLoginCancelled(const bool /*success*/) {
    if (GenericPopup* popup = Popup()) popup->ShowPopupAndTranslate("ID_FACEBOOK_LOGIN_CANCELED", "ID_OK", nullptr, {}, nullptr, false);
}

void PlayFabManager::LinkDeviceToAccount() {
    if (!IsLoggedIn()) return;
    const DeviceIdNames names = DeviceNames();
    auto onSuccess = [names](const engine::BackendNone&) { Info(names.linked); };
    auto onError = [names](const engine::BackendError& error) {
        Info(names.linkError);
        Info(error.Text());
    };
    if (UsesCustomId()) Backend().LinkCustomId(GetDeviceID(), true, onSuccess, onError);
    else Backend().LinkDeviceId(GetDeviceID(), true, onSuccess, onError);
}

void PlayFabManager::UnlinkDeviceFromAccount(Callback callback) {
    if (!IsLoggedIn()) {
        if (callback) callback(false);
        return;
    }
    const DeviceIdNames names = DeviceNames();
    auto onSuccess = [names, callback](const engine::BackendNone&) {
        Info(names.unlinked);
        if (callback) callback(true);
    };
    auto onError = [names, callback](const engine::BackendError& error) {
        Info(names.unlinkError);
        Info(error.Text());
        if (callback) callback(false);
    };
    if (UsesCustomId()) Backend().UnlinkCustomId(GetDeviceID(), onSuccess, onError);
    else Backend().UnlinkDeviceId(GetDeviceID(), onSuccess, onError);
}

void PlayFabManager::LinkFacebookAccount(const std::string& accessToken, Callback callback) {
    if (!IsLoggedIn()) {
        if (callback) callback(false);
        return;
    }
    Backend().LinkSocialToken(
        accessToken, false,
        [callback](const engine::BackendNone&) {
            AnalyticsManager::LogFacebookConnectedEvent();
            GetAccountInfo();
            if (callback) callback(true);
        },
        [callback](const engine::BackendError& error) {
            Info("PlayFab: Got error linking facebook account:");
            Info(error.message);
            if (callback) callback(false);
        });
}

void PlayFabManager::UnlinkFacebookAccount(Callback callback) {
    if (!IsLoggedIn()) {
        if (callback) callback(false);
        return;
    }
    Backend().UnlinkSocial(
        [callback](const engine::BackendNone&) {
            AnalyticsManager::LogFacebookDiconnectedEvent();
            facebookConnected = false;
            displayName.clear();
            facebookId.clear();
            GetAccountInfo();
            SetDisplayName("Anonymous");
            if (callback) callback(true);
        },
        [callback](const engine::BackendError& error) {
            if (callback) callback(false);
            Info("PlayFab: Got error unlinking facebook account:");
            Info(error.message);
        });
}

}  // namespace zorvik
