/*
 * Drives the soak test from the frame loop and measures what the process holds while it runs. Step
 * starts the test once its tool exists and logs progress, LoadingDone tells the loop when to stop,
 * and Finish turns the log's error count into the exit status. Line builds both kinds of report
 * from the same counters and memory figures.
 */
#include "app/SoakDriver.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>

#include "core/startup/LoadingController.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace zorvik {

long long MemoryKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        // The colon in the key makes the whole field name match. atoll skips the blanks and stops
        // before the unit, so "VmHWM:   51200 kB" gives 51200.
        if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + key.size());
    }
    return 0;
}

MemoryFigures MemoryNow() {
    MemoryFigures figures;
    std::ifstream status("/proc/self/status");
    const auto read = [](const std::string& line, const char* key, long long& into) {
        const size_t length = std::char_traits<char>::length(key);
        if (line.compare(0, length, key) == 0) into = std::atoll(line.c_str() + length);
    };
    for (std::string line; std::getline(status, line);) {
        read(line, "VmRSS:", figures.residentKb);
        read(line, "RssAnon:", figures.anonymousKb);
        read(line, "RssFile:", figures.fileBackedKb);
    }
    // Blocks in use from the arenas and mapped on their own; held: the arenas' whole span and those maps.
    const struct mallinfo2 heap = mallinfo2();
    // Separately mapped blocks count on both sides: 6 MB used in 8 MB of arenas plus 2 MB mapped
    // gives 8192 of 10240 kB.
    figures.heapInUseKb = static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024);
    figures.heapHeldKb = static_cast<long long>((heap.arena + heap.hblkhd) / 1024);
    return figures;
}

std::string MemoryText(const MemoryFigures& figures) {
    return "resident " + std::to_string(figures.residentKb) + " kB (anonymous " + std::to_string(figures.anonymousKb) +
           ", file-backed " + std::to_string(figures.fileBackedKb) + "), heap in use " +
           std::to_string(figures.heapInUseKb) + " of " + std::to_string(figures.heapHeldKb) + " kB held";
}

std::string SoakDriver::Line(const char* what) {
    return std::string("Soak ") + what + " at " + std::to_string(static_cast<long long>(engine::Time::RealTime())) +
           " s: " + std::to_string(DebugSoakTest::TouchesStarted()) + " touches, " +
           std::to_string(DebugSoakTest::ScenesLoaded()) + " scenes loaded, " +
           std::to_string(engine::Log::Total(engine::LogLevel::Warning)) + " warnings, " +
           std::to_string(engine::Log::Total(engine::LogLevel::Error)) + " errors, " +
           MemoryText(MemoryNow()) + ", peak " + std::to_string(MemoryKb("VmHWM")) + " kB, " +
           std::to_string(engine::World::GameObjectCount()) + " objects, " + std::to_string(engine::World::AssetCount()) +
           " assets";
}

void SoakDriver::Step() {
    using Soak = CommandLine::Options::Soak;
    if (mode == Soak::None) return;
    // Tried after each frame until the tool exists; started then keeps the test from being started
    // twice.
    if (!started && DebugSoakTest::Instance()) {
        started = true;
        if (mode == Soak::Loading) DebugSoakTest::StartLoadingSoak();
        else DebugSoakTest::StartGameplaySoak(false);
        engine::Log::Info(mode == Soak::Loading ? "Soak: loading soak started" : "Soak: gameplay soak started");
    }
    // The small margin absorbs rounding in the summed frame steps, which could leave 60 s just
    // short. Moving the mark by 60 from its old value, not from the current time, keeps reports
    // from drifting.
    if (engine::Time::RealTime() + 1e-9 >= nextReport) {
        engine::Log::Info(Line("progress"));
        nextReport += 60.0;
    }
}

bool SoakDriver::LoadingDone() const {
    // started has to be tested too: before the start, a flag not yet set would look like a
    // finished soak.
    return mode == CommandLine::Options::Soak::Loading && started && !DebugSoakTest::IsEnabled() &&
           !LoadingController::IsLoading();
}

int SoakDriver::Finish() const {
    if (mode == CommandLine::Options::Soak::None) return 0;
    // Logged before the summary and the status, so a soak that never started is counted in both
    // and ends with 1.
    if (!started) engine::Log::Error("Soak: the soak test never started (no soak tool in the scenes)");
    engine::Log::Info(Line("summary"));
    return engine::Log::Total(engine::LogLevel::Error) > 0 ? 1 : 0;
}

}  // namespace zorvik
