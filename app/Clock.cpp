/*
 * Chooses the time a run's device clock starts from, keeps that clock on disk while the run goes
 * on, and writes it once more at the end. StartClock has to come before KeepClock, since it reads
 * the kept time that KeepClock's hook and EndClock later replace. Both writers first ask CanKeep
 * whether the path can take a file. Times are handled as 100 ns ticks and become text only for the
 * log.
 */
#include "app/Clock.h"

#include <cstdio>
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

namespace zorvik {

namespace {
using engine::DeviceClock;

constexpr int64_t kTicksPerSecond = DeviceClock::TicksPerSecond;

// "+02:00", "-05:30".
std::string OffsetText(int64_t offsetTicks) {
    // The sign is printed on its own, so the minutes must be positive before they are split:
    // -05:30 is -19800 s, which gives 330 minutes, then 5 and 30. A signed remainder would print
    // as -30.
    const long long minutes = std::llabs(offsetTicks / (60 * kTicksPerSecond));
    char text[16];
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetTicks < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

// A span in the unit a reader takes in at a glance: "40 s", "58 min", "26 h", "40 days".
std::string SpanText(int64_t ticks) {
    const long long seconds = ticks / kTicksPerSecond;
    // A unit is used until two of the next are full, and division drops the rest: 119 s stays "119
    // s", 120 s is "2 min", 7199 s is "119 min" and 7200 s is "2 h".
    if (seconds < 120) return std::to_string(seconds) + " s";
    if (seconds < 2 * 3600) return std::to_string(seconds / 60) + " min";
    if (seconds < 2 * 86400) return std::to_string(seconds / 3600) + " h";
    return std::to_string(seconds / 86400) + " days";
}

void LogStart(const std::string& why) {
    engine::Log::Info("Device clock starts at " + ClockText(DeviceClock::UtcNowTicks()) + " (local offset " +
                      OffsetText(DeviceClock::LocalOffsetTicks()) + "), " + why);
}

// A kept time can only be written where nothing but a file sits at its path.
bool CanKeep(const std::string& folder) {
    const std::string path = DeviceClock::KeptPath(folder);
    return !engine::Files::Exists(path) || engine::Files::FileExists(path);
}
}  // namespace

std::string ClockText(int64_t utcTicks) {
    char fraction[16];
    // A tick is a ten-millionth of a second, hence seven digits; the zero padding keeps 5 ticks as
    // .0000005. The ISO text is cut after the 19 characters of date and time, so only this
    // fraction follows.
    std::snprintf(fraction, sizeof fraction, ".%07lld", static_cast<long long>(utcTicks % kTicksPerSecond));
    return engine::DateTime(utcTicks).ToIsoString().substr(0, 19) + fraction + "Z";
}

ClockStart StartClock(const CommandLine::Options& options) {
    // A pin returns before the kept time is read, so it can also set the clock back.
    if (options.clockPinned) {
        engine::DeviceClock::Reset();
        engine::DeviceClock::SetUtcNowTicks(options.clockUtcTicks);
        engine::DeviceClock::SetLocalOffsetTicks(options.clockOffsetTicks);
        LogStart(std::string("pinned by ") + (options.clockFromEnvironment ? "ZORVIK_CLOCK" : "--clock"));
        return ClockStart::Pinned;
    }
    DeviceClock::SetFromSystem();
    const int64_t machine = DeviceClock::UtcNowTicks();
    int64_t kept = 0;
    std::string problem;
    switch (DeviceClock::ReadKept(options.dataDir, kept, problem)) {
        case DeviceClock::Kept::Missing: LogStart("the machine's time: this data folder keeps no end of an earlier run"); break;
        case DeviceClock::Kept::Unreadable:
            engine::Log::Warning("Device clock: the time kept in " + DeviceClock::KeptPath(options.dataDir) +
                                 " does not read (" + problem +
                                 "), so when the last run ended is not known; the clock starts at the machine's time");
            LogStart("the machine's time");
            break;
        case DeviceClock::Kept::Read:
            if (kept <= machine) {
                LogStart("the machine's time, later than the last run on this data folder ended (" + ClockText(kept) + ")");
                break;
            }
            // Exactly 30 days ahead is still followed; one tick more is not.
            if (kept - machine > farAheadTicks) {
                engine::Log::Warning("Device clock: the last run on this data folder ended at " + ClockText(kept) + ", " +
                                     SpanText(kept - machine) +
                                     " ahead of the machine's time, further than play runs the clock ahead; the clock "
                                     "starts at the machine's time (--clock " +
                                     ClockText(kept) + " goes on from there)");
                LogStart("the machine's time");
                break;
            }
            DeviceClock::SetUtcNowTicks(kept);
            LogStart("where the last run on this data folder ended, " + SpanText(kept - machine) +
                     " ahead of the machine's time");
            return ClockStart::LastRunEnd;
    }
    return ClockStart::Machine;
}

void KeepClock(const std::string& folder) {
    if (!CanKeep(folder)) {
        engine::Log::Warning("Device clock: " + DeviceClock::KeptPath(folder) +
                             " is not a file, so the next run cannot go on from this one's end");
        return;
    }
    const std::string kept = DeviceClock::KeptPath(folder);
    // Saves and analytics lines come several to a frame: the time is kept once for each moment.
    engine::Files::SetBeforeReplace([folder, kept, keptTicks = int64_t{-1}](const std::string& path) mutable {
        // Passing over the kept file's own path stops one keep from setting off another. The
        // starting -1 matches no real moment, so the first other file written gets the time kept.
        // keptTicks moves only on success: a failed keep is tried again at the next file.
        if (path == kept || DeviceClock::UtcNowTicks() == keptTicks) return;
        if (DeviceClock::WriteKept(folder)) keptTicks = DeviceClock::UtcNowTicks();
    });
}

int64_t EndClock(const std::string& folder) {
    if (CanKeep(folder)) DeviceClock::WriteKept(folder);
    // The time is returned whether or not it could be kept.
    return DeviceClock::UtcNowTicks();
}

}  // namespace zorvik
