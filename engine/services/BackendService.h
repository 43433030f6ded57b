#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class BackendErrorCode : int {
    None = 0,
    InvalidRequest = 1000,
    AccountNotFound = 1001,
    NotLoggedIn = 1002,
    InvalidTicket = 1003,
    AccessDenied = 1004,
    InsufficientFunds = 1005,
    LinkedToAnotherAccount = 1006,
    NotLinked = 1007,
    StatisticVersionMismatch = 1008,
    InvalidSocialToken = 1009,
    ServiceUnavailable = 1010,
    RequestTimedOut = 1011,
};

struct BackendError {
    BackendErrorCode code = BackendErrorCode::None;
    std::string message;

    int Code() const { return static_cast<int>(code); }
    std::string Text() const;  // "AccountNotFound (1001): message"
    static const char* CodeName(BackendErrorCode code);
};

// What a login asks to receive along with the player id.
struct CombinedInfoRequest {
    bool accountInfo = true;
    bool currencies = true;
    bool userData = true;
};

struct SocialInfo {
    std::string id;
    std::string name;
};

struct AccountInfo {
    std::string playerId;
    std::string titleDisplayName;
    std::optional<SocialInfo> social;
    std::string customId;
    std::vector<std::string> deviceIds;
    std::string avatarUrl;
};

struct CombinedInfo {
    std::optional<AccountInfo> accountInfo;
    std::map<std::string, int> currencies;             // code -> balance
    std::map<std::string, std::string> userData;       // key -> value
};

struct LoginResult {
    std::string playerId;
    std::string sessionTicket;
    bool newlyCreated = false;
    CombinedInfo info;
};

struct CurrencyResult {
    std::string code;
    int balance = 0;  // after the change
    int change = 0;
};

struct InventoryResult {
    std::map<std::string, int> currencies;
};

struct StatisticUpdate {
    std::string name;
    int32_t value = 0;
    uint32_t version = 0;
};

struct StatisticVersion {
    std::string name;
    uint32_t version = 0;
    bool isActive = false;
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
};

struct LeaderboardEntry {
    std::string displayName;
    std::string playerId;
    int position = 0;  // 0-based
    int32_t statValue = 0;
    PlayerProfile profile;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;
    uint32_t version = 0;
};

struct BackendNone {};

template <class T>
using BackendCallback = std::function<void(const T&)>;
using BackendErrorCallback = std::function<void(const BackendError&)>;

// The game's back-end client. Every request answers exactly once, through the success or the error
// callback, at a frame's delivery point and never inside the call. Requests other than logins need
// the ticket of a login; they touch only the logged-in player's own data.
class BackendService {
public:
    virtual ~BackendService() = default;

    virtual const std::string& TitleId() const = 0;
    // The game's title on the service; given at start-up, before the first login.
    virtual void SetTitleId(const std::string& titleId) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual const std::string& SessionTicket() const = 0;
    virtual const std::string& LoggedInPlayerId() const = 0;
    virtual void ForgetAllCredentials() = 0;

    virtual void LoginWithDeviceId(const std::string& deviceId, const std::string& deviceModel, bool createAccount,
                                   const CombinedInfoRequest& info, BackendCallback<LoginResult> onSuccess,
                                   BackendErrorCallback onError) = 0;
    virtual void LoginWithCustomId(const std::string& customId, bool createAccount, const CombinedInfoRequest& info,
                                   BackendCallback<LoginResult> onSuccess, BackendErrorCallback onError) = 0;
    virtual void LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                                      const CombinedInfoRequest& info, BackendCallback<LoginResult> onSuccess,
                                      BackendErrorCallback onError) = 0;

    // An empty player id means the logged-in player.
    virtual void GetAccountInfo(const std::string& playerId, BackendCallback<AccountInfo> onSuccess,
                                BackendErrorCallback onError) = 0;
    virtual void UpdateDisplayName(const std::string& displayName, BackendCallback<std::string> onSuccess,
                                   BackendErrorCallback onError) = 0;
    // An empty value deletes its key.
    virtual void UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback<BackendNone> onSuccess,
                                BackendErrorCallback onError) = 0;
    virtual void GetUserData(const std::string& playerId, BackendCallback<std::map<std::string, std::string>> onSuccess,
                             BackendErrorCallback onError) = 0;

    virtual void AddCurrency(const std::string& code, int amount, BackendCallback<CurrencyResult> onSuccess,
                             BackendErrorCallback onError) = 0;
    // With a request id the service keeps its first answer under that id: asking again with the id
    // gives that answer and takes nothing more. An empty id subtracts every time.
    virtual void SubtractCurrency(const std::string& code, int amount, const std::string& requestId,
                                  BackendCallback<CurrencyResult> onSuccess, BackendErrorCallback onError) = 0;
    void SubtractCurrency(const std::string& code, int amount, BackendCallback<CurrencyResult> onSuccess,
                          BackendErrorCallback onError) {
        SubtractCurrency(code, amount, std::string(), std::move(onSuccess), std::move(onError));
    }
    virtual void GetInventory(BackendCallback<InventoryResult> onSuccess, BackendErrorCallback onError) = 0;

    // The last version of the list is the current one.
    virtual void GetStatisticVersions(const std::string& name, BackendCallback<std::vector<StatisticVersion>> onSuccess,
                                      BackendErrorCallback onError) = 0;
    virtual void UpdateStatistics(const std::vector<StatisticUpdate>& updates, BackendCallback<BackendNone> onSuccess,
                                  BackendErrorCallback onError) = 0;
    virtual void GetLeaderboard(const std::string& name, int startPosition, int maxCount,
                                BackendCallback<LeaderboardResult> onSuccess, BackendErrorCallback onError) = 0;
    // No version means the current one.
    virtual void GetLeaderboardAroundPlayer(const std::string& name, int maxCount, std::optional<uint32_t> version,
                                            BackendCallback<LeaderboardResult> onSuccess,
                                            BackendErrorCallback onError) = 0;

    virtual void LinkDeviceId(const std::string& deviceId, bool forceLink, BackendCallback<BackendNone> onSuccess,
                              BackendErrorCallback onError) = 0;
    virtual void UnlinkDeviceId(const std::string& deviceId, BackendCallback<BackendNone> onSuccess,
                                BackendErrorCallback onError) = 0;
    virtual void LinkCustomId(const std::string& customId, bool forceLink, BackendCallback<BackendNone> onSuccess,
                              BackendErrorCallback onError) = 0;
    virtual void UnlinkCustomId(const std::string& customId, BackendCallback<BackendNone> onSuccess,
                                BackendErrorCallback onError) = 0;
    virtual void LinkSocialToken(const std::string& accessToken, bool forceLink, BackendCallback<BackendNone> onSuccess,
                                 BackendErrorCallback onError) = 0;
    virtual void UnlinkSocial(BackendCallback<BackendNone> onSuccess, BackendErrorCallback onError) = 0;
};

}  // namespace engine
