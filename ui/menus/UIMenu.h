#pragma once

#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace zorvik {

// One screen: an object that a menu manager activates, animates on and off with clips on its
// state machine, and deactivates once its Off clips have run (counted in real time).
class UIMenu : public engine::Behaviour {
public:
    using TransitionType = UIMenuManager::TransitionType;
    using StackOptions = UIMenuManager::StackOptions;
    using TransitionOptions = UIMenuManager::TransitionOptions;

    // The clips of one transition type; clip i plays on animation layer i.
    struct UIMenuTransition {
        enum class Direction { On = 0, Off = 1 };

        TransitionType transitionType = TransitionType::Forward;
        std::vector<engine::Ref<engine::AnimationClip>> onAnimations;
        std::vector<engine::Ref<engine::AnimationClip>> offAnimations;
        bool detectInputOnTransition = false;
        bool detectInputOffTransition = false;
        bool reverseOnForOffTransitions = false;

        UIMenuTransition() = default;
        UIMenuTransition(TransitionType type, std::vector<engine::Ref<engine::AnimationClip>> on,
                         std::vector<engine::Ref<engine::AnimationClip>> off)
            : transitionType(type), onAnimations(std::move(on)), offAnimations(std::move(off)) {}

        // Plays the entry's clips and returns the longest length.
        float Trigger(engine::Animator* animator, Direction direction, bool debug) const;
    };
    using Direction = UIMenuTransition::Direction;

    // The hash of the speed parameter of menu state machines.
    static int MENU_SPEED();

    void Activate(UIMenuManager* manager);
    void Deactivate();
    float Transition(TransitionType type, Direction direction);
    bool DetectInputOnTransition() const { return detectInputOnTransition; }
    UIMenuManager* CurrentMenuManager() const { return currentMenuManager.Get(); }
    void SetCurrentMenuManager(UIMenuManager* manager) { currentMenuManager = manager; }

    // Forwarding for scene-bound actions; nothing (0) without a manager.
    void ShowMenu(UIMenu* menu, StackOptions stackOption);
    void ShowMenu(const std::string& menuName, StackOptions stackOption);
    float TransitionToMenu(const TransitionToMenuParameters& parameters);
    float TransitionToMenu(UIMenu* menu, TransitionType type, StackOptions stackOption, TransitionOptions transitionOption);
    float TransitionToMenu(UIMenu* menu, TransitionType type, StackOptions stackOption);
    float TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption);
    float TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption, TransitionOptions transitionOption);
    float TransitionMenuBackground(const std::string& backgroundName, TransitionType type, TransitionOptions option);
    void PopMenu();
    float PopTransitionMenu();
    float PopTransitionMenu(TransitionType type);
    float PopTransitionMenu(TransitionType type, int popCount);
    float TransitionToBottomMenu(TransitionType type);

    void Awake() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::Animator> animatorComponent;
    std::vector<UIMenuTransition> transitions;
    bool disableAllAfterOffTransition = true;
    bool debugTransitions = false;
    engine::Ref<UIMenu> menuBackground;
    bool keepCurrentBackground = false;
    float deactivateDelay = 0.0f;
    bool delayedDeactivate = false;
    bool detectInputOnTransition = false;
    engine::Ref<UIMenuManager> currentMenuManager;

    engine::Event<TransitionType> onActivated;
    engine::Event<TransitionType> onDeactivated;
    engine::Event<TransitionType> onTransitionOn;
    engine::Event<TransitionType> onTransitionOff;
};

}  // namespace zorvik
