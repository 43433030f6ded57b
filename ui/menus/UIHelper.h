#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

class UIMenu;

// Forwards menu changes to a manager so that buttons in the scenes can be bound to them. Without a
// manager of its own it takes the main one, for good, on first use.
class UIHelper : public engine::Behaviour {
public:
    using TransitionType = UIMenuManager::TransitionType;
    using StackOptions = UIMenuManager::StackOptions;
    using TransitionOptions = UIMenuManager::TransitionOptions;

    UIMenuManager* CurrentMenuManager();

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
    void ShowPrivacyPolicy();
    static void ShowPrivacyPolicyStatic();

    // The privacy-policy page; a setting.
    static std::string& privacyPolicyAddress();

    // Scene data.
    engine::Ref<UIMenuManager> currentMenuManager;
};

}  // namespace zorvik
