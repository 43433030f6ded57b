// The hero camera rig template "HeroCamera": the rig root follows the hero, the pivot turns, the pan
// node carries the framing offset, and below it the animated node (camera clips), the cover shift,
// the shake, the focus moment and the scope zoom stack up to the view camera. The aim camera sits
// under the animated node so the zoom's turn never moves the aim; the hero-on-top camera renders the
// hero over the podium backdrop. The damage and flash quads hang in front of the view camera.
#include <string>

#include "audiofx/AudioListenerStack.h"
#include "core/save/Constants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/CameraFocusMoment.h"
#include "hero/CameraShake.h"
#include "hero/CameraVignette.h"
#include "hero/CameraZoom.h"
#include "hero/CoverCamera.h"
#include "hero/DamageVignette.h"
#include "hero/HeroCamera.h"
#include "hero/ScreenFlashVignette.h"
#include "core/runtime/LayerMaskUtility.h"

namespace {

using zorvik::Constants;

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// "DefaultState" holds still; "CameraSway" drifts the view a little sideways and back.
engine::AnimatorController* RigController() {
    engine::AnimatorController* controller = engine::AnimatorController::Create("HeroCameraController");
    controller->AddState(0, zorvik::HeroCamera::HeroCameraDefaultState);
    engine::AnimationClip* sway = engine::AnimationClip::Create("CameraSway", 4.0f, true);
    sway->SetCurve({"", "Transform", "localPosition.x"},
                   engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 0.3f}, {3.0f, -0.3f}, {4.0f, 0.0f}}));
    controller->AddState(0, "CameraSway", sway);
    controller->SetDefaultState(0, zorvik::HeroCamera::HeroCameraDefaultState);
    return controller;
}

engine::Camera* AddCamera(engine::GameObject& object, const float depth) {
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = 23.0f;
    camera->nearClipPlane = 0.5f;
    camera->depth = depth;
    return camera;
}

// A quad one unit in front of the view camera, sized to its view after every frame.
engine::MeshRenderer* AddOverlay(engine::GameObject& quad, engine::Camera* view, const char* material) {
    quad.GetTransform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    auto* renderer = quad.AddComponent<engine::MeshRenderer>();
    auto* made = engine::World::CreateAsset<engine::Material>("Unlit/Overlay");
    made->SetName(material);
    renderer->SetSharedMaterial(made);
    auto* fit = quad.AddComponent<zorvik::CameraVignette>();
    fit->vignetteCamera = view;
    return renderer;
}

void BuildHeroCamera(engine::GameObject& root) {
    using L = Constants::Layers;
    engine::GameObject* pivot = Child(root, "DynamicPivot");
    engine::GameObject* pan = Child(*pivot, "DynamicPan");
    engine::GameObject* animated = Child(*pan, "CameraAnimation");
    auto* animator = animated->AddComponent<engine::Animator>();
    animator->SetController(RigController());
    engine::GameObject* cover = Child(*animated, "CoverCamera");
    cover->AddComponent<zorvik::CoverCamera>();
    engine::GameObject* shakeNode = Child(*cover, "CameraShake");
    auto* shake = shakeNode->AddComponent<zorvik::CameraShake>();
    engine::GameObject* focus = Child(*shakeNode, "CameraFocusMoment");
    focus->AddComponent<zorvik::CameraFocusMoment>();
    engine::GameObject* zoomNode = Child(*focus, "CameraZoom");
    auto* zoom = zoomNode->AddComponent<zorvik::CameraZoom>();

    engine::GameObject* aimObject = Child(*animated, "AimCamera");
    auto* aim = AddCamera(*aimObject, -10.0f);
    aim->cullingMask = 0;  // it aims; it draws nothing
    engine::GameObject* viewObject = Child(*zoomNode, "ViewCamera");
    viewObject->SetTag("MainCamera");
    auto* view = AddCamera(*viewObject, 0.0f);
    viewObject->AddComponent<engine::AudioListener>();
    engine::GameObject* onTopObject = Child(*zoomNode, "HeroOnTopCamera");
    auto* onTop = AddCamera(*onTopObject, 1.0f);

    engine::GameObject* damageQuad = Child(*viewObject, "DamageVignette");
    auto* damage = damageQuad->AddComponent<zorvik::DamageVignette>();
    damage->vignetteRenderer = AddOverlay(*damageQuad, view, "DamageVignette");
    damage->animationCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, -0.2f}, {0.6f, 0.0f}});
    engine::GameObject* flashQuad = Child(*viewObject, "ScreenFlashVignette");
    auto* flash = flashQuad->AddComponent<zorvik::ScreenFlashVignette>();
    engine::MeshRenderer* flashRenderer = AddOverlay(*flashQuad, view, "ScreenFlash");
    flashRenderer->GetSharedMaterial()->SetColor("_TintColor", engine::Color{1.0f, 0.95f, 0.8f, 0.0f});
    if (engine::Material* tint = damage->vignetteRenderer->GetSharedMaterial())
        tint->SetColor("_TintColor", engine::Color{0.8f, 0.0f, 0.0f, 0.6f});
    flash->vignetteRenderer = flashRenderer;
    flash->animationCurve = engine::AnimationCurve({{0.0f, 0.8f}, {0.4f, 0.0f}});

    auto* camera = root.AddComponent<zorvik::HeroCamera>();
    camera->aimCamera = aim;
    camera->cameraNode = view;
    camera->heroOnTopCamera = onTop;
    camera->cameraCullingMask = zorvik::LayerMaskUtility::RemoveFromMask(
        0xFFFFFFFFu, {L::Disabled, L::UI, L::UIOverlay, L::UIPopup});
    camera->animator = animator;
    camera->cameraShake = shake;
    camera->cameraZoom = zoom;
    camera->dynamicPivot = pivot->GetTransform();
    camera->dynamicPan = pan->GetTransform();
    camera->damageVignette = damage;
    camera->screenFlashVignette = flash;
    // Full strength close by, nothing at the falloff distance.
    camera->shakeDistanceFalloff = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    camera->falloffDistance = 100.0f;
}

// "LevelHeroCamera": the rig as a level holds it. Its view is the "LevelCamera", whose listener
// hears the level over the UI camera's while the level is loaded.
void BuildLevelHeroCamera(engine::GameObject& root) {
    BuildHeroCamera(root);
    engine::Camera* view = root.GetComponent<zorvik::HeroCamera>()->cameraNode.Get();
    view->GetGameObject()->SetName("LevelCamera");
    auto* stack = view->GetGameObject()->AddComponent<zorvik::AudioListenerStack>();
    stack->stackPriority = 10;
    stack->disableCameras.emplace_back(view);
}

// Registered before the template and resource tables take their baselines, so resets keep them.
const engine::Statics::Registration content{"Content.HeroCameraTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("HeroCamera", BuildHeroCamera);
    engine::Templates::Register("LevelHeroCamera", BuildLevelHeroCamera);
}, -100};

}  // namespace
