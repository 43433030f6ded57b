/*
 * Keeps a stack of menus and one shared background, and changes the screen by taking the old top
 * down and bringing the new one up. Awake fills menusDirectory by name; after loading, OnPostLoad
 * shows a requested menu and Initialise shows the default one once. The transition and pop methods
 * store the longest clip time in transitioning, which Update counts down and which feeds the input
 * check and the controlled cameras. Lookups go by name, so a name can be listed only once per
 * manager. A null stack element stands for no menu.
 */
#include "ui/menus/UIMenuManager.h"

#include <algorithm>

#include "audiofx/SoundEffectDefinition.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/startup/InitialisationController.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
// Set in Awake by a manager flagged as main and read by the static methods. If several carry the
// flag, the last Awake wins.
engine::Ref<UIMenuManager> uiMenuManagerInstance;

const engine::Statics::Registration reset{"UIMenuManager", [] { uiMenuManagerInstance.Reset(); }};

const engine::ClassRegistration<UIMenuManager> registration{"UIMenuManager", [](auto& c) {
    c.Method("OnPostLoad", &UIMenuManager::OnPostLoad)
        .Method("SetDefaultMenu", &UIMenuManager::SetDefaultMenu)
        .Method("SetPostLoadMenu", &UIMenuManager::SetPostLoadMenu)
        .Method("ClearMenuStack", static_cast<void (UIMenuManager::*)()>(&UIMenuManager::ClearMenuStack))
        .Method("InsertIntoStack", static_cast<void (UIMenuManager::*)(UIMenu*, int)>(&UIMenuManager::InsertIntoStack))
        .Method("PopMenu", &UIMenuManager::PopMenu);
}};

using TT = UIMenuManager::TransitionType;
using SO = UIMenuManager::StackOptions;
using TO = UIMenuManager::TransitionOptions;
const engine::EnumRegistration<TT> transitionTypeNames{
    "UIMenuManager.TransitionType", {{"Forward", TT::Forward}, {"Back", TT::Back}, {"ForwardAlternative", TT::ForwardAlternative}}};
const engine::EnumRegistration<SO> stackOptionNames{
    "UIMenuManager.StackOptions", {{"Push", SO::Push}, {"Pop", SO::Pop}, {"Clear", SO::Clear}}};
const engine::EnumRegistration<TO> transitionOptionNames{
    "UIMenuManager.TransitionOptions",
    {{"TransitionBoth", TO::TransitionBoth}, {"TransitionOnOnly", TO::TransitionOnOnly},
     {"TransitionOffOnly", TO::TransitionOffOnly}, {"BothInstant", TO::BothInstant}}};
}  // namespace

UIMenuManager* UIMenuManager::GetInstance() { return uiMenuManagerInstance.Get(); }

engine::Camera* UIMenuManager::UICamera() {
    const UIMenuManager* main = GetInstance();
    return main ? main->mainUICamera.Get() : nullptr;
}

void UIMenuManager::PlayUISound(engine::AudioClip* clip) {
    const UIMenuManager* main = GetInstance();
    if (!main || !clip || !main->AudioSource) return;
    main->AudioSource->PlayOneShot(clip, 1.0f);
}

void UIMenuManager::PlayUISound(SoundEffectDefinition* definition) {
    if (!definition) return;
    engine::AudioClip* clip = definition->SelectClip();
    const UIMenuManager* main = GetInstance();
    if (!main || !clip || !main->AudioSource) return;
    main->AudioSource->PlayOneShot(clip, definition->Volume());
}

