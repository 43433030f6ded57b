#pragma once

#include <string>

#include "items/RewardCase.h"

namespace zorvik {

// One prize tier of a survival round: the case it gives and the last position (from 0) that wins
// it, with the score at that position once it has been read.
struct LeaderboardPrize {
    LeaderboardPrize() = default;
    LeaderboardPrize(CaseRarity prize, int position) : rewardCaseRarity(prize), requiredPosition(position) {}

    // The required score with thousands separators, or "-----" while it has not been read.
    std::string GetTargetScoreString() const;
    // "ID_SURVIVAL_FRIST_PRIZE" for the first place alone, else "ID_SURVIVAL_TOP" with the place.
    std::string GetLocalisedSurvivalMenuName() const;
    // The prize's title and description for the first place alone, else with the place inserted.
    std::string GetLocalisedLeaderboardTitle() const;
    std::string GetLocalisedLeaderboardDescription() const;

    CaseRarity rewardCaseRarity = CaseRarity::Common;
    int requiredPosition = 0;
    int requiredScore = 0;
    bool requiredScoreValid = false;
};

}  // namespace zorvik
