#include "levels/SurvivalLevels.h"

#include "core/startup/DebugTarloZorvik.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/time/TimeSpan.h"
#include "items/RewardCase.h"

namespace zorvik {

engine::Event<> SurvivalLevels::onLeaderboardTargetScoresUpdated;
std::vector<SurvivalLevelsDefinition> SurvivalLevels::definitions;
std::vector<engine::Ref<RewardCase>> SurvivalLevels::completionPrizes;
int SurvivalLevels::leaderboardVersion = 0;
int SurvivalLevels::debugDayOffset = 0;
bool SurvivalLevels::pendingPrize = false;
int SurvivalLevels::requiredScores[3] = {0, 0, 0};
bool SurvivalLevels::requiredScoresValid[3] = {false, false, false};
engine::DateTime SurvivalLevels::lastAwardedCompletionPrize;

namespace {

const engine::Statics::Registration reset{"SurvivalLevels", [] {
    SurvivalLevels::onLeaderboardTargetScoresUpdated.Clear();
    SurvivalLevels::definitions.clear();
    SurvivalLevels::completionPrizes.clear();
    SurvivalLevels::leaderboardVersion = 0;
    SurvivalLevels::debugDayOffset = 0;
    SurvivalLevels::pendingPrize = false;
    for (int tier = 0; tier < SurvivalLevels::kTiers; ++tier) {
        SurvivalLevels::requiredScores[tier] = 0;
        SurvivalLevels::requiredScoresValid[tier] = false;
    }
    SurvivalLevels::lastAwardedCompletionPrize = engine::DateTime();
}};

engine::DateTime FirstRound() {
    engine::DateTime first;
    engine::DateTime::TryCreate(2018, 7, 6, first);
    return first;
}

struct Tier {
    CaseRarity rarity;
    int position;
};
constexpr Tier kNormalTiers[3] = {{CaseRarity::Epic, 2}, {CaseRarity::Heroic, 29}, {CaseRarity::Common, 299}};
constexpr Tier kSuperTiers[3] = {{CaseRarity::Elite, 4}, {CaseRarity::Epic, 49}, {CaseRarity::Heroic, 499}};

}  // namespace

int SurvivalLevels::DayIndex(const engine::DateTime& date) {
    const int days = static_cast<int>((date.Date() - FirstRound()).TotalDays());
    return days + debugDayOffset;
}

int SurvivalLevels::GetRound() {
    const int days = static_cast<int>((engine::DateTime::UtcNow().Date() - FirstRound()).TotalDays());
    return engine::Mathf::Max(days, leaderboardVersion);
}

const SurvivalLevelsDefinition* SurvivalLevels::GetSurvivalDefinition(const engine::DateTime& date) {
    if (definitions.empty()) return nullptr;
    const int count = static_cast<int>(definitions.size());
    const int index = ((DayIndex(date) % count) + count) % count;
    return &definitions[static_cast<size_t>(index)];
}

RewardCase* SurvivalLevels::GetSurvivalCompletionPrize(const engine::DateTime& date) {
    if (completionPrizes.empty()) return nullptr;
    const int count = static_cast<int>(completionPrizes.size());
    return completionPrizes[static_cast<size_t>(((DayIndex(date) % count) + count) % count)].Get();
}

void SurvivalLevels::AwardCompletionPrize(const engine::DateTime& date) { lastAwardedCompletionPrize = date; }

LeaderboardPrize SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(const int index, const int round) {
    const int tier = engine::Mathf::Clamp(index, 0, kTiers - 1);
    const bool super = round % 7 == 1 || round % 7 == 2;
    const Tier& row = (super ? kSuperTiers : kNormalTiers)[tier];
    LeaderboardPrize prize;
    prize.rewardCaseRarity = row.rarity;
    prize.requiredPosition = row.position;
    prize.requiredScore = requiredScores[tier];
    prize.requiredScoreValid = requiredScoresValid[tier];
    return prize;
}

bool SurvivalLevels::GetSurvivalLeaderboardPrize(const int position, const int round, LeaderboardPrize& prize) {
    for (int tier = 0; tier < kTiers; ++tier) {
        const LeaderboardPrize candidate = GetSurvivalLeaderboardPrizeByIndex(tier, round);
        if (candidate.requiredPosition >= position) {
            prize = candidate;
            return true;
        }
    }
    return false;
}

bool SurvivalLevels::HasPendingPrize() { return pendingPrize; }

void SurvivalLevels::ShowPrize() { pendingPrize = false; }

void SurvivalLevels::UpdateLeaderboardTargetScores(bool /*forceUpdate*/) { onLeaderboardTargetScoresUpdated.Raise(); }

void SurvivalLevels::DebugNextDay() {
    if (DebugTarloZorvik::IsDebugBuild()) ++debugDayOffset;
}

void SurvivalLevels::DebugToday() {
    if (DebugTarloZorvik::IsDebugBuild()) debugDayOffset = 0;
}

}  // namespace zorvik
