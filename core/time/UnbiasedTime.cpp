#include "core/time/UnbiasedTime.h"

#include <cstdint>

#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

engine::Event<> UnbiasedTime::onTimeVerified;

namespace {
struct State {
    bool verifiedByInternet = false;
    int64_t ticksOffset = 0;
    int64_t cachedFrame = -1;
    engine::DateTime cachedUtcNow;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"UnbiasedTime", [] { UnbiasedTime::Reset(); }};
}  // namespace

engine::DateTime UnbiasedTime::UtcNow() {
    State& s = S();
    const int64_t frame = engine::Time::FrameCount();
    if (s.cachedFrame != frame) {
        s.cachedFrame = frame;
        s.cachedUtcNow = engine::DateTime::UtcNow().AddTicks(s.ticksOffset);
    }
    return s.cachedUtcNow;
}

engine::DateTime UnbiasedTime::Now() { return engine::DateTime::Now().AddTicks(S().ticksOffset); }

bool UnbiasedTime::VerifiedOnlineOrOfflineModeEnabled() {
    return S().verifiedByInternet || UnlockablesManager::IsUnlocked(UNLOCK_OFFLINE_MODE);
}

void UnbiasedTime::Reset() {
    S() = State{};
    onTimeVerified.Clear();
}

}  // namespace zorvik
