// The calls on a versioned player statistic (the daily survival board). Every call answers once:
// without a login at once with its failure values and nothing sent, otherwise with the service's
// reply or, on an error, its error line and the failure values.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/services/Services.h"
#include "online/PlayFabManager.h"

namespace zorvik {

namespace {

void Info(const std::string& text) {
    if (PlayFabManager::playfabLogging) engine::Log::Info(text);
}

engine::BackendService& Backend() { return engine::Services::Backend(); }

// False, with the information line, when there is no login to send the call with.
bool CanSend() {
    if (PlayFabManager::IsLoggedIn()) return true;
    Info("Client is not logged in");
    return false;
}

}  // namespace

void PlayFabManager::GetLeaderboardVersion(const std::string& leaderboard, LeaderboardVersionCallback callback) {
    if (!CanSend()) {
        if (callback) callback(false, 0);
        return;
    }
    Backend().GetStatisticVersions(
        leaderboard,
        [leaderboard, callback](const std::vector<engine::StatisticVersion>& versions) {
            Info("Get statistic version " + leaderboard);
            if (callback) callback(true, versions.empty() ? 0u : versions.back().version);
        },
        [leaderboard, callback](const engine::BackendError& error) {
            engine::Log::Error("Failed to get statistic version " + leaderboard + ": " + error.Text());
            if (callback) callback(false, 0);
        });
}

void PlayFabManager::SubmitLeaderboardScore(const std::string& leaderboard, const int32_t score, const uint32_t version,
                                            SubmitScoreCallback callback) {
    if (!CanSend()) {
        if (callback) callback(false, leaderboard, score, version);
        return;
    }
    Backend().UpdateStatistics(
        {{leaderboard, score, version}},
        [leaderboard, score, version, callback](const engine::BackendNone&) {
            Info("Update player stat " + leaderboard);
            if (callback) callback(true, leaderboard, score, version);
        },
        [leaderboard, score, version, callback](const engine::BackendError& error) {
            if (callback) callback(false, leaderboard, score, version);
            engine::Log::Error("Failed to update player stat " + leaderboard + ": " + error.Text());
        });
}

void PlayFabManager::GetLeaderboard(const std::string& leaderboard, const int startPosition, const int maxResultsCount,
                                    LeaderboardPageCallback callback) {
    if (!CanSend()) {
        if (callback) callback(false, nullptr, startPosition);
        return;
    }
    Backend().GetLeaderboard(
        leaderboard, startPosition, maxResultsCount,
        [leaderboard, startPosition, callback](const engine::LeaderboardResult& result) {
            Info("Got leaderboard " + leaderboard);
            if (callback) callback(true, &result.entries, startPosition);
        },
        [leaderboard, startPosition, callback](const engine::BackendError& error) {
            engine::Log::Error("Failed to get leaderboard " + leaderboard + ": " + error.Text());
            if (callback) callback(false, nullptr, startPosition);
        });
}

void PlayFabManager::GetLeaderboardAroundPlayer(const std::string& leaderboard, const int maxResultsCount,
                                                LeaderboardRowsCallback callback) {
    if (!CanSend()) {
        if (callback) callback(false, nullptr);
        return;
    }
    Backend().GetLeaderboardAroundPlayer(
        leaderboard, maxResultsCount, std::nullopt,
        [leaderboard, callback](const engine::LeaderboardResult& result) {
            Info("Got leaderboard: " + leaderboard + " around player: " + PlayFabId());
            if (callback) callback(true, &result.entries);
        },
        [leaderboard, callback](const engine::BackendError& error) {
            engine::Log::Error("Failed to get leaderboard around player" + leaderboard + ": " + error.Text());
            if (callback) callback(false, nullptr);
        });
}

// The board the popup lists is the one around the player: the same request, lines and answers.
void PlayFabManager::GetFriendsLeaderboardAroundPlayer(const std::string& leaderboard, const int maxResultsCount,
                                                       LeaderboardRowsCallback callback) {
    GetLeaderboardAroundPlayer(leaderboard, maxResultsCount, std::move(callback));
}

void PlayFabManager::GetLeaderboardEntry(const std::string& leaderboard, LeaderboardEntryCallback callback,
                                         const std::optional<int> version) {
    if (version && *version < 0) {
        engine::Log::Error("No leaderboard entry of version " + std::to_string(*version) + " of " + leaderboard);
        if (callback) callback(nullptr, 0);
        return;
    }
    if (!CanSend()) {
        if (callback) callback(nullptr, 0);
        return;
    }
    std::optional<uint32_t> asked;
    if (version) asked = static_cast<uint32_t>(*version);
    Backend().GetLeaderboardAroundPlayer(
        leaderboard, 1, asked,
        [leaderboard, callback](const engine::LeaderboardResult& result) {
            Info("Got leaderboard around player " + leaderboard);
            if (!callback) return;
            if (result.version > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
                engine::Log::Error("Leaderboard " + leaderboard + " answered the version " + std::to_string(result.version));
                callback(nullptr, 0);
            } else if (result.entries.empty()) {
                callback(nullptr, 0);
            } else {
                callback(&result.entries.front(), static_cast<int>(result.version));
            }
        },
        [leaderboard, callback](const engine::BackendError& error) {
            engine::Log::Error("Failed to get leaderboard around player " + leaderboard + ": " + error.Text());
            if (callback) callback(nullptr, 0);
        });
}

}  // namespace zorvik