void UIMenuManager::Awake() {
    if (mainUIMenuManager) uiMenuManagerInstance = this;
    // Lets menu sounds go on while the audio listener is paused.
    if (AudioSource) AudioSource->ignoreListenerPause = true;
    // Scene menus are listed first, so on a name clash they keep the entry and a template's
    // instance does not replace them.
    for (const engine::Ref<UIMenu>& entry : menus) {
        if (!entry) continue;
        if (menusDirectory.count(entry->GetGameObject()->GetName())) {
            engine::Log::Error("UIMenuManager.Awake: Two menus are called " + entry->GetGameObject()->GetName() +
                               ". This menu will be skipped.");
            continue;
        }
        entry->SetCurrentMenuManager(this);
        menusDirectory[entry->GetGameObject()->GetName()] = entry;
    }
    if (preInstanceMenus) {
        for (const engine::Ref<engine::GameObject>& menuTemplate : menusTemplates) {
            if (!menuTemplate) continue;
            UIMenu* instance = InstanceMenu(menuTemplate->GetComponent<UIMenu>());
            if (!instance) {
                engine::Log::Error(menuTemplate->GetName() + " does not have a UIMenu component.");
                continue;
            }
            AddToDirectory(instance, "Awake");
        }
    }
    // Showing the first menu waits for this callback. OnDestroy has to unregister the same object
    // and method, so that the callback does not reach a destroyed manager.
    InitialisationController::RegisterPostLoadMessageObject(this, &UIMenuManager::OnPostLoad);
}

void UIMenuManager::OnDestroy() {
    InitialisationController::UnregisterPostLoadMessageObject(this, &UIMenuManager::OnPostLoad);
}

void UIMenuManager::AddToDirectory(UIMenu* menu, std::string_view step) {
    const std::string& name = menu->GetGameObject()->GetName();
    if (menusDirectory.count(name)) {
        engine::Log::Error("UIMenuManager." + std::string(step) + ": Two menus are called " + name +
                           ". This menu will be skipped.");
        return;
    }
    menusDirectory[name] = menu;
}

bool UIMenuManager::PlaysOff(TransitionOptions option) {
    return option == TransitionOptions::TransitionBoth || option == TransitionOptions::TransitionOffOnly;
}

bool UIMenuManager::PlaysOn(TransitionOptions option) {
    return option == TransitionOptions::TransitionBoth || option == TransitionOptions::TransitionOnOnly;
}

// A menu cut at once returns 0 and so adds nothing to the caller's maximum.
float UIMenuManager::TakeDown(UIMenu* menu, TransitionType type, TransitionOptions option) {
    if (PlaysOff(option)) return menu->Transition(type, UIMenu::Direction::Off);
    menu->Deactivate();
    return 0.0f;
}

// Activate comes first: it makes the object active and sets its manager before the On clips start.
float UIMenuManager::BringUp(UIMenu* menu, TransitionType type, TransitionOptions option) {
    menu->Activate(this);
    return PlaysOn(option) ? menu->Transition(type, UIMenu::Direction::On) : 0.0f;
}

// Null means either an empty stack or an empty element on top; code that must tell them apart
// checks menuStack.empty().
UIMenu* UIMenuManager::TopElement() const { return menuStack.empty() ? nullptr : menuStack.back().Get(); }

float UIMenuManager::TransitionToMenu(UIMenu* newMenu, TransitionType type, StackOptions stackOption,
                                      TransitionOptions transitionOption) {
    // Remembered before the lookup can turn newMenu into null. A null argument asks for an empty
    // element, while a menu the directory does not know gets a warning and no element.
    const bool menuGiven = newMenu != nullptr;
    const std::string givenName = menuGiven ? newMenu->GetGameObject()->GetName() : std::string();
    if (preInstanceMenus) newMenu = GetUIMenuInstance(newMenu);

    // keepCurrentBackground counts only while a background is shown. Otherwise the names decide,
    // and an equal name leaves the background running without a restart.
    bool changeBackground;
    if (!newMenu) changeBackground = true;
    else if (newMenu->keepCurrentBackground && menuBackground) changeBackground = false;
    else changeBackground = !AreUIMenusTheSame(newMenu->menuBackground.Get(), menuBackground.Get());

    float time = 0.0f;
    UIMenu* previous = TopElement();
    // Taking down comes before bringing up: if the new menu is also the current top, its On
    // transition then cancels the countdown its Off has just started.
    if (previous) time = TakeDown(previous, type, transitionOption);
    // The shown background goes whenever it changes, also under an empty element, so that it is never
    // left on screen untracked.
    if (changeBackground && menuBackground) {
        time = std::max(time, TakeDown(menuBackground.Get(), type, transitionOption));
        menuBackground.Reset();
    }

    // From [A, B] to C, Push gives [A, B, C], Pop gives [A, C] and Clear gives [C].
    if (!menuStack.empty()) {
        if (stackOption == StackOptions::Clear) menuStack.clear();
        else if (stackOption == StackOptions::Pop) menuStack.pop_back();
    }

    if (newMenu) {
        menuStack.emplace_back(newMenu);
        time = std::max(time, BringUp(newMenu, type, transitionOption));
        // Old and new play together, so time is a maximum and not a sum: Off 0.3, On 0.5 and
        // background 0.4 give 0.5.
        if (changeBackground && newMenu->menuBackground) ShowBackgroundOf(newMenu, type, transitionOption, time);
    } else if (!menuGiven) {
        menuStack.emplace_back();
    } else {
        engine::Log::Warning("UIMenuManager.TransitionToMenu(): UIMenu " + givenName + " is not contained in UIMenuManager " +
                             GetGameObject()->GetName() + ".");
    }

    // Stored before the events, so a listener that asks Transitioning() gets the answer for this
    // change.
    transitioning = time;
    onUIMenuChanged.Raise(newMenu, previous);
    if (changeBackground) onUIBackgroundChanged.Raise(menuBackground.Get(), menuBackground.Get());
    return time;
}

