// The gameplay soak as `zorvik --soak gameplay --seconds S` runs it, in-process on a fresh data
// folder: machine (processor) time per game-clock hour (counter "machine_s_per_game_hour"), how many
// times faster than real time that is ("x_real_time") and the process's peak resident memory
// ("peak_rss_MB"), and the resident memory after the first game minute and at the end with the growth
// between ("rss_1min_MB", "rss_end_MB", "rss_growth_pct"). Processor time, so that other work on a
// shared machine does not count.
// Arg: game minutes; the hour itself and a 10-minute run, scaled, for a quick look.
#include <benchmark/benchmark.h>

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
    long long residentAfterAMinuteKb = 0;
    long long residentAtTheEndKb = 0;
};

// One soak run of `seconds` game-clock seconds at 60 frames a second: the errors it logged and the
// resident memory after the first game minute and at the end.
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
    while (engine::Time::RealTime() + 1e-9 < seconds) {
        engine::Engine::RunFrame(1.0f / 60.0f);
        soak.Step();
        if (run.residentAfterAMinuteKb == 0 && engine::Time::RealTime() >= 60.0)
            run.residentAfterAMinuteKb = zorvik::MemoryKb("VmRSS");
    }
    run.residentAtTheEndKb = zorvik::MemoryKb("VmRSS");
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
    state.counters["rss_1min_MB"] = static_cast<double>(run.residentAfterAMinuteKb) / 1024.0;
    state.counters["rss_end_MB"] = static_cast<double>(run.residentAtTheEndKb) / 1024.0;
    if (run.residentAfterAMinuteKb > 0)
        state.counters["rss_growth_pct"] =
            100.0 * static_cast<double>(run.residentAtTheEndKb - run.residentAfterAMinuteKb) /
            static_cast<double>(run.residentAfterAMinuteKb);
    state.counters["errors"] = static_cast<double>(errors);
}
BENCHMARK(BM_GameplaySoak)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
