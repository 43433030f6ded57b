/*
 * Changes scenes in tasks, each under a RoadHold that counts the road and pauses game time.
 * LoadScene and the white transition start their routines on the controller; these and the plain
 * road all end up in LoadLevelAsync, which does the actual load. The completion action runs after
 * the hold is given back, so it sees this road as finished and may start another. An empty or
 * unknown scene name skips the load but not the steps around it, action included.
 */
#include "core/startup/LoadingController.h"

#include "audiofx/SharedParticleManager.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/TimeController.h"
#include "economy/AdManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/FlashToWhiteUI.h"

namespace zorvik {

engine::Ref<LoadingController> LoadingController::instance;
int LoadingController::loadsRunning = 0;
int LoadingController::generation = 0;

namespace {
const engine::ClassRegistration<LoadingController> registration{"LoadingController"};
const engine::Statics::Registration reset{"LoadingController", [] { LoadingController::Reset(); }};
}  // namespace

// The generation noted here ties the hold to the current count. With two roads running, Reset puts
// the count to 0 and moves the generation from 0 to 1; both releases then compare 0 with 1 and
// leave the count at 0 instead of taking it to -2.
LoadingController::RoadHold::RoadHold() : generation(LoadingController::generation) {
    ++loadsRunning;
    TimeController::PauseStatic(true, false);
}

LoadingController::RoadHold::~RoadHold() { Release(); }

void LoadingController::RoadHold::Release() {
    if (!held) return;
    // Cleared first, so the destructor does nothing after an explicit release.
    held = false;
    if (generation != LoadingController::generation) return;
    --loadsRunning;
    TimeController::UnpauseStatic(false);
}

void LoadingController::Awake() { instance = this; }

void LoadingController::Reset() {
    instance.Reset();
    loadsRunning = 0;
    ++generation;
}

// No menu manager counts as settled, so the waits below cannot hang on a missing one.
bool LoadingController::MenuTransitioning() {
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    return manager && manager->Transitioning();
}

void LoadingController::LoadScene(const std::string& levelName, UIMenuManager::TransitionType transitionType,
                                  Action action, const std::string& adPlacement) {
    LoadingController* controller = instance.Get();
    if (!controller) {
        engine::Log::Error("LoadingController: no controller to load " + levelName + ".");
        // The action is dropped with the request; it is not called.
        return;
    }
    controller->StartTask(LoadSceneRoutine(levelName, transitionType, std::move(action), adPlacement));
}

void LoadingController::LoadSceneWhiteTransition(float onDuration, float offDuration, const std::string& levelName,
                                                 Action action) {
    LoadingController* controller = instance.Get();
    if (!controller) {
        engine::Log::Error("LoadingController: no controller to load " + levelName + ".");
        return;
    }
    controller->StartTask(WhiteTransitionRoutine(onDuration, offDuration, levelName, std::move(action)));
}

// Texts and action are taken by value because the task outlives the call that started it;
// references to the caller's arguments could dangle after the first wait.
engine::Task LoadingController::LoadSceneRoutine(std::string levelName, UIMenuManager::TransitionType transitionType,
                                                 Action action, std::string adPlacement) {
    Shootable::ClearAllTargets();
    RoadHold hold;
    if (UIMenuManager* manager = UIMenuManager::GetInstance())
        manager->TransitionToMenu(Constants::Menus::LoadingMenu, transitionType, UIMenuManager::StackOptions::Clear,
                                  UIMenuManager::TransitionOptions::TransitionBoth);
    while (MenuTransitioning()) co_await engine::NextFrame{};

    // Comes after the menu has settled and before the advertisement, so one that stays open cannot
    // hold up the save.
    LoadSaveManager::SaveToDiskIfNeeded();
    if (!adPlacement.empty()) {
        AdManager::ShowInterstitial(adPlacement);
        while (AdManager::ShowingAd()) co_await engine::NextFrame{};
    }
    ObjectPoolManager::EndOfLevelAutoPool();
    SharedParticleManager::ClearParticles();

    if (!levelName.empty()) co_await LoadLevelAsync(levelName);
    while (MenuTransitioning()) co_await engine::NextFrame{};
    // Three more frames pass under the hold, so the first frames of the new scene still count as
    // loading.
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame{};

    hold.Release();
    if (action) action();
}

engine::Task LoadingController::LoadLevelAsyncSimple(std::string levelName, Action action) {
    RoadHold hold;
    Shootable::ClearAllTargets();
    if (!levelName.empty()) co_await LoadLevelAsync(levelName);
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame{};
    hold.Release();
    if (action) action();
}

engine::Task LoadingController::WhiteTransitionRoutine(float onDuration, float offDuration, std::string levelName,
                                                       Action action) {
    FlashToWhiteUI::BlendOn(onDuration);
    // Real time, so the flash completes even while game time is paused. The hold of this road
    // starts only with the plain road below.
    co_await engine::WaitRealSeconds{onDuration};
    co_await LoadLevelAsyncSimple(levelName, std::move(action));
    FlashToWhiteUI::BlendOff(offDuration);
}

engine::Task LoadingController::LoadLevelAsync(std::string levelName) {
    // Checked before the popups are cleared, so an unknown name leaves them and the current scene
    // in place.
    if (engine::SceneManager::GetBuildIndexByName(levelName) < 0) {
        engine::Log::Warning("LoadingController: scene " + levelName + " is not in the build; nothing is loaded.");
        co_return;
    }
    // The popups were shown over the screens this load takes away; none stays over the next scene
    // (a store opened on the map would stand over the level, game time running beneath it).
    UIPopupMananger::ClearPopups();
    const std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(levelName, engine::LoadSceneMode::Single);
    if (!operation) co_return;
    while (!operation->IsDone()) co_await engine::NextFrame{};
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(levelName));
}

}  // namespace zorvik