// The menu's background field may point to a template, so the one to show is looked up by name.
// Without preInstanceMenus it is made on first use and listed, so later menus reuse it. time comes
// in as the longest length so far and is raised if the background takes longer.
void UIMenuManager::ShowBackgroundOf(UIMenu* newMenu, TransitionType type, TransitionOptions option, float& time) {
    const std::string& name = newMenu->menuBackground->GetGameObject()->GetName();
    UIMenu* background = GetMenu(name);
    if (!background && !preInstanceMenus) {
        background = InstanceMenu(newMenu->menuBackground.Get());
        if (background) menusDirectory[name] = background;
    }
    if (!background) return;
    menuBackground = background;
    time = std::max(time, BringUp(background, type, option));
}

float UIMenuManager::TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption,
                                      TransitionOptions transitionOption) {
    // An empty name asks for an empty element, which takes down the current menu and background;
    // an unknown name changes nothing.
    if (menuName.empty()) return TransitionToMenu(static_cast<UIMenu*>(nullptr), type, stackOption, transitionOption);
    auto found = menusDirectory.find(std::string(menuName));
    if (found == menusDirectory.end()) return 0.0f;
    // A directory entry whose menu is gone reads as none.
    return TransitionToMenu(found->second.Get(), type, stackOption, transitionOption);
}

float UIMenuManager::TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption) {
    return TransitionToMenu(menuName, type, stackOption, TransitionOptions::TransitionBoth);
}

float UIMenuManager::TransitionToMenu(const TransitionToMenuParameters& parameters) {
    return TransitionToMenu(parameters.menuName, parameters.transitionType, parameters.stackOption, parameters.transitionOption);
}

void UIMenuManager::ShowMenu(const std::string& menuName, StackOptions stackOption) {
    TransitionToMenu(menuName, defaultTransitionType, stackOption, TransitionOptions::BothInstant);
}

float UIMenuManager::PopTransitionMenu() { return PopTransitionMenu(defaultTransitionType, 1); }

float UIMenuManager::PopTransitionMenu(TransitionType type) { return PopTransitionMenu(type, 1); }

