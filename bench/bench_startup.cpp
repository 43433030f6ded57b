// Start-up from the splash scene to a settled "MainMenu" for a returning player with a large save:
// the frames it takes (counter "frames") and the machine time of the whole road.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;

// The fixed name lets WriteLargeSave and Fresh agree on one place, so a save written once is found
// again by each later start-up.
const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zorvik-bench-startup";

// The reset comes first, so the log and path settings hold whatever it clears. The echo level is
// one above Error, which keeps error lines out of the timing too. The folder on disk is left
// alone: the save has to outlive the reset.
void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::Clear();
    engine::Paths::SetPersistentDataPath(kFolder.string());
}

// A returning player's save: the tutorial done, 2,000 key-value entries, 500 stats, 500 unlock flags.
void WriteLargeSave() {
    // Wiping the folder before anything is written keeps entries of an earlier run out of this
    // save.
    std::filesystem::remove_all(kFolder);
    Fresh();
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "KEY_" + std::to_string(i);
        // Even numbers become strings and odd ones integers, so both kinds are loaded: KEY_4 holds
        // "weapon_4" and KEY_5 holds 35.
        if (i % 2 == 0) zorvik::GlobalDataManager::SetString(key, "weapon_" + std::to_string(i));
        else zorvik::GlobalDataManager::Set(key, i * 7);
    }
    for (int i = 0; i < 500; ++i) {
        const std::string name = "ITEM_" + std::to_string(i) + "_PARTS";
        // The stat is registered before its counter is fetched and changed, so that the counter
        // belongs to a stat the save knows.
        zorvik::SaveStatsManager::RegisterSaveStat(name, zorvik::MergeMethod::AddChange);
        zorvik::StatCounter::GetStatCounter(name)->ChangeValue(static_cast<float>(i));
    }
    for (int i = 0; i < 500; ++i) zorvik::UnlockablesManager::Unlock("LEVEL_UNLOCK_Level" + std::to_string(i));
    zorvik::UnlockablesManager::Unlock(Constants::TutorialFlags::TUTORIAL_LEVEL);
    // The timed loop resets the in-memory state before each start-up, so whatever has not reached
    // the disk here is not part of the measured load.
    zorvik::LoadSaveManager::Save();
}

// A missing manager or menu counts as "not yet", since this is polled from the first frame after
// the splash scene is loaded. The menu's name alone is not enough: a transition still running also
// gives false.
bool MainMenuSettled() {
    const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
    if (!manager || manager->Transitioning()) return false;
    const zorvik::UIMenu* menu = manager->GetCurrentMenu();
    return menu && menu->GetGameObject()->GetName() == Constants::Menus::MainMenu;
}

void BM_StartupToMainMenu(benchmark::State& state) {
    WriteLargeSave();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        state.ResumeTiming();
        engine::SceneManager::LoadScene(zorvik::SceneHelper::Index(zorvik::Scene::SplashScene));
        frames = 0;
        // The cap of 2,000 frames, about 33 seconds of game time, ends the wait if the menu does
        // not appear.
        while (!MainMenuSettled() && frames < 2000) {
            engine::Engine::RunFrame(1.0f / 60.0f);
            ++frames;
        }
    }
    // The count restarts in each iteration, so this test and the counter below speak for the last
    // start-up.
    if (frames >= 2000) state.SkipWithError("the main menu never came");
    state.counters["frames"] = frames;
    Fresh();
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
