// The busiest frame of each world's busiest mission: the booted game enters the mission and the
// gameplay soak plays it to its end with the hero invincible, timing every engine frame at 60 frames
// per second. The counters give the longest frame and the mean over the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelSequence.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zorvik-bench-world-missions";

// The mission of each world with the most on screen at once: a bike ride or a passage through the
// second tile set, with the heavy enemies of its last stand.
const char* const kMissions[] = {"Ocean06", "Jungle08", "AlpineRail07", "Rocketbase08", "Moon07"};

bool OnTopMenu(const std::string& name) {
    const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
    const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
    return menu && menu->GetGameObject()->GetName() == name && !manager->Transitioning();
}

bool Enter(const std::string& level) {
    std::filesystem::remove_all(kFolder);
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Paths::SetPersistentDataPath(kFolder.string());
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    engine::SceneManager::LoadScene(0);
    bool booted = false;
    for (int frame = 0; frame < 1200 && !booted; ++frame) {
        engine::Engine::RunFrame(1.0f / 60.0f);
        booted = OnTopMenu(zorvik::Constants::Menus::HUDSimpleMenu);
    }
    if (!booted) return false;
    zorvik::LevelController::SetSelectedLevelByName(level);
    zorvik::GameModeController::TransitionToCurrentLevel("");
    for (int frame = 0; frame < 1200; ++frame) {
        engine::Engine::RunFrame(1.0f / 60.0f);
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (scene && scene->GetName() == level && zorvik::Hero::GetHero()) return true;
    }
    return false;
}

void PlayMission(benchmark::State& state) {
    const std::string level = kMissions[state.range(0)];
    state.SetLabel(level);
    double busiest = 0.0;
    double total = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Enter(level)) {
            state.SkipWithError("the mission was never entered");
            break;
        }
        bool ended = false;
        zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        state.ResumeTiming();
        for (int frame = 0; frame < 600 * 60 && !ended; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            engine::Engine::RunFrame(1.0f / 60.0f);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            busiest = std::max(busiest, ms);
            total += ms;
            ++frames;
        }
        zorvik::DebugSoakTest::StopSoak();
        zorvik::LevelController::onLevelComplete.Clear();
        if (!ended) {
            std::string stuck;
            for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
                if (node->Running()) stuck += " " + node->GetGameObject()->GetName();
            state.SkipWithError(("the mission never reached its end step; still running:" + stuck).c_str());
            break;
        }
    }
    state.counters["busiest_ms"] = busiest;
    state.counters["mean_ms"] = frames ? total / frames : 0.0;
    state.counters["frames"] = frames;
    engine::Statics::ResetAll();
}
BENCHMARK(PlayMission)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
