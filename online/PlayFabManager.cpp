/*
 * Drives the device login, the cached account state and the cloud save through static members
 * shared by the whole process. Awake registers with the save manager, and a finished load starts a
 * login for players who already have an account. The login reply carries account, save and
 * currency data together, and FinaliseLogin hands each part on. Uploads wait until a cloud copy
 * has been read, so playFabCloudSaveRetrieved links Load and Save. Back-end replies arrive in
 * callbacks that clear the busy flags again.
 */
#include "online/PlayFabManager.h"

#include <memory>

#include "core/save/LoadSaveManager.h"
#include "core/save/OwedRecords.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/UnbiasedTime.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Texture.h"
#include "engine/services/Services.h"
#include "engine/services/SocialLoginService.h"
#include "online/FacebookManager.h"
#include "online/PlayFabKeys.h"

namespace zorvik {

bool PlayFabManager::playfabLogging = false;
bool PlayFabManager::playFabCloudSaveRetrieved = false;
bool PlayFabManager::retrievingAccountInfo = false;
bool PlayFabManager::playFabAccountInfoRetrieved = false;
bool PlayFabManager::facebookConnected = false;
std::string PlayFabManager::displayName;
std::string PlayFabManager::facebookId;
engine::Event<> PlayFabManager::onAccountInfoChanged;
PlayFabManager* PlayFabManager::instance = nullptr;
bool PlayFabManager::loggingIn = false;
bool PlayFabManager::saving = false;

namespace {

// Constructed on first use, so it is ready whichever static initializer asks for it first.
std::string& PlayFabIdValue() {
    static std::string value;
    return value;
}

const engine::Statics::Registration reset{"PlayFabManager", [] { PlayFabManager::Reset(); }};
const engine::ClassRegistration<PlayFabManager> registration{"PlayFabManager", [](auto&) {}};

// Detail lines appear only while playfabLogging is on; messages that must show regardless call
// engine::Log directly.
void Info(const std::string& text) {
    if (PlayFabManager::playfabLogging) engine::Log::Info(text);
}

engine::BackendService& Backend() { return engine::Services::Backend(); }

// Keeps letters, digits and - . _ ~ and writes every other byte as % and two hex digits. A slash
// is 0x2F: the high half 2 gives '2', the low half 15 gives 'F', so it becomes %2F.
std::string PercentEncodeSegment(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: as a negative char, a value from 0x80 up would index outside the
    // hex table.
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

// Returns the shared state to its start values and drops the event's subscribers without notifying
// them. The id is cleared directly, not through SetPlayFabId, so the save manager's active user is
// left alone.
void PlayFabManager::Reset() {
    playfabLogging = false;
    playFabCloudSaveRetrieved = false;
    retrievingAccountInfo = false;
    playFabAccountInfoRetrieved = false;
    facebookConnected = false;
    displayName.clear();
    facebookId.clear();
    onAccountInfoChanged.Clear();
    instance = nullptr;
    loggingIn = false;
    saving = false;
    PlayFabIdValue().clear();
}

void PlayFabManager::Awake() {
    instance = this;
    // The title must be set before OnLoad at the end of this method, which can start a login at
    // once.
    Backend().SetTitleId(titleId);
    LoadSaveManager::RegisterCloudSaveDataManager(this);
    LoadSaveManager::onPostLoad.Add(&PlayFabManager::OnLoad);
    LoadSaveManager::onCustomMerge.Add(this, [](PrivateSaveData& cloud, PrivateSaveData& local) { MergeGiftRedemptions(cloud, local); });
    // The file of an account may be behind its cloud copy (a backup restored), which may show an
    // owed record finished: none is offered until the login has merged that copy, or failed.
    OwedRecords::HoldOffersWhile([] { return loggingIn && IsPlayFabUser(); });
    // If the save was loaded before this component woke, the post-load event has already passed,
    // so its handler is called directly.
    if (LoadSaveManager::HasLoaded()) OnLoad();
}

void PlayFabManager::OnDestroy() {
    LoadSaveManager::onPostLoad.Remove(&PlayFabManager::OnLoad);
    // Only the current instance undoes the registrations; if a newer one has taken over in Awake,
    // destroying the older must not unhook it.
    if (instance == this) {
        LoadSaveManager::RegisterCloudSaveDataManager(nullptr);
        OwedRecords::HoldOffersWhile(nullptr);
        instance = nullptr;
    }
}

// Logs in silently, with no callback and no social id to match. Players without the activation
// flag are left as guests.
void PlayFabManager::OnLoad() {
    if (IsPlayFabUser() && !IsLoggedIn()) LoginWithDeviceID(nullptr, true, {});
}

bool PlayFabManager::IsPlayFabUser() { return UnlockablesManager::IsUnlocked(PlayFabKeys::PLAYFAB_ACTIVATED); }

bool PlayFabManager::IsLoggedIn() { return Backend().IsLoggedIn(); }

const std::string& PlayFabManager::PlayFabId() { return PlayFabIdValue(); }

// Keeps the save manager's active user in step with the account id, which Save compares before it
// uploads. An empty id selects the default user and leaves the activation flag as it is; any other
// id also sets the flag, so later loads log in by themselves.
void PlayFabManager::SetPlayFabId(const std::string& value) {
    PlayFabIdValue() = value;
    if (value.empty()) {
        LoadSaveManager::SetActiveUserID(LoadSaveManager::DefaultUserID);
        return;
    }
    LoadSaveManager::SetActiveUserID(value);
    UnlockablesManager::Unlock(PlayFabKeys::PLAYFAB_ACTIVATED);
}

std::string PlayFabManager::GetDeviceID() {
    switch (engine::Application::Platform()) {
        case engine::PlatformKind::Android:
            return engine::Device::SecureDeviceId();
        case engine::PlatformKind::IPhone:
            return engine::Device::UniqueIdentifier();
        default:
            // Other platforms put the platform name in front: name P and identifier U give PU.
            return std::string(engine::Application::PlatformName()) + engine::Device::UniqueIdentifier();
    }
}

std::string PlayFabManager::GetDeviceModel() {
    const std::string& model = engine::Device::Model();
    // The engine's "n/a" is sent as an empty model.
    return model == "n/a" ? std::string{} : model;
}

// Asks for everything FinaliseLogin hands on, so a login needs no second request. Without
// accountInfo in the reply, FinaliseLogin reports failure.
engine::CombinedInfoRequest PlayFabManager::GetPlayerCombinedInfoRequestParams() {
    engine::CombinedInfoRequest request;
    request.accountInfo = true;
    request.currencies = true;
    request.userData = true;
    return request;
}

void PlayFabManager::LoginWithDeviceID(std::function<void(bool)> callback, bool createAccount,
                                       const std::string& mustMatchFacebookId) {
    // One login runs at a time. A second caller with a callback hears false at once; one without,
    // such as OnLoad, is dropped quietly.
    if (loggingIn) {
        if (callback) {
            engine::Log::Error("Already trying to log in! callback will fail, this is bad.");
            callback(false);
        }
        return;
    }
    loggingIn = true;
    // Clearing this stops Save from uploading until the cloud copy of the account now logging in
    // has been read.
    playFabCloudSaveRetrieved = false;
    playFabAccountInfoRetrieved = false;
    ResetCachedAccountInfo();

    const engine::PlatformKind platform = engine::Application::Platform();
    const char* errorLine = platform == engine::PlatformKind::Android  ? "PlayFab: Error logging in player with android Id:"
                            : platform == engine::PlatformKind::IPhone ? "PlayFab: Error logging in player with iOS Id:"
                                                                       : "PlayFab: Error logging in player with custom Id:";
    auto onSuccess = [callback, mustMatchFacebookId](const engine::LoginResult& result) {
        loggingIn = false;
        ProcessDeviceLoginResult(result, callback, mustMatchFacebookId);
    };
    auto onError = [callback, errorLine](const engine::BackendError& error) {
        // Cleared before the callback runs, so a login started from inside it is not turned away
        // as a duplicate.
        loggingIn = false;
        Info(errorLine);
        Info(error.Text());
        if (callback) callback(false);
    };
    if (platform == engine::PlatformKind::Desktop)
        Backend().LoginWithCustomId(GetDeviceID(), createAccount, GetPlayerCombinedInfoRequestParams(), onSuccess,
                                    onError);
    else
        Backend().LoginWithDeviceId(GetDeviceID(), GetDeviceModel(), createAccount,
                                    GetPlayerCombinedInfoRequestParams(), onSuccess, onError);
}

void PlayFabManager::ProcessDeviceLoginResult(const engine::LoginResult& result,
                                              const std::function<void(bool)>& callback,
                                              const std::string& mustMatchFacebookId) {
    loggingIn = false;
    if (!mustMatchFacebookId.empty()) {
        // A reply without account information cannot show the identity: a failed login.
        const auto& account = result.info.accountInfo;
        if (!account || !account->social ||
            (!account->social->id.empty() && account->social->id != mustMatchFacebookId)) {
            Logout();
            if (callback) callback(false);
            return;
        }
    }
    // The transfer must come before SetPlayFabId: it acts only while the default user is active,
    // and SetPlayFabId makes the new account active. The guest's progress is then already under
    // the new id.
    TransferDefaultUserProgress(result.playerId);
    SetPlayFabId(result.playerId);
    engine::Log::Info("Logged in to the back end as " + result.playerId + (result.newlyCreated ? " (a new account)" : ""));
    Info(result.newlyCreated ? "PlayFab: (new account)" : "PlayFab: (existing account)");
    FinaliseLogin(&result.info, callback, false);
}

void PlayFabManager::TransferDefaultUserProgress(const std::string& newUserId) {
    if (LoadSaveManager::IsDefaultUser())
        LoadSaveManager::TransferSaveGame(LoadSaveManager::DefaultUserID, newUserId);
}

// Applies the reply in order: account, cloud save, currencies, and only then callback(true), so
// the caller finds all three handled. With no info or no account part, nothing is applied and the
// callback gets false.
void PlayFabManager::FinaliseLogin(const engine::CombinedInfo* info, const std::function<void(bool)>& callback,
                                   bool forceSave) {
    const char* missing = nullptr;
    if (!info)
        missing = "accountInfo == null should have been checked and verified as correct at login!";
    else if (!info->accountInfo)
        missing = "accountInfo.AccountInfo == null should have been checked and verified as correct at login!";
    if (missing) {
        engine::Log::Error(missing);
        if (callback) callback(false);
        return;
    }
    LoadAccountInfo(&*info->accountInfo);
    LoadUserData(&info->userData, forceSave);
    LoadCurrency(&info->currencies);
    if (callback) callback(true);
}

// Refreshes the cached account fields from a login reply or from GetAccountInfo, then tells the
// listeners. A null info changes nothing.
void PlayFabManager::LoadAccountInfo(const engine::AccountInfo* info) {
    if (!info) {
        engine::Log::Error("This should have been checked and verified as correct at login!");
        return;
    }
    Info("PlayFab: Got account info:");
    playFabAccountInfoRetrieved = true;
    retrievingAccountInfo = false;
    const std::string serviceName = info->titleDisplayName;
    displayName = serviceName;
    if (!info->social || info->social->id.empty()) {
        facebookConnected = false;
        displayName.clear();
        facebookId.clear();
    } else {
        facebookConnected = true;
        const auto token = engine::Services::Social().CurrentAccessToken();
        // The local social profile supplies the name only if its signed-in user is the one linked
        // to this account. Otherwise the back end's name stays, since the profile belongs to
        // someone else.
        if (token && token->userId == info->social->id) displayName = GetDisplayName();
        facebookId = info->social->id;
        if (instance) {
            // Stops an earlier picture download, which could otherwise finish late and replace the
            // new account's picture. It stops every other task on this component too.
            instance->StopAllTasks();
            instance->StartTask(instance->GetFBProfilePicture(facebookId));
        }
    }
    // Raised after all fields are set, so listeners never read a half-updated account.
    OnAccountInfoChanged();
    // Sends the name only when it differs from the back end's, which spares a request on a login
    // that changes nothing.
    if (serviceName != displayName) SetDisplayName(displayName);
}

// Marks the request as running until a reply comes: LoadAccountInfo clears the mark on success,
// and the error handler clears it along with the cached account.
void PlayFabManager::GetAccountInfo() {
    if (!IsLoggedIn()) return;
    retrievingAccountInfo = true;
    Backend().GetAccountInfo(
        PlayFabId(), [](const engine::AccountInfo& info) { LoadAccountInfo(&info); },
        [](const engine::BackendError& error) {
            Info("PlayFab: Got error retrieving account info:");
            Info(error.Text());
            retrievingAccountInfo = false;
            playFabAccountInfoRetrieved = false;
            ResetCachedAccountInfo();
        });
}

// Prefers the full name, then first and last name, then the cached name, then "...". Lengths are
// in bytes: a full name of 40 is too long for the limit of 25, while a first name of 10 and a last
// name of 12 give 10 + 1 + 12 = 23 and fit.
std::string PlayFabManager::GetDisplayName() {
    auto has = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    std::string name;
    if (facebookConnected && has(FacebookManager::FullName)) name = *FacebookManager::FullName;
    if (name.empty() || name.size() > DisplayNameMaxLength) {
        if (facebookConnected && has(FacebookManager::LastName)) name = *FacebookManager::LastName;
        if (facebookConnected && has(FacebookManager::FirstName)) name = *FacebookManager::FirstName + " " + name;
    }
    if (name.empty()) name = displayName.empty() ? "..." : displayName;
    // Last resort for names still too long: 12 + 1 + 17 = 30 bytes are cut to 25.
    if (name.size() > DisplayNameMaxLength) name.resize(DisplayNameMaxLength);
    return name;
}

// Nobody waits for the result: a failure is only logged, and the local displayName stays as set.
void PlayFabManager::SetDisplayName(const std::string& bestDisplayName) {
    if (!IsLoggedIn()) return;
    Backend().UpdateDisplayName(
        bestDisplayName, [](const std::string&) {},
        [](const engine::BackendError& error) { Info(error.Text()); });
}

std::string PlayFabManager::PictureAddress(const std::string& endpoint, const std::string& socialId) {
    // The endpoint names the host; the id is one encoded path segment so it cannot change where the
    // request goes.
    if (endpoint.rfind("https://", 0) != 0 || endpoint.size() <= 8 || socialId.empty()) return {};
    std::string address = endpoint;
    if (address.back() != '/') address += '/';
    return address + PercentEncodeSegment(socialId) + "/picture?height=256";
}

// Runs over several frames, so it takes the id by value: a reference could dangle or change before
// the download ends. On any failure it returns before SetProfileImage, so the image is not
// touched.
engine::Task PlayFabManager::GetFBProfilePicture(std::string userId) {
    const std::string address = PictureAddress(pictureEndpoint, userId);
    if (address.empty()) {
        Info("PlayFab: no https picture endpoint");
        co_return;
    }
    engine::HttpOptions options;
    options.timeoutSeconds = PictureTimeoutSeconds;
    options.maxBytes = PictureMaxBytes;
    std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(address, options);
    while (!request->IsDone()) co_await engine::NextFrame{};
    if (!request->Error().empty()) {
        Info(request->Error());
        co_return;
    }
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(request->Bytes())) {
        Info("PlayFab: the profile picture is not an image");
        co_return;
    }
    FacebookManager::SetProfileImage(std::move(texture), userId);
}

// Forgets the credentials and locks the activation flag, so the next OnLoad does not log straight
// back in. The empty id then returns the save manager to the default user.
void PlayFabManager::Logout() {
    if (IsLoggedIn()) Backend().ForgetAllCredentials();
    UnlockablesManager::Lock(PlayFabKeys::PLAYFAB_ACTIVATED, false);
    playFabCloudSaveRetrieved = false;
    playFabAccountInfoRetrieved = false;
    ResetCachedAccountInfo();
    SetPlayFabId({});
}

void PlayFabManager::ResetCachedAccountInfo() {
    facebookConnected = false;
    displayName.clear();
    OnAccountInfoChanged();
}

void PlayFabManager::OnAccountInfoChanged() {
    if (onAccountInfoChanged.HasSubscribers()) onAccountInfoChanged.Raise();
}

bool PlayFabManager::PlayFabPushEnabled() {
    // A missing key counts as off, as does any stored value other than 1.
    return engine::Preferences::HasKey("PLAYFAB_PUSH_REGISTERED") &&
           engine::Preferences::GetInt("PLAYFAB_PUSH_REGISTERED") == 1;
}

void PlayFabManager::ResumeCheck(bool resumed) {
    const engine::DateTime now = UnbiasedTime::UtcNow();
    if (loadFromCloudOnResume && resumed) {
        // The limit itself does not count: 30 seconds away keeps the current data, 31 reads the
        // cloud again.
        if ((now - suspendTime).TotalSeconds() > ResumeReloadSeconds) {
            loadFromCloudOnResume = false;
            Load(false);
        }
        return;
    }
    suspendTime = now;
    loadFromCloudOnResume = true;
}

void PlayFabManager::OnApplicationFocus(bool focused) { ResumeCheck(focused); }

// Pause and focus have opposite senses, so the flag is inverted: paused true means leaving.
void PlayFabManager::OnApplicationPause(bool paused) { ResumeCheck(!paused); }

// Uploads a stamped copy of the save. Each refusal below calls failedAction and sends nothing.
// Neither callback is tested before use, so both must be callable.
void PlayFabManager::Save(const PrivateSaveData& saveData, const PrivateSaveData* /*lastCloudSaveData*/,
                          std::function<void(const PrivateSaveData&)> successAction,
                          std::function<void()> failedAction) {
    if (!IsLoggedIn()) {
        failedAction();
        return;
    }
    // The save in memory belongs to another user than the login, so uploading would write one
    // player's game into the other's account. Logging out ends the mismatch.
    if (PlayFabId() != LoadSaveManager::ActiveUserID()) {
        engine::Log::Error("PlayFabId: Active user mismatch!");
        Logout();
        failedAction();
        return;
    }
    if (!playFabCloudSaveRetrieved) {
        Info("PlayFab: No cloud game downloaded yet, we can't save because we'll squash the cloud game.");
        failedAction();
        // Fetches the missing cloud copy, so a later save can get past this check.
        Load(false);
        return;
    }
    if (saving) {
        Info("PlayFab: A save is already underway. Save to disk so that we can save to cloud next time.");
        failedAction();
        return;
    }
    // Shared so that the copy lives until the reply; successAction receives exactly what was sent,
    // with its new time stamps.
    auto record = std::make_shared<PrivateSaveData>(saveData);
    const JsonDateTime now(UnbiasedTime::UtcNow());
    record->timeStamp = now;
    record->lastCloudSaveTimeStamp = now;
    // The file holds this record before the cloud can: a game ended before the answer still knows
    // it. A record the file could not take does not leave.
    if (!LoadSaveManager::UploadingToCloud(*record)) {
        engine::Log::Warning("Cloud save not sent: the save file could not be written with it first");
        failedAction();
        return;
    }
    saving = true;
    std::string json = engine::Json::Write(*record);
    // Measured now because the string is moved into the request below.
    const size_t bytes = json.size();
    Backend().UpdateUserData(
        {{PlayFabKeys::PrivateUserData, std::move(json)}},
        [record, successAction, bytes](const engine::BackendNone&) {
            // Cleared before successAction, so a save started from inside it is not refused as
            // already underway.
            saving = false;
            engine::Log::Info("Cloud save written (" + std::to_string(bytes) + " bytes)");
            successAction(*record);
        },
        [failedAction](const engine::BackendError& error) {
            saving = false;
            engine::Log::Warning("Cloud save failed, the game stays saved on this device: " + error.Text());
            failedAction();
        });
}

// Reads the cloud copy again for the current account. After an error the retrieved flag is
// cleared, so Save refuses to upload until a read succeeds.
void PlayFabManager::Load(bool forceSave) {
    if (!IsLoggedIn()) return;
    Backend().GetUserData(
        PlayFabId(), [forceSave](const std::map<std::string, std::string>& data) { LoadUserData(&data, forceSave); },
        [](const engine::BackendError& error) {
            playFabCloudSaveRetrieved = false;
            Info("PlayFab: Got error retrieving user data:");
            Info(error.Text());
        });
}

void PlayFabManager::LoadUserData(const std::map<std::string, std::string>* userData, bool forceSave) {
    Info("PlayFab: Got user data:");
    // Set before the LoadSaveManager::Save calls below, because this class's Save refuses to
    // upload while it is false.
    playFabCloudSaveRetrieved = true;
    if (!userData || userData->empty()) {
        Info("PlayFab: No user data available");
        LoadSaveManager::Save();
        return;
    }
    const auto entry = userData->find(PlayFabKeys::PrivateUserData);
    if (entry == userData->end()) {
        Info("PlayFab: No user data for key PrivateUserData available");
        LoadSaveManager::Save();
        return;
    }
    const std::string& cloudJson = entry->second;
    if (!cloudJson.empty()) engine::Log::Info("Cloud save read (" + std::to_string(cloudJson.size()) + " bytes)");
    // The order matters: an empty entry skips the merge, and the merge comes before forceSave is
    // looked at, so even a forced save merges the cloud copy first. If none of the four conditions
    // holds, nothing is saved.
    if (cloudJson.empty() || LoadSaveManager::MergePrivateDataFromCloud(cloudJson) || forceSave ||
        LoadSaveManager::HasUnsyncedCloudData())
        LoadSaveManager::Save();
}

// Overwrites the entry with an empty string instead of removing it. LoadUserData treats such an
// entry as nothing to merge and saves the local game again.
void PlayFabManager::DeleteSaveData() {
    if (!IsLoggedIn()) return;
    Backend().UpdateUserData(
        {{PlayFabKeys::PrivateUserData, std::string{}}},
        [](const engine::BackendNone&) { Info("PlayFab: Successfully deleted PrivateUserData"); },
        [](const engine::BackendError& error) {
            Info("PlayFab: Got deleting PrivateUserData");
            Info(error.Text());
        });
}

}  // namespace zorvik
