/*
 * Plays a menu's On and Off clips, switches its object on and off, and passes navigation requests
 * to the manager that shows it. The manager calls Activate and then Transition, which runs the
 * entries of the wanted type through UIMenuTransition::Trigger and returns the longest length. An
 * Off transition can leave a countdown, which Update runs down until Deactivate hides the object.
 * The navigation methods at the end only check for null and pick the manager overload to call.
 */
#include "ui/menus/UIMenu.h"

#include <algorithm>

#include "core/time/TimeController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
using TT = UIMenuManager::TransitionType;
using SO = UIMenuManager::StackOptions;
using TO = UIMenuManager::TransitionOptions;

const engine::EnumRegistration<UIMenu::Direction> directionNames{
    "UIMenu.UIMenuTransition.Direction", {{"On", UIMenu::Direction::On}, {"Off", UIMenu::Direction::Off}}};

// Overloads share one registered name, so each needs a static_cast to pick the member function.
const engine::ClassRegistration<UIMenu> registration{"UIMenu", [](auto& c) {
    c.Method("Activate", &UIMenu::Activate)
        .Method("Deactivate", &UIMenu::Deactivate)
        .Method("ShowMenu", static_cast<void (UIMenu::*)(const std::string&, SO)>(&UIMenu::ShowMenu))
        .Method("ShowMenu", static_cast<void (UIMenu::*)(UIMenu*, SO)>(&UIMenu::ShowMenu))
        .Method("TransitionToMenu", static_cast<float (UIMenu::*)(const std::string&, TT, SO, TO)>(&UIMenu::TransitionToMenu))
        .Method("TransitionToMenu", static_cast<float (UIMenu::*)(const std::string&, TT, SO)>(&UIMenu::TransitionToMenu))
        .Method("TransitionToMenu", static_cast<float (UIMenu::*)(UIMenu*, TT, SO, TO)>(&UIMenu::TransitionToMenu))
        .Method("TransitionToMenu", static_cast<float (UIMenu::*)(UIMenu*, TT, SO)>(&UIMenu::TransitionToMenu))
        .Method("TransitionMenuBackground", &UIMenu::TransitionMenuBackground)
        .Method("PopMenu", &UIMenu::PopMenu)
        .Method("PopTransitionMenu", static_cast<float (UIMenu::*)()>(&UIMenu::PopTransitionMenu))
        .Method("PopTransitionMenu", static_cast<float (UIMenu::*)(TT)>(&UIMenu::PopTransitionMenu))
        .Method("PopTransitionMenu", static_cast<float (UIMenu::*)(TT, int)>(&UIMenu::PopTransitionMenu))
        .Method("TransitionToBottomMenu", &UIMenu::TransitionToBottomMenu);
}};

std::string Head(const UIMenu& menu) { return "UIMenu " + menu.GetGameObject()->GetName() + " transition "; }
}  // namespace

int UIMenu::MENU_SPEED() {
    static const int hash = static_cast<int>(engine::AnimatorHash("Speed"));
    return hash;
}

float UIMenu::UIMenuTransition::Trigger(engine::Animator* animator, Direction direction, bool debug) const {
    const std::string typeName = engine::EnumDB::Name(transitionType);
    if (!animator) {
        engine::Log::Error("Target Animation component is null for transition " + typeName + ". Animation aborted.");
        return 0.0f;
    }
    // With the reverse flag, Off borrows the On clips and runs them backwards, from normalised
    // time 1 at speed -1.
    const bool reversed = direction == Direction::Off && reverseOnForOffTransitions;
    if (reversed && !offAnimations.empty())
        engine::Log::Warning("Off Transition defined but using reversed On as Off Transitions. Off transitions overridden.");
    const std::vector<engine::Ref<engine::AnimationClip>>& clips =
        direction == Direction::On || reversed ? onAnimations : offAnimations;
    if (clips.empty()) {
        if (debug)
            engine::Log::Warning("Animator " + animator->GetGameObject()->GetName() + " transition " + typeName + "+" +
                                 engine::EnumDB::Name(direction) + " has no animations defined.");
        return 0.0f;
    }
    if (!animator->IsInitialized()) animator->Rebind();
    float length = 0.0f;
    for (size_t i = 0; i < clips.size(); ++i) {
        // A null slot is skipped but still uses up its index, so the clips after it stay on their
        // own layers. States are found by clip name, so each layer needs a state named like its
        // clip.
        const engine::AnimationClip* clip = clips[i].Get();
        if (!clip) continue;
        animator->Play(clip->GetName(), static_cast<int>(i), reversed ? 1.0f : 0.0f);
        // Forward play has to set 1 explicitly, since an earlier reversed Off leaves the parameter
        // at -1.
        animator->SetFloat(static_cast<uint32_t>(MENU_SPEED()), reversed ? -1.0f : 1.0f);
        length = std::max(length, clip->GetLength());
    }
    // The first pose of the transition shows in this frame.
    animator->Update(0.0f);
    return length;
}

void UIMenu::Awake() {
    // A reference set in the scene wins over the animator on this object.
    if (animatorComponent) return;
    animatorComponent = GetComponent<engine::Animator>();
    if (!debugTransitions) return;
    const std::string& name = GetGameObject()->GetName();
    if (!animatorComponent)
        engine::Log::Warning("UIMenu " + name + " has no animationComponent set. Transitions will not work.");
    else
        engine::Log::Info("UIMenu " + name + " has no animationComponent set. Defaulting to " + name + "'s Animation Component.");
}

