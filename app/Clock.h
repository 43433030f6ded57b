#pragma once

#include "app/CommandLine.h"

namespace zorvik {

// Starts the device clock as the program's options say: at the pinned time and offset, or at the
// machine's UTC time and local offset. The frame driver runs it on from there.
void StartClock(const CommandLine::Options& options);

}  // namespace zorvik
