#pragma once

namespace zorvik {

// An enemy shot's countdown: a timer at or above 0 runs; it fires once as it falls below 0.
inline bool TimerFires(float& timer, const float delta) {
    if (timer < 0.0f) return false;
    timer -= delta;
    return timer < 0.0f;
}

}  // namespace zorvik
