/*
 * Passes menu requests from scene buttons to one menu manager, either the one set in the scene or
 * the main one. Every request first goes through CurrentMenuManager and does nothing when that
 * yields null; the methods returning a float then give 0, and otherwise the manager's own result.
 * Overloads differ in whether the menu is given by name or pointer and in which transition
 * settings they fill in. The privacy-policy link stands apart, with its address held in a
 * process-wide string.
 */
#include "ui/menus/UIHelper.h"

#include "engine/core/Statics.h"
#include "engine/services/LinkService.h"
#include "engine/services/Services.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
using TT = UIMenuManager::TransitionType;
using SO = UIMenuManager::StackOptions;
using TO = UIMenuManager::TransitionOptions;

// Used both as the first value and by the reset below, so the two cannot drift apart.
constexpr const char* kDefaultPrivacyPolicy = "https://www.example.com/privacy";

// Puts the default page back when the engine resets its statics, undoing any address assigned
// through the reference.
const engine::Statics::Registration reset{"UIHelper", [] { UIHelper::privacyPolicyAddress() = kDefaultPrivacyPolicy; }};

// The casts choose among overloads sharing a name, which differ by parameter list. The
// TransitionToMenu that takes a parameter object is not registered and is for calls from code.
const engine::ClassRegistration<UIHelper> registration{"UIHelper", [](auto& c) {
    c.Method("ShowMenu", static_cast<void (UIHelper::*)(const std::string&, SO)>(&UIHelper::ShowMenu))
        .Method("ShowMenu", static_cast<void (UIHelper::*)(UIMenu*, SO)>(&UIHelper::ShowMenu))
        .Method("TransitionToMenu", static_cast<float (UIHelper::*)(const std::string&, TT, SO, TO)>(&UIHelper::TransitionToMenu))
        .Method("TransitionToMenu", static_cast<float (UIHelper::*)(const std::string&, TT, SO)>(&UIHelper::TransitionToMenu))
        .Method("TransitionToMenu", static_cast<float (UIHelper::*)(UIMenu*, TT, SO, TO)>(&UIHelper::TransitionToMenu))
        .Method("TransitionToMenu", static_cast<float (UIHelper::*)(UIMenu*, TT, SO)>(&UIHelper::TransitionToMenu))
        .Method("TransitionMenuBackground", &UIHelper::TransitionMenuBackground)
        .Method("PopMenu", &UIHelper::PopMenu)
        .Method("PopTransitionMenu", static_cast<float (UIHelper::*)()>(&UIHelper::PopTransitionMenu))
        .Method("PopTransitionMenu", static_cast<float (UIHelper::*)(TT)>(&UIHelper::PopTransitionMenu))
        .Method("PopTransitionMenu", static_cast<float (UIHelper::*)(TT, int)>(&UIHelper::PopTransitionMenu))
        .Method("TransitionToBottomMenu", &UIHelper::TransitionToBottomMenu)
        .Method("ShowPrivacyPolicy", &UIHelper::ShowPrivacyPolicy);
}};
}  // namespace

// A function-local static, built on first call, so it is ready even for static initialisers in
// other files. Callers get a reference and can assign a new address through it.
std::string& UIHelper::privacyPolicyAddress() {
    static std::string address = kDefaultPrivacyPolicy;
    return address;
}

UIMenuManager* UIHelper::CurrentMenuManager() {
    // A manager set in the scene is kept. Otherwise the main one is stored on first success; if
    // there is none yet, the field stays empty and the next call looks again.
    if (!currentMenuManager) currentMenuManager = UIMenuManager::GetInstance();
    return currentMenuManager.Get();
}

// Goes by the name of the menu's game object, so that name must be the one the manager knows the
// menu by. The change uses the manager's default transition type with the instant option for both
// sides, whereas the overload taking a name calls the manager's ShowMenu.
void UIHelper::ShowMenu(UIMenu* menu, StackOptions stackOption) {
    UIMenuManager* manager = CurrentMenuManager();
    if (!manager || !menu) return;
    manager->TransitionToMenu(menu->GetGameObject()->GetName(), manager->defaultTransitionType, stackOption,
                              TransitionOptions::BothInstant);
}

void UIHelper::ShowMenu(const std::string& menuName, StackOptions stackOption) {
    if (UIMenuManager* manager = CurrentMenuManager()) manager->ShowMenu(menuName, stackOption);
}

float UIHelper::TransitionToMenu(const TransitionToMenuParameters& parameters) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->TransitionToMenu(parameters) : 0.0f;
}

// Hands the pointer on as it is, null included; only the manager is checked here.
float UIHelper::TransitionToMenu(UIMenu* menu, TransitionType type, StackOptions stackOption, TransitionOptions transitionOption) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->TransitionToMenu(menu, type, stackOption, transitionOption) : 0.0f;
}

// Unlike the overload with a transition option, this one looks the menu up by its object's name,
// so it has to reject null before reading it.
float UIHelper::TransitionToMenu(UIMenu* menu, TransitionType type, StackOptions stackOption) {
    UIMenuManager* manager = CurrentMenuManager();
    if (!manager || !menu) return 0.0f;
    return manager->TransitionToMenu(menu->GetGameObject()->GetName(), type, stackOption);
}

float UIHelper::TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->TransitionToMenu(menuName, type, stackOption) : 0.0f;
}

float UIHelper::TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption,
                                 TransitionOptions transitionOption) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->TransitionToMenu(menuName, type, stackOption, transitionOption) : 0.0f;
}

float UIHelper::TransitionMenuBackground(const std::string& backgroundName, TransitionType type, TransitionOptions option) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->TransitionMenuBackground(backgroundName, type, option) : 0.0f;
}

void UIHelper::PopMenu() {
    if (UIMenuManager* manager = CurrentMenuManager()) manager->PopMenu();
}

// Fills in the manager's default transition type and a count of one. The next overload fixes only
// the count, and the last passes both values on unchanged.
float UIHelper::PopTransitionMenu() {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->PopTransitionMenu(manager->defaultTransitionType, 1) : 0.0f;
}

float UIHelper::PopTransitionMenu(TransitionType type) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->PopTransitionMenu(type, 1) : 0.0f;
}

float UIHelper::PopTransitionMenu(TransitionType type, int popCount) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->PopTransitionMenu(type, popCount) : 0.0f;
}

float UIHelper::TransitionToBottomMenu(TransitionType type) {
    UIMenuManager* manager = CurrentMenuManager();
    return manager ? manager->TransitionToBottomMenu(type) : 0.0f;
}

void UIHelper::ShowPrivacyPolicy() {
    // The manager serves only as a condition here: without one the button opens nothing. The
    // static version has no such condition and opens the page either way.
    if (CurrentMenuManager()) ShowPrivacyPolicyStatic();
}

void UIHelper::ShowPrivacyPolicyStatic() { engine::Services::Links().OpenUrl(privacyPolicyAddress()); }

}  // namespace zorvik
