#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/services/BackendService.h"

namespace engine {

struct LocalBackendSettings {
    std::string titleId = "0000";
    std::string folder;  // empty: <data folder>/backend; two processes may share one folder
    std::set<std::string> dailyStatistics{"SurvivalZorvikDaily"};
    double busyTimeoutSeconds = 5.0;    // how long a request waits for another process's write
    double replyTimeoutSeconds = 10.0;  // when a lost reply turns into a time-out error
    double ticketLifetimeSeconds = 7 * 24 * 3600.0;  // on DeviceClock; a stale ticket is InvalidTicket
};

// The back-end the game runs on here: accounts, logins, user data, balances and statistics kept in
// an SQLite database of its own (WAL mode, one immediate transaction per request), so that several
// game processes pointed at one folder share accounts without losing each other's writes.
//
// A daily statistic has one version per UTC day of DeviceClock: version = whole days since
// 2018-07-06 00:00 UTC. Other statistics have the single version 0. An update must name the current
// version; the board keeps each player's highest value per version, ties ranked by who got there first.
// A subtraction with a request id is answered from its first answer for 30 days.
class LocalBackendService : public BackendService {
public:
    explicit LocalBackendService(LocalBackendSettings settings = {});
    ~LocalBackendService() override;

    bool IsAvailable() const;  // false when the database is damaged or cannot be opened
    const std::string& DatabasePath() const;
    static uint32_t DailyVersion(int64_t utcTicks);

    // Faults for tests; `operation` is the method name ("UpdateUserData"), empty for any request.
    void FailNext(int count, BackendErrorCode code = BackendErrorCode::ServiceUnavailable, std::string operation = {});
    // The request is carried out but its reply is lost: the caller gets a time-out error later.
    void LoseNextReplies(int count, std::string operation = {});
    void SetReplyDelay(double realSeconds);
    // Runs inside every request's transaction, after its work and before the commit.
    void SetInTransactionHook(std::function<void()> hook);
    // Tests: the client holds this ticket from now on, as if a login had given it.
    void PresentTicket(const std::string& ticket, const std::string& playerId);

    const std::string& TitleId() const override;
    void SetTitleId(const std::string& titleId) override;
    bool IsLoggedIn() const override;
    const std::string& SessionTicket() const override;
    const std::string& LoggedInPlayerId() const override;
    void ForgetAllCredentials() override;

    void LoginWithDeviceId(const std::string& deviceId, const std::string& deviceModel, bool createAccount,
                           const CombinedInfoRequest& info, BackendCallback<LoginResult> onSuccess,
                           BackendErrorCallback onError) override;
    void LoginWithCustomId(const std::string& customId, bool createAccount, const CombinedInfoRequest& info,
                           BackendCallback<LoginResult> onSuccess, BackendErrorCallback onError) override;
    void LoginWithSocialToken(const std::string& accessToken, bool createAccount, const CombinedInfoRequest& info,
                              BackendCallback<LoginResult> onSuccess, BackendErrorCallback onError) override;

    void GetAccountInfo(const std::string& playerId, BackendCallback<AccountInfo> onSuccess,
                        BackendErrorCallback onError) override;
    void UpdateDisplayName(const std::string& displayName, BackendCallback<std::string> onSuccess,
                           BackendErrorCallback onError) override;
    void UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback<BackendNone> onSuccess,
                        BackendErrorCallback onError) override;
    void GetUserData(const std::string& playerId, BackendCallback<std::map<std::string, std::string>> onSuccess,
                     BackendErrorCallback onError) override;

    void AddCurrency(const std::string& code, int amount, BackendCallback<CurrencyResult> onSuccess,
                     BackendErrorCallback onError) override;
    using BackendService::SubtractCurrency;
    void SubtractCurrency(const std::string& code, int amount, const std::string& requestId,
                          BackendCallback<CurrencyResult> onSuccess, BackendErrorCallback onError) override;
    void GetInventory(BackendCallback<InventoryResult> onSuccess, BackendErrorCallback onError) override;

    void GetStatisticVersions(const std::string& name, BackendCallback<std::vector<StatisticVersion>> onSuccess,
                              BackendErrorCallback onError) override;
    void UpdateStatistics(const std::vector<StatisticUpdate>& updates, BackendCallback<BackendNone> onSuccess,
                          BackendErrorCallback onError) override;
    void GetLeaderboard(const std::string& name, int startPosition, int maxCount,
                        BackendCallback<LeaderboardResult> onSuccess, BackendErrorCallback onError) override;
    void GetLeaderboardAroundPlayer(const std::string& name, int maxCount, std::optional<uint32_t> version,
                                    BackendCallback<LeaderboardResult> onSuccess,
                                    BackendErrorCallback onError) override;

    void LinkDeviceId(const std::string& deviceId, bool forceLink, BackendCallback<BackendNone> onSuccess,
                      BackendErrorCallback onError) override;
    void UnlinkDeviceId(const std::string& deviceId, BackendCallback<BackendNone> onSuccess,
                        BackendErrorCallback onError) override;
    void LinkCustomId(const std::string& customId, bool forceLink, BackendCallback<BackendNone> onSuccess,
                      BackendErrorCallback onError) override;
    void UnlinkCustomId(const std::string& customId, BackendCallback<BackendNone> onSuccess,
                        BackendErrorCallback onError) override;
    void LinkSocialToken(const std::string& accessToken, bool forceLink, BackendCallback<BackendNone> onSuccess,
                         BackendErrorCallback onError) override;
    void UnlinkSocial(BackendCallback<BackendNone> onSuccess, BackendErrorCallback onError) override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
