#include "missions/HeroRatingManager.h"

#include "engine/core/Statics.h"

namespace zorvik {

int HeroRatingManager::pendingExperience = 0;

namespace {
const engine::Statics::Registration reset{"HeroRatingManager", [] { HeroRatingManager::Reset(); }};
}  // namespace

void HeroRatingManager::AddPendingZorvikRating(const int score) {
    if (score <= 0) return;
    pendingExperience += score / 1000;
}

void HeroRatingManager::Reset() { pendingExperience = 0; }

}  // namespace zorvik
