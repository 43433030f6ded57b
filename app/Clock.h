#pragma once

#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace zorvik {

// Where a run's device clock started.
enum class ClockStart { Machine = 0, LastRunEnd = 1, Pinned = 2 };

// Play runs the device clock ahead of the machine's by about an hour per minute of machine time, so
// a kept time a month ahead was not gained by play but pinned there: the next unpinned run starts
// at the machine's time instead, with a warning, rather than in that future for good.
constexpr int64_t farAheadTicks = 30LL * 24 * 3600 * 10000000;

// Starts the device clock as the program's options say: at the pinned time and offset; or else at
// the later of the machine's UTC time and the time kept in the data folder when the last run on it
// ended (a device's clock does not go back between two launches), with the machine's local offset.
// Logs where it starts and why; a kept time that does not read, or lies too far ahead, is warned of
// and the machine's time taken. The frame driver runs the clock on from there.
ClockStart StartClock(const CommandLine::Options& options);

// From now on the device time is kept in `folder` before any file written through the engine
// replaces its old copy and before a line is added to one (the analytics), so that nothing on disk
// carries a later time than the kept one, even after a kill.
void KeepClock(const std::string& folder);

// The run's end: keeps the device time in `folder` once more and returns it.
int64_t EndClock(const std::string& folder);

// A UTC time as --clock takes it, to the tick: "2026-03-01T10:00:00.0000000Z".
std::string ClockText(int64_t utcTicks);

}  // namespace zorvik
