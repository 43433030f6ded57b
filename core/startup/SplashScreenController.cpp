/*
 * Drives the launch as one task, SplashSequence, whose steps are timed by what they start.
 * PlayClip and ShowMenu begin something and return its duration, and WaitGameSeconds waits it out.
 * The initialisation scene has to be in before the save and the menus are used, and the save has
 * to be loaded before the first-run test. Both endings call SetSleepTimeout and destroy this
 * object.
 */
#include "core/startup/SplashScreenController.h"

#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "core/time/TimeController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/TutorialManager.h"
#include "online/AnalyticsManager.h"
#include "ui/menus/SetDefaultMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SplashScreenController> registration{"SplashScreenController"};

using Type = UIMenuManager::TransitionType;
using Stack = UIMenuManager::StackOptions;

float ShowMenu(const std::string& menuName) {
    UIMenuManager* manager = UIMenuManager::GetInstance();
    if (!manager) {
        engine::Log::Error("SplashScreenController: no menu manager to show " + menuName + ".");
        // Zero seconds, so the sequence goes on without waiting.
        return 0.0f;
    }
    return manager->TransitionToMenu(menuName, Type::Forward, Stack::Clear);
}
}  // namespace

void SplashScreenController::Start() {
    // The waits of the sequence count game time, so a time scale left at 0 would hold the splash
    // for good.
    TimeController::TimeScale(1.0f);
    StartTask(SplashSequence());
}

// Only a missing clip gives 0. Without an animator nothing plays, yet the clip's length is still
// returned and waited for.
float SplashScreenController::PlayClip(const engine::AnimationClip* clip) {
    if (!clip) return 0.0f;
    if (engine::Animator* machine = animator.Get()) machine->Play(clip->GetName(), 0, 0.0f);
    return clip->GetLength();
}

engine::Task SplashScreenController::WaitGameSeconds(float seconds) {
    if (seconds > 0.0f) co_await engine::WaitSeconds{seconds};
}

engine::Task SplashScreenController::SplashSequence() {
    // The device is kept awake through the sequence; SetSleepTimeout takes over at either ending.
    engine::Application::SetSleepTimeout(engine::Application::NeverSleep);
    SetDefaultMenu::useDefaultMenu = false;
    co_await engine::NextFrame{};

    co_await WaitGameSeconds(PlayClip(splashOnAnimation.Get()));

    // The managers come to life in the two frames after the initialisation scene is in place.
    engine::SceneManager::LoadScene(SceneHelper::Index(Scene::InitialisationScene), engine::LoadSceneMode::Additive);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};

    LoadSaveManager::Load(false);
    AnalyticsManager::LogAppStartEvent();

    // Tested once, after the save is loaded, and kept: the new game started below must not affect
    // which ending is chosen later.
    const bool firstRun = !UnlockablesManager::IsUnlocked(Constants::TutorialFlags::TUTORIAL_LEVEL);
    if (firstRun) {
        engine::Log::Info("First run: starting a new game and the tutorial.");
        LoadSaveManager::NewGame();
        AnalyticsManager::LogNewUser();
        TutorialManager::MarkTutorialStart(Constants::TutorialFlags::TUTORIAL_LEVEL);
        LevelDefinition* tutorial = tutorialLevelDefinition.Get();
        LevelController::SetSelectedLevel(tutorial);
        const std::string sceneName = tutorial ? tutorial->levelNameId() : std::string();
        // Added beside the splash rather than in its place, because this object still has to play
        // the off clip and the intro.
        const std::shared_ptr<engine::AsyncOperation> operation =
            engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        while (operation && !operation->IsDone()) co_await engine::NextFrame{};
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(sceneName));
    }

    co_await WaitGameSeconds(PlayClip(splashOffAnimation.Get()));

    if (!firstRun) {
        co_await WaitGameSeconds(ShowMenu(Constants::Menus::MainMenu));
        TimeController::SetSleepTimeout();
        // Destroyed last, since the task runs on this object.
        Destroy(GetGameObject());
        co_return;
    }

    co_await WaitGameSeconds(ShowMenu(Constants::Menus::None));
    float introLength = PlayClip(splashIntroAnimation.Get());
    if (engine::Animator* machine = animator.Get()) {
        machine->speed = 0.5f;
        // At half speed a 3 second clip runs for 3 / 0.5 = 6 seconds, so the wait is stretched to
        // match.
        introLength /= machine->speed;
    }
    co_await WaitGameSeconds(introLength);
    ShowMenu(Constants::Menus::HUDSimpleMenu);
    TimeController::SetSleepTimeout();
    if (engine::Camera* camera = splashCamera.Get()) Destroy(camera->GetGameObject());
    Destroy(GetGameObject());
}

}  // namespace zorvik
