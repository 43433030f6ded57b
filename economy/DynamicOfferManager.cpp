#include "economy/DynamicOfferManager.h"

#include "engine/core/Statics.h"

namespace zorvik {

int DynamicOfferManager::levelsEnded = 0;

namespace {
const engine::Statics::Registration reset{"DynamicOfferManager", [] { DynamicOfferManager::Reset(); }};
}  // namespace

void DynamicOfferManager::OnLevelEnd(bool /*force*/) { ++levelsEnded; }

void DynamicOfferManager::Reset() { levelsEnded = 0; }

}  // namespace zorvik
