#pragma once

#include <functional>
#include <optional>
#include <map>
#include <string>

#include "core/save/CloudSaveDataManager.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/BackendService.h"
#include "engine/time/DateTime.h"

namespace zorvik {

// The game's one gateway to the back end: the device login, the account state and the cloud save.
// One login per process, so nearly everything is static.
class PlayFabManager : public engine::Behaviour, public CloudSaveDataManager {
public:
    static constexpr int DisplayNameMaxLength = 25;
    static constexpr double ResumeReloadSeconds = 30.0;
    static constexpr size_t PictureMaxBytes = 1024 * 1024;
    static constexpr double PictureTimeoutSeconds = 10.0;

    // Scene data: the title on the back end (four hex digits) and the social network's picture
    // endpoint (https only).
    std::string titleId = "5A0C";
    std::string pictureEndpoint = "https://graph.social.invalid/";

    static bool playfabLogging;
    static bool playFabCloudSaveRetrieved;
    static bool retrievingAccountInfo;
    static bool playFabAccountInfoRetrieved;
    static bool facebookConnected;
    static std::string displayName;
    static std::string facebookId;
    static engine::Event<> onAccountInfoChanged;
    static PlayFabManager* instance;
    static bool loggingIn;
    static bool saving;

    static bool IsPlayFabUser();
    static bool IsLoggedIn();
    static const std::string& PlayFabId();
    static void SetPlayFabId(const std::string& value);
    static void LoginWithDeviceID(std::function<void(bool)> callback, bool createAccount,
                                  const std::string& mustMatchFacebookId);
    static std::string GetDeviceID();
    static std::string GetDeviceModel();
    static engine::CombinedInfoRequest GetPlayerCombinedInfoRequestParams();
    static void ProcessDeviceLoginResult(const engine::LoginResult& result, const std::function<void(bool)>& callback,
                                         const std::string& mustMatchFacebookId);
    static void TransferDefaultUserProgress(const std::string& newUserId);
    static void FinaliseLogin(const engine::CombinedInfo* info, const std::function<void(bool)>& callback,
                              bool forceSave);
    static void LoadAccountInfo(const engine::AccountInfo* info);
    static void GetAccountInfo();
    static std::string GetDisplayName();
    // The player's own entry of a statistic (one result around the player; the current version when
    // none is given). The callback gets the entry and the result's version, or (none, 0) when logged
    // out, when the request fails (logged as an error) or when the player has no entry.
    using LeaderboardEntryCallback = std::function<void(const engine::LeaderboardEntry*, int version)>;
    static void GetLeaderboardEntry(const std::string& statistic, LeaderboardEntryCallback callback,
                                    std::optional<int> version = std::nullopt);
    static void SetDisplayName(const std::string& bestDisplayName);
    // The picture address for a social id, or empty when the endpoint is not https.
    static std::string PictureAddress(const std::string& endpoint, const std::string& socialId);
    engine::Task GetFBProfilePicture(std::string userId);
    static void Logout();
    static void ResetCachedAccountInfo();
    static void OnAccountInfoChanged();
    static void RegisterForPushNotifications() {}
    static bool PlayFabPushEnabled();
    // The reply to a statistics update needs nothing done.
    static void HandleAction(const engine::BackendNone&) {}

    // Cloud save.
    void Save(const PrivateSaveData& saveData, const PrivateSaveData* lastCloudSaveData,
              std::function<void(const PrivateSaveData&)> successAction, std::function<void()> failedAction) override;
    static void Load(bool forceSave);
    static void LoadUserData(const std::map<std::string, std::string>* userData, bool forceSave);
    static void DeleteSaveData();
    // Currency gifts come later; the login hands the balances here.
    static void LoadCurrency(const std::map<std::string, int>& currencies);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    static void OnLoad();
    static void Reset();

private:
    void ResumeCheck(bool resumed);

    engine::DateTime suspendTime;
    bool loadFromCloudOnResume = false;
};

}  // namespace zorvik
