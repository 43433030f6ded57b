#pragma once

#include <string>

namespace zorvik {

// The leaderboard popup. For now its opening call, which remembers the statistic asked for.
class LeaderboardPopup {
public:
    static void ShowLeaderboard(const std::string& statistic);

    static std::string lastStatistic;
};

}  // namespace zorvik