// Only the old top plays Off and only the new top plays On; menus between them are dropped without
// a transition. With [A, B, C] and popCount 2, C goes off and A comes on. A count above the
// stack's size empties it.
float UIMenuManager::PopTransitionMenu(TransitionType type, int popCount) {
    if (menuStack.empty()) {
        engine::Log::Warning("UIMenuManager.PopMenu(): Trying to Pop to a menu when the menu stack is empty.");
        return 0.0f;
    }
    UIMenu* previous = TopElement();
    float time = previous ? previous->Transition(type, UIMenu::Direction::Off) : 0.0f;
    for (; popCount >= 1 && !menuStack.empty(); --popCount) menuStack.pop_back();
    UIMenu* newTop = TopElement();
    bool backgroundChanged = false;
    if (newTop) {
        newTop->Activate(this);
        time = std::max(time, newTop->Transition(type, UIMenu::Direction::On));
        UIMenu* background = GetUIMenuInstance(newTop->menuBackground.Get());
        const bool kept = newTop->keepCurrentBackground && menuBackground;
        // A new top that names the shown background leaves it alone, so its clips do not replay. A
        // top without a background takes the old one down, unless it keeps the current one.
        if (background != menuBackground.Get() && !kept) {
            if (menuBackground) {
                time = std::max(time, menuBackground->Transition(type, UIMenu::Direction::Off));
                menuBackground.Reset();
            }
            if (background) {
                menuBackground = background;
                background->Activate(this);
                time = std::max(time, background->Transition(type, UIMenu::Direction::On));
            }
            backgroundChanged = true;
        }
    } else if (menuBackground) {
        time = std::max(time, menuBackground->Transition(type, UIMenu::Direction::Off));
        menuBackground.Reset();
    }
    transitioning = time;
    onUIMenuChanged.Raise(newTop, previous);
    if (backgroundChanged) onUIBackgroundChanged.Raise(menuBackground.Get(), menuBackground.Get());
    return time;
}

// The instant form of PopTransitionMenu: no clips play, so the manager's countdown is set to 0 at
// the end.
void UIMenuManager::PopMenu() {
    if (menuStack.empty()) {
        engine::Log::Warning("UIMenuManager.PopMenu(): Trying to Pop to a menu when the menu stack is empty.");
        return;
    }
    UIMenu* previous = TopElement();
    if (previous) previous->Deactivate();
    menuStack.pop_back();
    UIMenu* newTop = TopElement();
    bool backgroundChanged = false;
    if (newTop) {
        newTop->Activate(this);
        UIMenu* background = GetUIMenuInstance(newTop->menuBackground.Get());
        if (!AreUIMenusTheSame(menuBackground.Get(), background) && (!newTop->keepCurrentBackground || !menuBackground)) {
            if (menuBackground) {
                menuBackground->Deactivate();
                menuBackground.Reset();
            }
            if (background) {
                menuBackground = background;
                background->Activate(this);
            }
            backgroundChanged = true;
        }
    } else if (menuBackground) {
        menuBackground->Deactivate();
        menuBackground.Reset();
    }
    transitioning = 0.0f;
    onUIMenuChanged.Raise(newTop, previous);
    if (backgroundChanged) onUIBackgroundChanged.Raise(menuBackground.Get(), menuBackground.Get());
}

// Shrinks the stack to its bottom and top and pops once, so only those two play: [A, B, C, D]
// becomes [A, D] and then [A]. With fewer than two elements there is nothing to return to.
float UIMenuManager::TransitionToBottomMenu(TransitionType type) {
    if (menuStack.size() < 2) return 0.0f;
    const engine::Ref<UIMenu> bottom = menuStack.front();
    const engine::Ref<UIMenu> top = menuStack.back();
    menuStack.clear();
    menuStack.push_back(bottom);
    menuStack.push_back(top);
    return PopTransitionMenu(type, 1);
}

float UIMenuManager::TransitionMenuBackground(const std::string& backgroundName, TransitionType type, TransitionOptions option) {
    auto found = menusDirectory.find(std::string(backgroundName));
    if (found == menusDirectory.end()) return 0.0f;
    return TransitionMenuBackground(found->second.Get(), type, option);
}

// Swaps the background without touching the stack. It raises no manager event and does not set
// transitioning, so the caller learns the length only from the return value. Null takes the
// background down with no successor.
float UIMenuManager::TransitionMenuBackground(UIMenu* newMenuBackground, TransitionType type, TransitionOptions option) {
    if (newMenuBackground == menuBackground.Get()) return 0.0f;
    float time = 0.0f;
    if (menuBackground) {
        time = TakeDown(menuBackground.Get(), type, option);
        menuBackground.Reset();
    }
    if (newMenuBackground) {
        menuBackground = newMenuBackground;
        time = std::max(time, BringUp(newMenuBackground, type, option));
    }
    return time;
}

void UIMenuManager::ClearMenuStack() { ClearMenuStack(false); }

