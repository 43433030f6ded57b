#include "screens/SurvivalProgressTally.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SurvivalProgressTally> registration{"SurvivalProgressTally"};
}  // namespace

engine::Task SurvivalProgressTally::DisplayLevels() {
    ++displayCount;
    co_return;
}

}  // namespace zorvik
