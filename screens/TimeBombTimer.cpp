#include "screens/TimeBombTimer.h"

#include "engine/core/Statics.h"

namespace zorvik {

bool TimeBombTimer::active = false;

namespace {
const engine::Statics::Registration reset{"TimeBombTimer", [] { TimeBombTimer::active = false; }};
}  // namespace

void TimeBombTimer::StartTimer() {
    if (active) TallyTimerScore();
    active = true;
}

void TimeBombTimer::TallyTimerScore() { active = false; }

}  // namespace zorvik
