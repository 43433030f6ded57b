#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The device's UTC and local clocks, as 100 ns ticks since 0001-01-01. They start at a fixed date
// after a reset, which tests rely on; the program starts them from the machine's clock, the time kept
// in its data folder, or a pinned date. The frame driver advances both with real time.
//
// A device's clock does not go back between two launches, so the program keeps the UTC time in the
// data folder ("device-clock.json", the ticks and the same time as text for people) and the next
// launch goes on from it.
class DeviceClock {
public:
    static constexpr int64_t TicksPerSecond = 10000000;
    static constexpr const char* keptFileName = "device-clock.json";

    enum class Kept { Missing = 0, Read = 1, Unreadable = 2 };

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

    // The UTC time kept in `folder`: Read with `utcTicks`, Missing, or Unreadable with `problem` saying
    // why. Logs nothing; the caller says what it does instead.
    static Kept ReadKept(const std::string& folder, int64_t& utcTicks, std::string& problem);
    // Keeps the UTC time now in `folder`, atomically; false when the file could not be written (the
    // file layer logs why).
    static bool WriteKept(const std::string& folder);
    static std::string KeptPath(const std::string& folder);
};

}  // namespace engine
