// The device clock started from the machine's: its UTC time now and the local zone's offset, then
// moved on by the frames.
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "support/EngineTest.h"

namespace {

using engine::DeviceClock;
using engine::TimeSpan;

int64_t MachineUtcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return engine::DateTime(1970, 1, 1).Ticks() + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

class DeviceClockTest : public testing_support::EngineTest {};

TEST_F(DeviceClockTest, StartsAtTheMachinesUtcTimeWithItsZonesOffsetAndRunsOnWithTheFrames) {
    const char* zone = std::getenv("TZ");
    const std::string was = zone ? zone : "";
    struct Case {
        const char* tz;
        int64_t offset;
    };
    // POSIX zone texts name the offset west of UTC; they need no zone database.
    const Case cases[] = {
        {"UTC0", 0},
        {"XST-05:30", 11 * TimeSpan::TicksPerHour / 2},
        {"YST+08", -8 * TimeSpan::TicksPerHour},
    };
    for (const Case& c : cases) {
        setenv("TZ", c.tz, 1);
        const int64_t before = MachineUtcTicks();
        DeviceClock::SetFromSystem();
        const int64_t after = MachineUtcTicks();
        EXPECT_GE(DeviceClock::UtcNowTicks(), before) << c.tz;
        EXPECT_LE(DeviceClock::UtcNowTicks(), after) << c.tz;
        EXPECT_EQ(DeviceClock::LocalOffsetTicks(), c.offset) << c.tz;
        EXPECT_EQ(DeviceClock::LocalNowTicks() - DeviceClock::UtcNowTicks(), c.offset) << c.tz;
    }
    if (zone) setenv("TZ", was.c_str(), 1);
    else unsetenv("TZ");
    tzset();

    const int64_t started = DeviceClock::UtcNowTicks();
    RunSeconds(90.0);
    EXPECT_NEAR(static_cast<double>(DeviceClock::UtcNowTicks() - started), 90.0 * TimeSpan::TicksPerSecond,
                TimeSpan::TicksPerSecond / 10.0);

    // Tests count on the reset's fixed date.
    engine::Statics::ResetAll();
    EXPECT_EQ(engine::DateTime::UtcNow(), engine::DateTime(2026, 1, 1));
    EXPECT_EQ(DeviceClock::LocalOffsetTicks(), 0);
}

}  // namespace
