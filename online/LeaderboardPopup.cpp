#include "online/LeaderboardPopup.h"

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace zorvik {

std::string LeaderboardPopup::lastStatistic;

namespace {
const engine::Statics::Registration reset{"LeaderboardPopup", [] { LeaderboardPopup::lastStatistic.clear(); }};
}  // namespace

void LeaderboardPopup::ShowLeaderboard(const std::string& statistic) {
    lastStatistic = statistic;
    engine::Log::Info("Leaderboard popup: " + statistic);
}

}  // namespace zorvik
