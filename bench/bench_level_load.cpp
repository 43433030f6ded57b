// Loading a level scene: from the settled main menu of a returning player, the single-mode load of a
// level scene and the first frame, in which the scene manager swaps the scenes and builds the level
// (its rig, its data file read by the level loader, its mission) and the level runs once, for a few
// levels of different sizes. Each run goes back to the main menu outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zorvik-bench-level-load";

void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::Clear();
    engine::Paths::SetPersistentDataPath(kFolder.string());
}

bool MainMenuSettled() {
    const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
    if (!manager || manager->Transitioning()) return false;
    const zorvik::UIMenu* menu = manager->GetCurrentMenu();
    return menu && menu->GetGameObject()->GetName() == Constants::Menus::MainMenu;
}

bool BootToMainMenu() {
    std::filesystem::remove_all(kFolder);
    Fresh();
    zorvik::UnlockablesManager::Unlock(Constants::TutorialFlags::TUTORIAL_LEVEL);
    zorvik::LoadSaveManager::Save();
    Fresh();
    engine::SceneManager::LoadScene(zorvik::SceneHelper::Index(zorvik::Scene::SplashScene));
    for (int frames = 0; frames < 2000; ++frames) {
        if (MainMenuSettled()) return true;
        engine::Engine::RunFrame(1.0f / 60.0f);
    }
    return false;
}

// The largest level of each later world closes the list.
const char* const kLevels[] = {"Beach01", "Ocean01", "Ocean05", "AlpineRail01", "Jungle06",
                               "AlpineRail07", "Rocketbase08", "Moon06"};

void LoadLevelScene(benchmark::State& state) {
    const std::string level = kLevels[state.range(0)];
    state.SetLabel(level);
    if (!BootToMainMenu()) {
        state.SkipWithError("the main menu never came");
        return;
    }
    const std::string menu = engine::SceneManager::GetActiveScene() ? engine::SceneManager::GetActiveScene()->GetName() : "";
    for (auto _ : state) {
        if (!engine::SceneManager::LoadScene(level)) {
            state.SkipWithError("the level scene did not load");
            break;
        }
        engine::Engine::RunFrame(1.0f / 60.0f);
        state.PauseTiming();
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        if (!active || active->GetName() != level) {
            state.SkipWithError("the level scene was not active after its first frame");
            break;
        }
        engine::SceneManager::LoadScene(menu);
        engine::Engine::RunFrames(3, 1.0f / 60.0f);
        state.ResumeTiming();
    }
    Fresh();
}
BENCHMARK(LoadLevelScene)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
