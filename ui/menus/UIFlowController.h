#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// The routes between the title, the menus of the menu scene and the levels. A route either changes
// the main menu stack at once, when the menu scene is up, or goes through the loading controller,
// whose closing action shows the destination menu. Caller actions run right after that menu was
// asked for.
class UIFlowController : public engine::Behaviour {
public:
    using TransitionType = UIMenuManager::TransitionType;
    using Action = std::function<void()>;

    static void StartLevel(const std::string& levelName, const std::string& adPlacement);
    static void ShowMainMenu();
    static void ShowLevelMap(TransitionType type, Action postLoadAction, bool forceLoadingScreen, bool forceSceneLoad);
    static void ShowSurvivalMenu(TransitionType type, Action postLoadAction, bool forceLoadingScreen, bool forceSceneLoad);
    static void ShowArmoury(TransitionType type, Action postLoadAction, bool forceLoadingScreen, bool forceSceneLoad);
    static void ShowArmourySceneMenu(const std::string& menuName, TransitionType type, Action postLoadAction,
                                     bool forceLoadingScreen, bool forceSceneLoad);
    // The menu of the selected game mode (the level map for the story, the survival menu), at once.
    static void ShowGameModeMenu();
    // The first screen after the title: the level map before the first mission, else the armoury.
    static void StartFromMainMenu();
    // Spawns the instant-change effect on the main menu manager; nothing without an instance.
    static void InstantTransitionEffect();
    static void FlashToWhiteTransition(float onDuration, float offDuration, Action postLoadAction);

    // The menu scene's name.
    static std::string MenuSceneName();

    void Awake() override;

    // Scene data.
    engine::Ref<engine::GameObject> instantTransitionEffect;

    static engine::Ref<UIFlowController> instance;
};

}  // namespace zorvik
