#pragma once

#include <cstddef>
#include <string>

#include "app/CommandLine.h"

namespace zorvik {

// Resident ("VmRSS") or peak resident ("VmHWM") memory of this process in kB, from /proc; 0 where
// unknown.
long long MemoryKb(const char* field);

// Resident memory split by kind, in kB: anonymous pages (heap, stacks) and file-backed ones (code of
// the executable and its libraries, faulted in as it first runs), and of the heap what the program
// holds in blocks and what the allocator holds from the system (in use plus free space it kept).
struct MemoryFigures {
    long long residentKb = 0;
    long long anonymousKb = 0;
    long long fileBackedKb = 0;
    long long heapInUseKb = 0;
    long long heapHeldKb = 0;
};
MemoryFigures MemoryNow();
// "resident R kB (anonymous A, file-backed F), heap in use U of H kB held".
std::string MemoryText(const MemoryFigures& figures);

// Runs the soak test asked for on the command line beside the frame loop: starts it as soon as the
// long-lived soak tool exists, writes a progress line every 60 s of game time and the summary, and
// says when the loading soak has run to its end. The lines count the live objects and assets beside
// the memory, so a figure that climbs over an hour shows what holds it.
class SoakDriver {
public:
    explicit SoakDriver(CommandLine::Options::Soak mode) : mode(mode) {}

    // After every frame.
    void Step();
    bool Started() const { return started; }
    // The loading soak has cleared its flag and the main menu it ends in has loaded.
    bool LoadingDone() const;
    // Logs the summary (and an error when the soak never started); the exit status: 0, or 1 when an
    // error was logged.
    int Finish() const;

    static std::string Line(const char* what);

    // Log entries the program keeps in memory; the counts of every level are kept whole.
    static constexpr size_t programLogEntries = 1024;

private:
    CommandLine::Options::Soak mode;
    bool started = false;
    double nextReport = 60.0;
};

}  // namespace zorvik
