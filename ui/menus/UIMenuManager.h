#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;
class UIMenu;
struct TransitionToMenuParameters;

// A stack of menus shown by name, with one background behind the top menu and a real-time timer
// that runs while a transition plays (input is swallowed meanwhile). The main instance drives the
// full-screen menus; a second one on the popup layer runs the popups.
class UIMenuManager : public engine::Behaviour {
public:
    enum class TransitionType { Forward = 0, Back = 1, ForwardAlternative = 2 };
    enum class StackOptions { Push = 0, Pop = 1, Clear = 2 };
    enum class TransitionOptions { TransitionBoth = 0, TransitionOnOnly = 1, TransitionOffOnly = 2, BothInstant = 3 };

    static UIMenuManager* GetInstance();
    static engine::Camera* UICamera();
    static void PlayUISound(engine::AudioClip* clip);
    // The definition picks its clip even when nothing will play, so its sequence moves on.
    static void PlayUISound(SoundEffectDefinition* definition);

    float TransitionToMenu(UIMenu* newMenu, TransitionType type, StackOptions stackOption, TransitionOptions transitionOption);
    float TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption, TransitionOptions transitionOption);
    float TransitionToMenu(const std::string& menuName, TransitionType type, StackOptions stackOption);
    float TransitionToMenu(const TransitionToMenuParameters& parameters);
    void ShowMenu(const std::string& menuName, StackOptions stackOption);
    float PopTransitionMenu();
    float PopTransitionMenu(TransitionType type);
    float PopTransitionMenu(TransitionType type, int popCount);
    void PopMenu();
    float TransitionToBottomMenu(TransitionType type);
    float TransitionMenuBackground(const std::string& backgroundName, TransitionType type, TransitionOptions option);
    float TransitionMenuBackground(UIMenu* newMenuBackground, TransitionType type, TransitionOptions option);
    void ClearMenuStack();
    void ClearMenuStack(bool keepCurrentMenu);
    void RemoveFromMenuStack(UIMenu* menu);
    void InsertIntoStack(UIMenu* menu, int depth);
    void InsertIntoStack(const std::string& name, int depth);
    UIMenu* GetCurrentMenu() const;
    UIMenu* GetMenu(const std::string& name) const;
    UIMenu* GetUIMenuInstance(const UIMenu* menu) const;
    UIMenu* GetMenuTemplate(const std::string& name) const;
    UIMenu* GetMenuTemplate(const UIMenu* menu) const;
    bool IsCurrentMenu(const std::string& menuName) const;
    bool IsCurrentMenu(const UIMenu* menu) const;
    static bool AreUIMenusTheSame(const UIMenu* one, const UIMenu* two);
    UIMenu* InstanceMenu(const UIMenu* menuTemplate);
    void SetDefaultMenu(std::string defaultMenuName);
    void SetPostLoadMenu(UIMenu* newPostLoadMenu);
    bool Transitioning() const;
    bool SelfTransitioning() const { return transitioning > 0.0f; }
    float TransitionTime() const { return transitioning; }
    bool DontDetectInputBecauseOfTransition() const;
    const std::vector<engine::Ref<UIMenu>>& MenuStack() const { return menuStack; }
    UIMenu* MenuBackground() const;

    // Runs once start-up has finished (registered with the initialisation controller).
    void OnPostLoad();
    void Initialise();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Events: (new top, previous top) and (background, background).
    engine::Event<UIMenu*, UIMenu*> onUIMenuChanged;
    engine::Event<UIMenu*, UIMenu*> onUIBackgroundChanged;

    // Scene data.
    bool mainUIMenuManager = true;
    bool preInstanceMenus = true;
    engine::Ref<UIMenu> defaultMenu;
    bool hideAllOnStart = false;
    std::vector<engine::Ref<engine::GameObject>> menusTemplates;
    std::vector<engine::Ref<UIMenu>> menus;
    engine::Ref<engine::Transform> menuTransform;
    TransitionType defaultTransitionType = TransitionType::Forward;
    engine::Ref<engine::AudioSource> AudioSource;
    engine::Ref<engine::Camera> mainUICamera;
    std::vector<engine::Ref<engine::Camera>> controlEnabledCameras;
    bool camerasEnabled = true;
    float transitioning = 0.0f;

private:
    // How the menus of a change come and go.
    static bool PlaysOff(TransitionOptions option);
    static bool PlaysOn(TransitionOptions option);
    float TakeDown(UIMenu* menu, TransitionType type, TransitionOptions option);
    float BringUp(UIMenu* menu, TransitionType type, TransitionOptions option);
    void ShowBackgroundOf(UIMenu* newMenu, TransitionType type, TransitionOptions option, float& time);
    UIMenu* TopElement() const;
    void AddToDirectory(UIMenu* menu, std::string_view step);
    // Ends the menus made on demand that left the stack.
    void EndDropped(const std::vector<engine::Ref<UIMenu>>& dropped);

    std::vector<engine::Ref<UIMenu>> menuStack;
    engine::Ref<UIMenu> menuBackground;
    std::unordered_map<std::string, engine::Ref<UIMenu>> menusDirectory;
    bool postLoadMenuSet = false;
    engine::Ref<UIMenu> postLoadMenu;
    bool initialised = false;
};

// One menu change as set on a scene object.
struct TransitionToMenuParameters {
    std::string menuName;
    UIMenuManager::TransitionType transitionType = UIMenuManager::TransitionType::Forward;
    UIMenuManager::StackOptions stackOption = UIMenuManager::StackOptions::Pop;
    UIMenuManager::TransitionOptions transitionOption = UIMenuManager::TransitionOptions::TransitionBoth;

    TransitionToMenuParameters() = default;
    TransitionToMenuParameters(std::string name, UIMenuManager::TransitionType type, UIMenuManager::StackOptions stack,
                               UIMenuManager::TransitionOptions transition)
        : menuName(std::move(name)), transitionType(type), stackOption(stack), transitionOption(transition) {}
};

}  // namespace zorvik
