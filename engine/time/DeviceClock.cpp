#include "engine/time/DeviceClock.h"

#include <atomic>
#include <cmath>

#include "engine/core/Statics.h"

namespace engine {

namespace {
// 2026-01-01T00:00:00 as ticks since 0001-01-01.
constexpr int64_t kDefaultUtc = 639028224000000000LL;

// The UTC count is atomic: the local time service's thread reads it while the frame advances it.
struct State {
    std::atomic<int64_t> utc = kDefaultUtc;
    int64_t offset = 0;
    double fraction = 0.0;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"DeviceClock", [] { DeviceClock::Reset(); }, -100};
}  // namespace

int64_t DeviceClock::UtcNowTicks() { return S().utc; }
int64_t DeviceClock::LocalNowTicks() { return S().utc.load() + S().offset; }
int64_t DeviceClock::LocalOffsetTicks() { return S().offset; }
void DeviceClock::SetUtcNowTicks(int64_t ticks) { S().utc = ticks; }
void DeviceClock::SetLocalOffsetTicks(int64_t offset) { S().offset = offset; }

void DeviceClock::Advance(double realSeconds) {
    State& s = S();
    const double ticks = realSeconds * static_cast<double>(TicksPerSecond) + s.fraction;
    const double whole = std::floor(ticks);
    s.fraction = ticks - whole;
    s.utc += static_cast<int64_t>(whole);
}

void DeviceClock::Reset() {
    State& s = S();
    s.utc = kDefaultUtc;
    s.offset = 0;
    s.fraction = 0.0;
}

}  // namespace engine
