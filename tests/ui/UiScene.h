#pragma once

#include <string>
#include <vector>

#include "core/runtime/InputManager.h"
#include "core/startup/InitialisationController.h"
#include "core/time/TimeController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/menus/UIMenu.h"
#include "ui/input/UIElementManager.h"
#include "ui/menus/UIMenuManager.h"

// A small UI scene for the menu and input tests: the frame services, a camera, and menus whose
// transitions are one clip each way.
namespace ui_scene {

inline constexpr int kUILayer = 5;

// Input capture and the time controller, as the initialisation scene makes them; start-up is over.
inline void MakeFrameServices() {
    zorvik::InitialisationController::postLoadingCalled = true;
    engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
    engine::GameObject::Create("TimeController")->AddComponent<zorvik::TimeController>();
}

inline engine::Camera* MakeCamera() {
    engine::GameObject* go = engine::GameObject::Create("UICamera");
    go->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    return go->AddComponent<engine::Camera>();
}

// An animator whose states are named after the clips, all on the base layer, with the speed parameter.
inline engine::Animator* AddAnimator(engine::GameObject* go, const std::vector<engine::AnimationClip*>& clips) {
    engine::AnimatorController* controller = engine::AnimatorController::Create(go->GetName() + "Controller");
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
    for (engine::AnimationClip* clip : clips)
        controller->AddState(clip->GetName(), clip)->SetSpeedParameter("Speed");
    engine::Animator* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// A menu with a forward entry: an On clip of onSeconds and an Off clip of offSeconds.
inline zorvik::UIMenu* AddMenu(engine::GameObject* go, float onSeconds, float offSeconds) {
    engine::AnimationClip* on = engine::AnimationClip::Create(go->GetName() + "On", onSeconds);
    engine::AnimationClip* off = engine::AnimationClip::Create(go->GetName() + "Off", offSeconds);
    AddAnimator(go, {on, off});
    auto* menu = go->AddComponent<zorvik::UIMenu>();
    menu->transitions.emplace_back(zorvik::UIMenuManager::TransitionType::Forward,
                                   std::vector<engine::Ref<engine::AnimationClip>>{on},
                                   std::vector<engine::Ref<engine::AnimationClip>>{off});
    return menu;
}

inline zorvik::UIMenu* MakeMenu(const std::string& name, float onSeconds, float offSeconds) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return AddMenu(go, onSeconds, offSeconds);
}

// A manager built inactive so that its settings are in place when it is created.
template <class Configure>
zorvik::UIMenuManager* MakeManager(const std::string& name, Configure configure) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* manager = go->AddComponent<zorvik::UIMenuManager>();
    configure(*go, *manager);
    go->SetActive(true);
    return manager;
}

// A box the input cameras can hit, at a world position, on the UI layer.
inline engine::BoxCollider* AddBox(engine::GameObject* go, const engine::Vector3& position, const engine::Vector3& size) {
    go->GetTransform()->SetPosition(position);
    go->SetLayer(kUILayer);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

// The UI router with one input camera that sees the UI layer.
inline zorvik::UIElementManager* MakeRouter(engine::Camera* camera, zorvik::UIMenuManager* menus) {
    engine::GameObject* go = engine::GameObject::Create("UIRouter");
    go->SetActive(false);
    auto* router = go->AddComponent<zorvik::UIElementManager>();
    router->inputCameras.push_back({camera, "", 1u << kUILayer, true});
    router->disabledUILayer = 1u << 6;
    router->uiMenuManager = menus;
    go->SetActive(true);
    return router;
}

inline engine::Vector2 ScreenPointOf(const engine::Camera* camera, const engine::Vector3& world) {
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

}  // namespace ui_scene
