#pragma once

#include <string>
#include <vector>

#include "core/startup/Scene.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "items/RewardCase.h"
#include "online/LeaderboardPrize.h"

namespace engine {
class Texture;
struct LeaderboardEntry;
}  // namespace engine

namespace zorvik {

class LeaderboardPrizeOffer;

// One day's survival run: its title, its length, the pool of ordinary levels and the pool its last
// level is drawn from.
struct SurvivalLevelsDefinition {
    engine::Ref<engine::Texture> previewImage;
    std::string nameId;
    int levelCount = 5;
    std::vector<Scene> levels;
    std::vector<Scene> finalLevels;
};

// The daily survival runs: which levels a UTC date plays (one world per weekday, all worlds at the
// weekend, in an order every device draws alike from the day of the year), the round count, the
// daily completion prize, the leaderboard prize tables with their target scores, and the settled
// prize that waits to be shown. Its statics are shared; the latest component is the instance whose
// preview images and prize offers are used.
class SurvivalLevels : public engine::Behaviour {
public:
    static constexpr const char* SurvivalLeaderboardId = "SurvivalZorvikDaily";
    static constexpr bool DEBUG_SINGLE_LEVEL = false;
    static constexpr int saturdayRound = 1;
    static constexpr int sundayRound = 2;
    static constexpr int kTiers = 3;
    static constexpr double TargetScoreRefreshSeconds = 60.0;

    // Scene data: a preview image per run, and the two offers that present prizes.
    std::vector<engine::Ref<engine::Texture>> previewImages;
    engine::Ref<LeaderboardPrizeOffer> survivalCompletionPrize;
    engine::Ref<LeaderboardPrizeOffer> survivalLeaderboardPrize;

    void Awake() override;

    static SurvivalLevelsDefinition* GetSurvivalDefinition(const engine::DateTime& date);
    // The run's ordinary levels, then its last level; scenes without a level record are left out.
    static std::vector<Scene> GetSurvivalLevels(const engine::DateTime& date);
    static int GetRound();
    static CaseRarity GetSurvivalCompletionPrizeRarity(const engine::DateTime& date);
    static RewardCase* GetSurvivalCompletionPrize(const engine::DateTime& date);
    static void AwardCompletionPrize(const engine::DateTime& date);
    // Whether the completion prize's popup is up and not yet closed.
    static bool IsCompletionPrizeShowing();
    static bool ValidLeaderboardSurvivalRun() { return debugDayShift == 0; }
    static void DebugNextDay();
    static void DebugToday();

    // The first tier whose last position is at or after the position; none past the last tier.
    static const LeaderboardPrize* GetSurvivalLeaderboardPrize(int position, int round);
    static LeaderboardPrize GetSurvivalLeaderboardPrizeByIndex(int index, int round);
    static void AwardLeaderboardPrize(int position, int round);
    static bool HasPendingPrize() { return pendingPrize || pendingConsolation; }
    // Shows the waiting prize offer or consolation; each stays pending until its popup closes, and
    // without the component it waits.
    static void ShowPrize();
    static void UpdateLeaderboardTargetScores(bool forceUpdate);
    static void ResetTargetScores();
    static void OnUpdateLeaderboardTargetScores(bool success, const std::vector<engine::LeaderboardEntry>* entries);

    // The waiting prize as the save keeps it, written with the settled round; per device, so a prize
    // settled on one device is shown there only.
    static void SavePendingPrize();
    static void LoadPendingPrize();

    static engine::Event<> onLeaderboardTargetScoresUpdated;
    static engine::Ref<SurvivalLevels> instance;
    static int debugDayShift;
    static std::vector<SurvivalLevelsDefinition> survivalRuns;
    static engine::DateTime firstRound;
    static std::vector<LeaderboardPrize> survivalLeaderboardPrizes;
    static std::vector<LeaderboardPrize> superSaturdaySurvivalLeaderboardPrizes;
    static bool pendingPrize;
    static bool pendingConsolation;
    static int pendingPosition;
    static int pendingRound;
    static CaseRarity pendingRarity;
    static double lastUpdate;

    static void Reset();

private:
    static engine::DateTime Shifted(const engine::DateTime& date);
    static bool IsSuperRound(int round);
    static const std::vector<LeaderboardPrize>& Table(int round);
};

}  // namespace zorvik
