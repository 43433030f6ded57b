#pragma once

#include <cstdint>

namespace engine {

// The device's UTC and local clocks, as 100 ns ticks since 0001-01-01. Tests set them; the frame
// driver advances both with real time.
class DeviceClock {
public:
    static constexpr int64_t TicksPerSecond = 10000000;

    static int64_t UtcNowTicks();
    static int64_t LocalNowTicks();
    static int64_t LocalOffsetTicks();
    static void SetUtcNowTicks(int64_t ticks);
    static void SetLocalOffsetTicks(int64_t offset);
    static void Advance(double realSeconds);
    static void Reset();  // 2026-01-01 00:00:00 UTC, local offset 0
};

}  // namespace engine
