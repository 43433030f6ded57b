/*
 * Turns a prize tier's position and score into display text; the three localised texts share one
 * choice between a first-place key and a numbered key.
 */
#include "online/LeaderboardPrize.h"

#include "engine/io/Format.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
// Position 0 is a single winner, so its text takes no number. Other tiers insert the place counted
// from 1: a requiredPosition of 9 puts "10" into the topKey text.
std::string TierText(const int requiredPosition, const char* firstKey, const char* topKey) {
    if (requiredPosition == 0) return LocalisationManager::GetLocalisedString(firstKey);
    return LocalisationManager::GetLocalisedString(topKey, {engine::Format::Number(requiredPosition + 1, "#,##0")});
}
}  // namespace

std::string LeaderboardPrize::GetTargetScoreString() const {
    return requiredScoreValid ? engine::Format::Number(requiredScore, "#,##0") : "-----";
}

std::string LeaderboardPrize::GetLocalisedSurvivalMenuName() const {
    return TierText(requiredPosition, "ID_SURVIVAL_FRIST_PRIZE", "ID_SURVIVAL_TOP");
}

std::string LeaderboardPrize::GetLocalisedLeaderboardTitle() const {
    return TierText(requiredPosition, "ID_LEADERBOARD_FIRST_PLACE_PRIZE_TITLE", "ID_LEADERBOARD_PRIZE_TITLE");
}

std::string LeaderboardPrize::GetLocalisedLeaderboardDescription() const {
    return TierText(requiredPosition, "ID_LEADERBOARD_FIRST_PLACE_PRIZE_DESCRIPTION", "ID_LEADERBOARD_PRIZE_DESCRIPTION");
}

}  // namespace zorvik
