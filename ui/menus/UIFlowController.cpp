/*
 * Moves the game between the title, the menus and the levels. Routes that need a scene give the
 * loading controller a callback, which shows the destination menu on the main manager found at
 * that time. The armoury, level map and survival routes share one method that can skip loading
 * when the menu scene is up. The instance set in Awake is needed only for the instant-change
 * effect; the other routes are static and work without it.
 */
#include "ui/menus/UIFlowController.h"

#include "audiofx/AudioTheme.h"
#include "audiofx/EffectManager.h"
#include "core/save/Constants.h"
#include "core/startup/LoadingController.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "screens/PodiumMenuBackground.h"

namespace zorvik {

engine::Ref<UIFlowController> UIFlowController::instance;

namespace {
const engine::ClassRegistration<UIFlowController> registration{"UIFlowController"};
const engine::Statics::Registration reset{"UIFlowController", [] { UIFlowController::instance.Reset(); }};

using Stack = UIMenuManager::StackOptions;
using Options = UIMenuManager::TransitionOptions;

// The change by name on the main manager of the moment.
void ShowOnMainManager(const std::string& menuName, UIMenuManager::TransitionType type) {
    // Looked up at the moment of the call, not captured beforehand, because the callbacks run
    // around scene changes and the manager may by then be another one or absent. Without one the
    // request is dropped.
    if (UIMenuManager* manager = UIMenuManager::GetInstance())
        manager->TransitionToMenu(menuName, type, Stack::Clear, Options::TransitionBoth);
}
}  // namespace

// The latest component to wake replaces any earlier one.
void UIFlowController::Awake() { instance = this; }

std::string UIFlowController::MenuSceneName() { return SceneHelper::Name(Scene::ArmouryScene); }

// The HUD menu is requested from the callback, so it goes to the manager present after the load.
void UIFlowController::StartLevel(const std::string& levelName, const std::string& adPlacement) {
    LoadingController::LoadScene(
        levelName, TransitionType::Forward,
        [] { ShowOnMainManager(Constants::Menus::HUDSimpleMenu, TransitionType::Forward); }, adPlacement);
}

void UIFlowController::StartFromMainMenu() {
    const LevelDefinition* highest = LevelController::GetHighestUnlockedLevel();
    // The comparison is strict: if Ocean01 had index 5, a highest level at 4 would lead to the
    // level map and one at 5 to the armoury. No level at all also leads to the armoury.
    if (highest && highest->sceneIndex < SceneHelper::Index(Scene::Ocean01))
        ShowLevelMap(TransitionType::Forward, nullptr, false, false);
    else
        ShowArmoury(TransitionType::Forward, nullptr, true, true);
}

void UIFlowController::ShowGameModeMenu() {
    const char* menu = nullptr;
    if (GameModeController::SelectedMode() == GameMode::Story) menu = Constants::Menus::LevelMapMenu;
    if (GameModeController::SelectedMode() == GameMode::Survival) menu = Constants::Menus::SurvivalMenu;
    UIMenuManager* manager = UIMenuManager::GetInstance();
    // A mode other than story or survival leaves menu null, and then neither the menu nor the
    // effect appears.
    if (!menu || !manager) return;
    manager->ShowMenu(menu, Stack::Pop);
    InstantTransitionEffect();
}

void UIFlowController::InstantTransitionEffect() {
    UIMenuManager* manager = UIMenuManager::GetInstance();
    if (!instance || !instance->instantTransitionEffect || !manager) return;
    EffectManager::SpawnEffect(instance->instantTransitionEffect.Get(), manager->GetTransform()->GetPosition(),
                               engine::Quaternion::Identity(), manager->GetTransform());
}

void UIFlowController::ShowMainMenu() {
    // The level's music goes out as its screen does; the closing cut scene's plays on.
    if (const LevelDefinition* level = LevelController::CurrentLevel(); level && level->levelType != LevelType::FinalCutScene)
        AudioTheme::FadeOutMusic(0.5f, false);
    // Goes through the loading controller even if the menu scene is already up, unlike the
    // armoury, level map and survival routes.
    LoadingController::LoadScene(MenuSceneName(), TransitionType::Forward,
                                 [] { ShowOnMainManager(Constants::Menus::MainMenu, TransitionType::Forward); });
}

void UIFlowController::ShowLevelMap(TransitionType type, Action postLoadAction, bool forceLoadingScreen,
                                    bool forceSceneLoad) {
    ShowArmourySceneMenu(Constants::Menus::LevelMapMenu, type, std::move(postLoadAction), forceLoadingScreen,
                         forceSceneLoad);
}

void UIFlowController::ShowSurvivalMenu(TransitionType type, Action postLoadAction, bool forceLoadingScreen,
                                        bool forceSceneLoad) {
    ShowArmourySceneMenu(Constants::Menus::SurvivalMenu, type, std::move(postLoadAction), forceLoadingScreen,
                         forceSceneLoad);
}

void UIFlowController::ShowArmoury(TransitionType type, Action postLoadAction, bool forceLoadingScreen,
                                   bool forceSceneLoad) {
    ShowArmourySceneMenu(Constants::Menus::ArmouryMenu, type, std::move(postLoadAction), forceLoadingScreen,
                         forceSceneLoad);
}

void UIFlowController::ShowArmourySceneMenu(const std::string& menuName, TransitionType type, Action postLoadAction,
                                            bool forceLoadingScreen, bool forceSceneLoad) {
    const bool menuSceneUp = PodiumMenuBackground::Exists();
    // forceSceneLoad matters only past this point: with the menu scene up and no forced loading
    // screen, the change is direct and that flag is ignored.
    if (menuSceneUp && !forceLoadingScreen) {
        ShowOnMainManager(menuName, type);
        if (postLoadAction) postLoadAction();
        return;
    }
    // The scene is named when it is absent or its reload is forced. If it is up and only the
    // loading screen was forced, the name stays empty.
    const std::string sceneToLoad = menuSceneUp && !forceSceneLoad ? std::string() : MenuSceneName();
    // Captures by value, since the callback may run after this call has returned and its
    // parameters are gone.
    LoadingController::LoadScene(sceneToLoad, type, [menuName, type, postLoadAction] {
        ShowOnMainManager(menuName, type);
        if (postLoadAction) postLoadAction();
    });
}

// Requests no menu itself, so a caller that wants one has to show it in postLoadAction.
void UIFlowController::FlashToWhiteTransition(float onDuration, float offDuration, Action postLoadAction) {
    LoadingController::LoadSceneWhiteTransition(onDuration, offDuration, MenuSceneName(), std::move(postLoadAction));
}

}  // namespace zorvik
