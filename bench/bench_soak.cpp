// The gameplay soak as `zorvik --soak gameplay --seconds S` runs it, in-process on a fresh data
// folder: machine (processor) time per game-clock hour (counter "machine_s_per_game_hour"), how many
// times faster than real time that is ("x_real_time") and the process's peak resident memory
// ("peak_rss_MB"), and the resident memory after the first game minute and at the end with the growth
// between ("rss_1min_MB", "rss_end_MB", "rss_growth_pct"), each split into anonymous and file-backed
// pages ("anon_*", "file_*") with the heap in use and held by the allocator at the end. Processor
// time, so that other work on a shared machine does not count. The same split after 1, 10, 20, 40 and
// 60 game minutes goes to standard error as the run passes them.
// Arg: game minutes; the hour itself and a 10-minute run, scaled, for a quick look.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/SoakDriver.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zorvik-bench-soak";

struct SoakRun {
    uint64_t errors = 0;
    zorvik::MemoryFigures afterAMinute;
    zorvik::MemoryFigures atTheEnd;
};

constexpr std::array<double, 5> kCheckpoints{60.0, 600.0, 1200.0, 2400.0, 3600.0};

void Print(double seconds, const zorvik::MemoryFigures& figures) {
    std::fprintf(stderr, "soak %5.0f s: %s\n", seconds, zorvik::MemoryText(figures).c_str());
}

// One soak run of `seconds` game-clock seconds at 60 frames a second: the errors it logged and the
// memory after the first game minute and at the end.
SoakRun RunSoak(double seconds) {
    SoakRun run;
    std::filesystem::remove_all(kFolder);
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::SetCapacity(zorvik::SoakDriver::programLogEntries);
    engine::Paths::SetPersistentDataPath(kFolder.string());
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    zorvik::SoakDriver soak(zorvik::CommandLine::Options::Soak::Gameplay);
    engine::SceneManager::LoadScene(zorvik::SceneHelper::Index(zorvik::Scene::SplashScene));
    size_t next = 0;
    while (engine::Time::RealTime() + 1e-9 < seconds) {
        engine::Engine::RunFrame(1.0f / 60.0f);
        soak.Step();
        if (next < kCheckpoints.size() && engine::Time::RealTime() + 1e-9 >= kCheckpoints[next]) {
            const zorvik::MemoryFigures now = zorvik::MemoryNow();
            if (next == 0) run.afterAMinute = now;
            Print(kCheckpoints[next++], now);
        }
    }
    run.atTheEnd = zorvik::MemoryNow();
    if (next == 0 || kCheckpoints[next - 1] + 1e-9 < seconds) Print(seconds, run.atTheEnd);
    run.errors = engine::Log::Total(engine::LogLevel::Error) + (soak.Started() ? 0 : 1);
    engine::Engine::Quit();
    engine::Statics::ResetAll();
    return run;
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_GameplaySoak(benchmark::State& state) {
    const double gameSeconds = static_cast<double>(state.range(0)) * 60.0;
    double machine = 0.0;
    SoakRun run;
    uint64_t errors = 0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        run = RunSoak(gameSeconds);
        errors += run.errors;
        machine += ProcessSeconds() - start;
    }
    const double perRun = machine / static_cast<double>(state.iterations());
    state.counters["machine_s_per_game_hour"] = perRun * 3600.0 / gameSeconds;
    state.counters["x_real_time"] = gameSeconds / perRun;
    state.counters["peak_rss_MB"] = static_cast<double>(zorvik::MemoryKb("VmHWM")) / 1024.0;
    // The last run's resident memory after its first minute and at its end, and the growth between.
    const auto mb = [](long long kb) { return static_cast<double>(kb) / 1024.0; };
    const zorvik::MemoryFigures& first = run.afterAMinute;
    const zorvik::MemoryFigures& end = run.atTheEnd;
    state.counters["rss_1min_MB"] = mb(first.residentKb);
    state.counters["anon_1min_MB"] = mb(first.anonymousKb);
    state.counters["file_1min_MB"] = mb(first.fileBackedKb);
    state.counters["rss_end_MB"] = mb(end.residentKb);
    state.counters["anon_end_MB"] = mb(end.anonymousKb);
    state.counters["file_end_MB"] = mb(end.fileBackedKb);
    state.counters["heap_in_use_end_MB"] = mb(end.heapInUseKb);
    state.counters["heap_held_end_MB"] = mb(end.heapHeldKb);
    if (first.residentKb > 0)
        state.counters["rss_growth_pct"] =
            100.0 * static_cast<double>(end.residentKb - first.residentKb) / static_cast<double>(first.residentKb);
    state.counters["errors"] = static_cast<double>(errors);
}
BENCHMARK(BM_GameplaySoak)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