// The manager is stored before the event goes out, so a listener can already navigate through this
// menu.
void UIMenu::Activate(UIMenuManager* manager) {
    GetGameObject()->SetActive(true);
    currentMenuManager = manager;
    onActivated.Raise(TransitionType::Forward);
}

// Listeners are told while the object is still active. Clearing the countdown matters when the
// manager cuts a running Off transition short: Update must not deactivate the menu again later.
void UIMenu::Deactivate() {
    onDeactivated.Raise(TransitionType::Forward);
    delayedDeactivate = false;
    deactivateDelay = 0.0f;
    GetGameObject()->SetActive(false);
}

float UIMenu::Transition(TransitionType type, Direction direction) {
    // Cancels the countdown of an earlier Off, so a menu brought back early is not hidden in the
    // middle of its On clips.
    delayedDeactivate = false;
    float time = 0.0f;
    bool found = false;
    const std::string head = Head(*this) + engine::EnumDB::Name(type) + "+" + engine::EnumDB::Name(direction);
    // Several entries may share a type: each match plays and raises its event, and the input flag
    // of the last match stays in force. With no match the flag keeps its earlier value.
    for (const UIMenuTransition& entry : transitions) {
        if (entry.transitionType != type) continue;
        found = true;
        time = std::max(time, entry.Trigger(animatorComponent.Get(), direction, debugTransitions));
        if (direction == Direction::Off) {
            detectInputOnTransition = entry.detectInputOffTransition;
            onTransitionOff.Raise(type);
        } else {
            detectInputOnTransition = entry.detectInputOnTransition;
            onTransitionOn.Raise(type);
        }
        if (debugTransitions) {
            engine::Log::Info(head + " starting.");
            engine::Log::Info(head + " length: " + std::to_string(time) + " seconds.");
        }
    }
    if (!found && debugTransitions) engine::Log::Warning(head + " undefined.");
    // The object must stay active while its Off clips run, so a positive time only starts the
    // countdown. With 0, from no matching entry or no clips, the menu is hidden before this
    // returns.
    if (direction == Direction::Off && disableAllAfterOffTransition) {
        if (time > 0.0f) {
            delayedDeactivate = true;
            deactivateDelay = time;
        } else {
            Deactivate();
        }
    }
    return time;
}

void UIMenu::Update() {
    if (!delayedDeactivate) return;
    // With 0.5 seconds left and frames of 0.2, the value goes 0.3, 0.1, -0.1, and the third frame
    // deactivates the menu.
    deactivateDelay -= TimeController::deltaRealtime;
    if (deactivateDelay <= 0.0f) Deactivate();
}

// Passes the name and not the pointer, so a menu that the manager's directory does not list
// changes nothing.
void UIMenu::ShowMenu(UIMenu* menu, StackOptions stackOption) {
    if (!currentMenuManager || !menu) return;
    currentMenuManager->TransitionToMenu(menu->GetGameObject()->GetName(), currentMenuManager->defaultTransitionType,
                                         stackOption, TransitionOptions::BothInstant);
}

void UIMenu::ShowMenu(const std::string& menuName, StackOptions stackOption) {
    if (currentMenuManager) currentMenuManager->ShowMenu(menuName, stackOption);
}

float UIMenu::TransitionToMenu(const TransitionToMenuParameters& parameters) {
    return currentMenuManager ? currentMenuManager->TransitionToMenu(parameters) : 0.0f;
}

// Hands the pointer on even when it is null, which makes the manager push an empty element. The
// overload without a transition option goes by name and returns 0 for null.
float UIMenu::TransitionToMenu(UIMenu* menu, TransitionType type, StackOptions stackOption, TransitionOptions transitionOption) {
    return currentMenuManager ? currentMenuManager->TransitionToMenu(menu, type, stackOption, transitionOption) : 0.0f;
}

float UIMenu::TransitionToMenu(UIMenu* menu, TransitionType type, StackOptions stackOption) {
    if (!currentMenuManager || !menu) return 0.0f;
    return currentMenuManager->TransitionToMenu(menu->GetGameObject()->GetName(), type, stackOption);
}

float UIMenu::TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption) {
    return currentMenuManager ? currentMenuManager->TransitionToMenu(menuName, type, stackOption) : 0.0f;
}

float UIMenu::TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption,
                               TransitionOptions transitionOption) {
    return currentMenuManager ? currentMenuManager->TransitionToMenu(menuName, type, stackOption, transitionOption) : 0.0f;
}

float UIMenu::TransitionMenuBackground(const std::string& backgroundName, TransitionType type, TransitionOptions option) {
    return currentMenuManager ? currentMenuManager->TransitionMenuBackground(backgroundName, type, option) : 0.0f;
}

void UIMenu::PopMenu() {
    if (currentMenuManager) currentMenuManager->PopMenu();
}

float UIMenu::PopTransitionMenu() { return currentMenuManager ? currentMenuManager->PopTransitionMenu() : 0.0f; }

float UIMenu::PopTransitionMenu(TransitionType type) {
    return currentMenuManager ? currentMenuManager->PopTransitionMenu(type) : 0.0f;
}

float UIMenu::PopTransitionMenu(TransitionType type, int popCount) {
    return currentMenuManager ? currentMenuManager->PopTransitionMenu(type, popCount) : 0.0f;
}

float UIMenu::TransitionToBottomMenu(TransitionType type) {
    return currentMenuManager ? currentMenuManager->TransitionToBottomMenu(type) : 0.0f;
}

}  // namespace zorvik
