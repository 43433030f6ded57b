#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
    static void SetDisplayName(const std::string& bestDisplayName);
    // The picture address for a social id, or empty when the endpoint is not https.
    static std::string PictureAddress(const std::string& endpoint, const std::string& socialId);
    engine::Task GetFBProfilePicture(std::string userId);
    static void Logout();

    // The social login: a new account takes this device's guest save; the account this device plays
    // goes on; another account asks the player to switch to it with a merge or to cancel.
    static void LoginWithFacebookId(const std::string& accessToken, bool createAccount, std::function<void(bool)> callback);
    // Links the device to the account reached, then finishes the login with a forced save.
    static void FinaliseFacebookLogin(const engine::CombinedInfo* info, const std::function<void(bool)>& callback);
    // The player cancelled the switch: the login before it comes back; the callback is not called.
    static void FacebookLoginCancelled(const std::function<void(bool)>& callback);
    // Shows that the social login was cancelled.
    static void FacebookLoginCancelled(bool success);
    // The device id joins the account logged in, taken from any other account.
    static void LinkDeviceToAccount();
    // Each answers false at once without a login.
    static void UnlinkDeviceFromAccount(std::function<void(bool)> callback);
    static void LinkFacebookAccount(const std::string& accessToken, std::function<void(bool)> callback);
    static void UnlinkFacebookAccount(std::function<void(bool)> callback);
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
    // Currency gifts: the login and the inventory reply hand the back-end balances here.
    static void LoadCurrency(const std::map<std::string, int>* balances);
    static void GetUserInventory();
    // Cloud merge: a redemption that the cloud copy has ended stays ended over a file still waiting
    // for it.
    static void MergeGiftRedemptions(const PrivateSaveData& cloud, PrivateSaveData& local);

    // Calls on a versioned statistic. Each answers its callback exactly once: with the reply, or with
    // its failure values at once without a login and later on a service error.
    using LeaderboardVersionCallback = std::function<void(bool success, uint32_t version)>;
    using SubmitScoreCallback =
        std::function<void(bool success, const std::string& leaderboard, int32_t score, uint32_t version)>;
    using LeaderboardPageCallback =
        std::function<void(bool success, const std::vector<engine::LeaderboardEntry>* entries, int startPosition)>;
    using LeaderboardRowsCallback =
        std::function<void(bool success, const std::vector<engine::LeaderboardEntry>* entries)>;
    using LeaderboardEntryCallback = std::function<void(const engine::LeaderboardEntry* entry, int version)>;
    static void GetLeaderboardVersion(const std::string& leaderboard, LeaderboardVersionCallback callback);
    static void SubmitLeaderboardScore(const std::string& leaderboard, int32_t score, uint32_t version,
                                       SubmitScoreCallback callback);
    static void GetLeaderboard(const std::string& leaderboard, int startPosition, int maxResultsCount,
                               LeaderboardPageCallback callback);
    static void GetLeaderboardAroundPlayer(const std::string& leaderboard, int maxResultsCount,
                                           LeaderboardRowsCallback callback);
    static void GetFriendsLeaderboardAroundPlayer(const std::string& leaderboard, int maxResultsCount,
                                                  LeaderboardRowsCallback callback);
    // The first row around the player of that version (the current one when none is given) and the
    // reply's version; (none, 0) when no row came back. A negative version asks for nothing.
    static void GetLeaderboardEntry(const std::string& leaderboard, LeaderboardEntryCallback callback,
                                    std::optional<int> version = std::nullopt);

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
