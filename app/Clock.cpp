#include "app/Clock.h"

#include "engine/time/DeviceClock.h"

namespace zorvik {

void StartClock(const CommandLine::Options& options) {
    if (!options.clockPinned) {
        engine::DeviceClock::SetFromSystem();
        return;
    }
    engine::DeviceClock::Reset();
    engine::DeviceClock::SetUtcNowTicks(options.clockUtcTicks);
    engine::DeviceClock::SetLocalOffsetTicks(options.clockOffsetTicks);
}

}  // namespace zorvik
