#include "online/LeaderboardPrize.h"

#include "engine/io/Format.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

std::string LeaderboardPrize::GetTargetScoreString() const {
    return requiredScoreValid ? engine::Format::Number(requiredScore, "#,##0") : "-----";
}

std::string LeaderboardPrize::GetLocalisedSurvivalMenuName() const {
    if (requiredPosition == 0) return LocalisationManager::GetLocalisedString("ID_SURVIVAL_FRIST_PRIZE");
    return LocalisationManager::GetLocalisedString("ID_SURVIVAL_TOP",
                                                  {engine::Format::Number(requiredPosition + 1, "#,##0")});
}

}  // namespace zorvik