void UIMenuManager::ClearMenuStack(bool keepCurrentMenu) {
    if (menuStack.empty()) return;
    // Copied before the stack is cleared, because EndDropped checks against the final stack. With
    // [A, B, C] and keepCurrentMenu, dropped holds A and B and the stack becomes [C]; otherwise it
    // holds all three and C is deactivated at once. The background stays in both cases.
    std::vector<engine::Ref<UIMenu>> dropped(menuStack.begin(), menuStack.end() - (keepCurrentMenu ? 1 : 0));
    if (keepCurrentMenu) {
        const engine::Ref<UIMenu> top = menuStack.back();
        menuStack.clear();
        menuStack.push_back(top);
    } else {
        if (UIMenu* top = TopElement()) top->Deactivate();
        menuStack.clear();
    }
    EndDropped(dropped);
}

void UIMenuManager::EndDropped(const std::vector<engine::Ref<UIMenu>>& dropped) {
    // Menus made on demand (the popups) are not in the directory: once off the stack nothing can show
    // them again, and each would stay hidden under the layer for the rest of the session.
    if (preInstanceMenus) return;
    for (const engine::Ref<UIMenu>& menu : dropped) {
        UIMenu* shown = menu.Get();
        // Spares the shown background and the directory's own menus, which can be shown again by
        // name. The pointer comparison matters: a menu made on demand may share its name with a
        // listed one and still has to go.
        if (!shown || shown == menuBackground.Get() || GetMenu(shown->GetGameObject()->GetName()) == shown) continue;
        // A menu can be on the stack twice, so a dropped one may also be the kept top.
        if (std::any_of(menuStack.begin(), menuStack.end(), [shown](const engine::Ref<UIMenu>& e) { return e.Get() == shown; }))
            continue;
        engine::Object::Destroy(shown->GetGameObject());
    }
}

// Removes one match, the one nearest the bottom. The menu is not deactivated, so a shown top stays
// on screen.
void UIMenuManager::RemoveFromMenuStack(UIMenu* menu) {
    auto found = std::find_if(menuStack.begin(), menuStack.end(), [menu](const engine::Ref<UIMenu>& e) { return e.Get() == menu; });
    if (found != menuStack.end()) menuStack.erase(found);
}

// depth counts from the top: with [A, B, C], depth 0 puts X on top, depth 1 gives [A, B, X, C] and
// depth 5 is clamped to the bottom. The menu is not activated until a pop reaches it.
void UIMenuManager::InsertIntoStack(UIMenu* menu, int depth) {
    const int count = static_cast<int>(menuStack.size());
    const int index = std::max(0, count - depth);
    menuStack.insert(menuStack.begin() + std::min(index, count), engine::Ref<UIMenu>(menu));
}

void UIMenuManager::InsertIntoStack(const std::string& name, int depth) { InsertIntoStack(GetMenu(name), depth); }

UIMenu* UIMenuManager::GetCurrentMenu() const { return TopElement(); }

UIMenu* UIMenuManager::MenuBackground() const { return menuBackground.Get(); }

UIMenu* UIMenuManager::GetMenu(const std::string& name) const {
    auto found = menusDirectory.find(std::string(name));
    return found == menusDirectory.end() ? nullptr : found->second.Get();
}

// Maps a template to the instance listed under its name, or to null if the name is not listed.
UIMenu* UIMenuManager::GetUIMenuInstance(const UIMenu* menu) const {
    if (!menu) return nullptr;
    return GetMenu(menu->GetGameObject()->GetName());
}

UIMenu* UIMenuManager::GetMenuTemplate(const std::string& name) const {
    for (const engine::Ref<engine::GameObject>& menuTemplate : menusTemplates)
        if (menuTemplate && menuTemplate->GetName() == name) return menuTemplate->GetComponent<UIMenu>();
    return nullptr;
}

UIMenu* UIMenuManager::GetMenuTemplate(const UIMenu* menu) const {
    return menu ? GetMenuTemplate(menu->GetGameObject()->GetName()) : nullptr;
}

bool UIMenuManager::IsCurrentMenu(const std::string& menuName) const {
    return GetUIMenuInstance(GetMenu(menuName)) == GetCurrentMenu();
}

bool UIMenuManager::IsCurrentMenu(const UIMenu* menu) const { return GetUIMenuInstance(menu) == GetCurrentMenu(); }

