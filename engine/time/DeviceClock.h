#pragma once

#include <cstdint>

namespace engine {

// The device's UTC and local clocks, as 100 ns ticks since 0001-01-01. They start at a fixed date
// after a reset, which tests rely on; the program starts them from the machine's clock or a pinned
// date. The frame driver advances both with real time.
class DeviceClock {
public:
    static constexpr int64_t TicksPerSecond = 10000000;

    static int64_t UtcNowTicks();
    static int64_t LocalNowTicks();
    static int64_t LocalOffsetTicks();
    static void SetUtcNowTicks(int64_t ticks);
    static void SetLocalOffsetTicks(int64_t offset);
    // The machine's UTC time now, and the local zone's offset from it at this moment (it stays for
    // the run, across a change to or from summer time).
    static void SetFromSystem();
    static void Advance(double realSeconds);
    static void Reset();  // 2026-01-01 00:00:00 UTC, local offset 0
};

}  // namespace engine
