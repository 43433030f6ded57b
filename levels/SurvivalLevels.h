#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "online/LeaderboardPrize.h"

namespace engine {
class Texture;
}

namespace zorvik {

class RewardCase;

// One day's survival run as the menu shows it.
struct SurvivalLevelsDefinition {
    engine::Ref<engine::Texture> previewImage;
    std::string nameId;
    int levelCount = 5;
};

// The daily survival runs, the round number and the prize tables. For now what the survival menu
// reads: the day's run from a list of runs, the round, the tier tables, the target-score event and
// the pending prize flags.
class SurvivalLevels {
public:
    // Whole days since 2018-07-06, or the leaderboard version when that is larger.
    static int GetRound();
    static const SurvivalLevelsDefinition* GetSurvivalDefinition(const engine::DateTime& date);
    static RewardCase* GetSurvivalCompletionPrize(const engine::DateTime& date);
    static void AwardCompletionPrize(const engine::DateTime& date);
    // Tier 0 (the best) to 2 of the round; super rounds (round modulo 7 of 1 or 2) give more.
    static LeaderboardPrize GetSurvivalLeaderboardPrizeByIndex(int index, int round);
    // The first tier from tier 0 whose required position is at or above the position; false for none.
    static bool GetSurvivalLeaderboardPrize(int position, int round, LeaderboardPrize& prize);
    static bool HasPendingPrize();
    static void ShowPrize();
    static void UpdateLeaderboardTargetScores(bool forceUpdate);
    static void DebugNextDay();
    static void DebugToday();

    static engine::Event<> onLeaderboardTargetScoresUpdated;
    static std::vector<SurvivalLevelsDefinition> definitions;
    static std::vector<engine::Ref<RewardCase>> completionPrizes;
    static int leaderboardVersion;
    static int debugDayOffset;
    static bool pendingPrize;
    // Required scores read per tier of the current round.
    static int requiredScores[3];
    static bool requiredScoresValid[3];
    static engine::DateTime lastAwardedCompletionPrize;

    static constexpr int kTiers = 3;

private:
    static int DayIndex(const engine::DateTime& date);
};

}  // namespace zorvik