// Compared by name because one side may be a template and the other its instance. Two nulls count
// as the same, so going from no background to none is no change.
bool UIMenuManager::AreUIMenusTheSame(const UIMenu* one, const UIMenu* two) {
    if (!one && !two) return true;
    if (!one || !two) return false;
    return one->GetGameObject()->GetName() == two->GetGameObject()->GetName();
}

UIMenu* UIMenuManager::InstanceMenu(const UIMenu* menuTemplate) {
    if (!menuTemplate) return nullptr;
    engine::GameObject* templateObject = menuTemplate->GetGameObject();
    engine::GameObject* instance = ObjectPoolManager::InstantiateChild(templateObject, menuTransform.Get(), false);
    if (!instance) return nullptr;
    // The directory and the background comparison go by name, so the copy has to carry the
    // template's exact name.
    instance->SetName(templateObject->GetName());
    UIMenu* menu = instance->GetComponent<UIMenu>();
    if (menu) menu->SetCurrentMenuManager(this);
    return menu;
}

// An unknown name keeps the old default. Initialise reads the default once, so a call after that
// no longer changes what is shown.
void UIMenuManager::SetDefaultMenu(std::string defaultMenuName) {
    if (UIMenu* menu = GetMenu(defaultMenuName)) defaultMenu = menu;
}

// The flag is separate because null is a valid request: OnPostLoad then clears the stack down to
// an empty element.
void UIMenuManager::SetPostLoadMenu(UIMenu* newPostLoadMenu) {
    postLoadMenu = newPostLoadMenu;
    postLoadMenuSet = true;
}

bool UIMenuManager::Transitioning() const { return transitioning > 0.0f || UIPopupMananger::SelfTransitioning(); }

// The current menu's flag lets input through even while clips or popups are still moving.
bool UIMenuManager::DontDetectInputBecauseOfTransition() const {
    if (const UIMenu* current = GetCurrentMenu(); current && current->DetectInputOnTransition()) return false;
    return transitioning > 0.0f || UIPopupMananger::SelfTransitioning();
}

// A request is used once, so a later load without a new one leaves the menus as they are.
void UIMenuManager::OnPostLoad() {
    if (postLoadMenuSet) {
        TransitionToMenu(postLoadMenu.Get(), defaultTransitionType, StackOptions::Clear, TransitionOptions::TransitionBoth);
        postLoadMenu.Reset();
        postLoadMenuSet = false;
    }
    Initialise();
}

void UIMenuManager::Initialise() {
    if (initialised) return;
    initialised = true;
    // Hiding comes before the default is shown; the other way round, the default would be hidden
    // again.
    if (hideAllOnStart)
        for (auto& [name, menu] : menusDirectory)
            if (menu) menu->GetGameObject()->SetActive(false);
    if (defaultMenu) {
        const std::string name = defaultMenu->GetGameObject()->GetName();
        if (!menusDirectory.count(name)) {
            engine::Log::Warning("UIMenuManager " + GetGameObject()->GetName() + " default menu UIMenu " + name +
                                 " is not contained in the menus list. Adding default menu to menus.");
            // The transition below goes by name and would do nothing for a menu that is not
            // listed.
            menusDirectory[name] = defaultMenu;
        }
        TransitionToMenu(name, TransitionType::Forward, StackOptions::Pop, TransitionOptions::TransitionBoth);
    } else {
        // Listeners still get onUIMenuChanged, with null as the new menu.
        TransitionToMenu(std::string(), defaultTransitionType, StackOptions::Pop, TransitionOptions::BothInstant);
    }
}

void UIMenuManager::Update() {
    if (transitioning > 0.0f) transitioning -= TimeController::deltaRealtime;
    // The cameras stay on while time is left, so Off clips remain visible after the last menu has
    // left the stack. With 0.3 seconds left and frames of 0.25, the value goes to 0.05 and then
    // -0.2, and the second frame switches them off.
    const bool shown = transitioning > 0.0f || GetCurrentMenu() != nullptr;
    if (shown == camerasEnabled) return;
    for (const engine::Ref<engine::Camera>& camera : controlEnabledCameras)
        if (camera) camera->SetEnabled(shown);
    camerasEnabled = shown;
}

}  // namespace zorvik
