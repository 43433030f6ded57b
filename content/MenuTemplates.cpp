// The menus and popups of the main and popup menu managers: each a template with an animator and
// one forward transition, an On clip and an Off clip.
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/UIMenu.h"

namespace {

using zorvik::Constants;
using zorvik::UIMenu;
using zorvik::UIMenuManager;

UIMenu* AddMenu(engine::GameObject& root, float onSeconds, float offSeconds) {
    root.SetActive(false);
    const std::string& name = root.GetName();
    engine::AnimationClip* on = engine::AnimationClip::Create(name + "On", onSeconds);
    engine::AnimationClip* off = engine::AnimationClip::Create(name + "Off", offSeconds);
    engine::AnimatorController* controller = engine::AnimatorController::Create(name + "Controller");
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
    controller->AddState(on->GetName(), on)->SetSpeedParameter("Speed");
    controller->AddState(off->GetName(), off)->SetSpeedParameter("Speed");
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* menu = root.AddComponent<UIMenu>();
    menu->animatorComponent = animator;
    menu->transitions.emplace_back(UIMenuManager::TransitionType::Forward,
                                   std::vector<engine::Ref<engine::AnimationClip>>{on},
                                   std::vector<engine::Ref<engine::AnimationClip>>{off});
    return menu;
}

void RegisterMenu(const char* name, float onSeconds, float offSeconds) {
    engine::Templates::Register(name, [onSeconds, offSeconds](engine::GameObject& root) {
        AddMenu(root, onSeconds, offSeconds);
    });
}

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.MenuTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterMenu(Constants::Menus::LoadingMenu, 0.25f, 0.25f);
    RegisterMenu(Constants::Menus::HUDSimpleMenu, 0.25f, 0.25f);
    RegisterMenu(Constants::Menus::HUDMenu, 0.25f, 0.25f);
    RegisterMenu(Constants::Menus::PauseMenu, 0.2f, 0.2f);
    RegisterMenu(Constants::Popups::GenericPopup, 0.2f, 0.2f);

    engine::Templates::Register(Constants::Menus::MainMenu, [](engine::GameObject& root) {
        AddMenu(root, 0.5f, 0.25f);
        engine::GameObject* prompt = engine::GameObject::Create("StartGameIndicator");
        prompt->GetTransform()->SetParent(root.GetTransform(), false);
        auto* title = root.AddComponent<zorvik::MainMenu>();
        title->startGameIndicator = prompt;
        title->lightningInterval = zorvik::MinMaxValue(2.0f, 5.0f);
    });
}, -100};

}  // namespace
