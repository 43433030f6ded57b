// The gameplay soak as `zorvik --soak gameplay --seconds S` runs it, in-process on a fresh data
// folder: machine (processor) time per game-clock hour (counter "machine_s_per_game_hour"), how many
// times faster than real time that is ("x_real_time") and the process's peak resident memory
// ("peak_rss_MB"). Processor time, so that other work on a shared machine does not count.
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

// One soak run of `seconds` game-clock seconds at 60 frames a second; the errors it logged.
uint64_t RunSoak(double seconds) {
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
    }
    const uint64_t errors = engine::Log::Total(engine::LogLevel::Error) + (soak.Started() ? 0 : 1);
    engine::Engine::Quit();
    engine::Statics::ResetAll();
    return errors;
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_GameplaySoak(benchmark::State& state) {
    const double gameSeconds = static_cast<double>(state.range(0)) * 60.0;
    double machine = 0.0;
    uint64_t errors = 0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        errors += RunSoak(gameSeconds);
        machine += ProcessSeconds() - start;
    }
    const double perRun = machine / static_cast<double>(state.iterations());
    state.counters["machine_s_per_game_hour"] = perRun * 3600.0 / gameSeconds;
    state.counters["x_real_time"] = gameSeconds / perRun;
    state.counters["peak_rss_MB"] = static_cast<double>(zorvik::MemoryKb("VmHWM")) / 1024.0;
    state.counters["errors"] = static_cast<double>(errors);
}
BENCHMARK(BM_GameplaySoak)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
