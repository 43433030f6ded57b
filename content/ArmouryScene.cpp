// Build scene 2, the menu scene: the hero camera rig filming the hero on the podium, the podium with
// its idle clip, attach node, six menu framings, flame sound and armoury lighting, and the podium jeep
// held on the ground under the hero, and the level map. The menus themselves belong to the
// long-lived menu manager.
#include "audiofx/SoundEffectDefinition.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "core/util/ProxyLayerMask.h"
#include "core/runtime/LayerMaskUtility.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroArmourController.h"
#include "items/HeroCostume.h"
#include "levels/LightingSettings.h"
#include "screens/JeepPodium.h"
#include "screens/PodiumMenuBackground.h"

namespace content {
// Two builders are registered here: one for a lighting template, one for the menu scene. The scene
// builder makes the hero, then the camera rig from its template, then the podium with the jeep,
// then the level map. Hero and podium hold no reference to each other in this code; they line up
// because both are given the same coordinates. Each is assembled while inactive and switched on
// once its fields are filled. The podium picks up the lighting by template name, so that template
// has to be registered before the scene is built.
void AddLevelMap();
zorvik::HeroCostume* AddHeroCostume(engine::GameObject& root);
}

namespace {

using L = zorvik::Constants::Layers;

// The layer is passed in rather than taken from the parent. Parenting without keeping the world
// position leaves the child at its parent's origin until a caller moves it.
engine::GameObject* Child(engine::GameObject& parent, const char* name, int layer) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetLayer(layer);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// The hero's poses on the podium: standing, victory and fail blended by "PodiumMenuState", and the
// cheer of a completed run.
engine::AnimatorController* PodiumHeroController() {
    engine::AnimatorController* controller = engine::AnimatorController::Create("PodiumHeroController");
    // Run and Podium loop, while Excited plays once and so needs the way out given to it below.
    controller->AddState(0, "Run", engine::AnimationClip::Create("Run", 1.0f, true));
    controller->AddState(0, "Podium", engine::AnimationClip::Create("Podium", 2.0f, true));
    controller->AddState(0, "Excited", engine::AnimationClip::Create("Excited", 1.5f));
    controller->SetDefaultState(0, "Run");
    // The weapon layer the hero's aiming drives in every scene.
    const int weapon = controller->AddLayer("Weapon");
    // These states go to the index AddLayer returned, so the code keeps working if another layer
    // is ever added before this one.
    controller->AddState(weapon, "WeaponIdle", engine::AnimationClip::Create("WeaponIdle", 1.0f, true));
    controller->AddState(weapon, "Aim", engine::AnimationClip::Create("Aim", 0.3f));
    controller->AddState(weapon, "Reload", engine::AnimationClip::Create("Reload", 1.2f));
    controller->SetDefaultState(weapon, "WeaponIdle");
    // Every parameter the hero drives, by its names: flags, the action triggers and the blends.
    using Property = zorvik::HeroAnimationProperty;
    using Type = engine::AnimatorControllerParameterType;
    // Walks the enum from 0 up to Count, so a property added to it gets a parameter without a
    // change here. It starts as a Float, though: a new flag must join the Bool list, and a new
    // action must lie between the two trigger markers.
    for (int index = 0; index < static_cast<int>(Property::Count); ++index) {
        const auto property = static_cast<Property>(index);
        Type type = Type::Float;
        if (property == Property::Shooting || property == Property::Grounded || property == Property::Herotime ||
            property == Property::Mirror || property == Property::BelowLastGroundedHeight)
            type = Type::Bool;
        else if (property > Property::TriggersStart && property < Property::TriggersEnd)
            type = Type::Trigger;
        controller->AddParameter(zorvik::HeroAnimationHelper::Name(property), type);
    }
    controller->AddParameter("Excitement", Type::Trigger);
    // Excitement is not part of the enum, so it is added by hand. It can interrupt any state on
    // layer 0; the 1.5 second cheer then plays to its end and leads to Podium, not back to the
    // default Run.
    controller->AddAnyStateTransition(0, "Excited")->When(engine::AnimatorConditionMode::If, "Excitement");
    controller->AddTransition(0, "Excited", "Podium")->ExitTime(1.0f);
    return controller;
}

// Builds the hero as a root object with a separate Model child that carries the animator and
// renderer. The object stays inactive until the last line, so costume, armour and controller are
// already linked when it wakes.
void BuildHero() {
    const int layer = engine::Layers::NameToLayer(L::Hero);
    engine::GameObject* object = engine::GameObject::Create("Hero");
    object->SetActive(false);
    object->SetLayer(layer);
    // The costume menu previews outfits on this hero, so it wears the loadout too.
    zorvik::HeroCostume* costume = content::AddHeroCostume(*object);
    // The costume must exist before this, since the armour controller is pointed at it and the
    // hero in turn at the armour controller.
    auto* armour = object->AddComponent<zorvik::HeroArmourController>();
    armour->costume = costume;
    auto* hero = object->AddComponent<zorvik::Hero>();
    hero->ArmourController = armour;
    hero->IsKinematic(true);
    // Must match the attach node in BuildPodium: the podium object stays at the origin and its
    // node is 1 above it, which gives the same point. Move one and the other has to follow.
    object->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});  // on the podium's attach node
    engine::GameObject* model = Child(*object, "Model", layer);
    model->AddComponent<engine::Animator>()->SetController(
        content::Shared<engine::AnimatorController>("ArmouryScene/PodiumHeroController", PodiumHeroController));
    model->AddComponent<engine::MeshRenderer>();
    object->SetActive(true);
}

// Packs one camera framing. Forward defaults to straight along z, so just the views that tilt need
// to pass it.
zorvik::HeroCameraSettingsData Framing(const engine::Vector3& pan, const float fieldOfView, const float duration,
                                       const engine::Vector3& forward = {0.0f, 0.0f, 1.0f}) {
    zorvik::HeroCameraSettingsData framing;
    framing.pan = pan;
    framing.fieldOfView = fieldOfView;
    framing.crossfadeDuration = duration;
    framing.forward = forward;
    return framing;
}

// Builds the podium root with its attach node and jeep as children, and a separate ground object.
// The podium stays inactive until every framing, sound and lighting field is set.
void BuildPodium() {
    const int layer = engine::Layers::NameToLayer(L::PodiumBackground);
    engine::GameObject* object = engine::GameObject::Create("PodiumMenuBackground");
    object->SetActive(false);
    object->SetLayer(layer);
    auto* podium = object->AddComponent<zorvik::PodiumMenuBackground>();
    engine::AnimationClip* idle =
        content::Shared<engine::AnimationClip>("ArmouryScene/PodiumIdle", [] { return engine::AnimationClip::Create("PodiumIdle", 6.0f, true); });
    // The controller's one state plays the very clip that is also stored in podiumClip, so the two
    // agree. The clip therefore has to be obtained before the controller is made.
    auto* controller = content::Shared<engine::AnimatorController>("ArmouryScene/PodiumController", [idle] {
        engine::AnimatorController* made = engine::AnimatorController::Create("PodiumController");
        made->AddState(0, "PodiumIdle", idle);
        return made;
    });
    podium->podiumAnimator = object->AddComponent<engine::Animator>();
    podium->podiumAnimator->SetController(controller);
    podium->podiumClip = idle;
    object->AddComponent<engine::MeshRenderer>();
    engine::GameObject* attach = Child(*object, "HeroAttachNode", layer);
    attach->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    podium->heroAttachNode = attach->GetTransform();

    podium->defaultCamera = Framing({0.6f, 1.2f, -7.0f}, 30.0f, 0.5f);
    podium->armouryCamera = Framing({1.4f, 1.1f, -6.0f}, 30.0f, 0.6f);
    podium->tallyCamera = Framing({0.0f, 1.4f, -8.0f}, 28.0f, 0.8f);
    podium->customeCamera = Framing({0.4f, 1.5f, -4.0f}, 25.0f, 0.6f);
    // The one framing with its own forward: it drops 0.25 for each 1 ahead, about 14 degrees
    // downward. The vector is not of unit length, roughly 1.03.
    podium->mapCamera = Framing({0.0f, 6.0f, -20.0f}, 35.0f, 0.8f, {0.0f, -0.25f, 1.0f});
    podium->survivalLevelsCamera = Framing({0.0f, 1.6f, -10.0f}, 28.0f, 0.8f);
    podium->includeHeroInBackground = true;
    podium->podiumSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/PodiumFlames");
    // Without the lighting template the field keeps its default and the podium is still built.
    if (engine::GameObject* lighting = engine::Templates::Get("ArmouryLighting"))
        podium->armouryLightingSettings = lighting->GetComponent<zorvik::LightingSettings>();

    // The jeep parked beside the podium, kept on the ground under the hero.
    engine::GameObject* ground = engine::GameObject::Create("PodiumGround");
    ground->SetLayer(engine::Layers::NameToLayer(L::Ground));
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0, level with the podium
    // root and the jeep's starting height.
    ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    engine::GameObject* jeep = Child(*object, "PodiumJeep", layer);
    jeep->GetTransform()->SetLocalPosition({-3.0f, 0.0f, 1.5f});
    jeep->AddComponent<engine::MeshRenderer>();
    auto* keep = jeep->AddComponent<zorvik::JeepPodium>();
    auto* mask = jeep->AddComponent<zorvik::ProxyLayerMask>();
    // Just the Ground layer is in the mask, so the hero and the podium, which are on other layers,
    // do not count as ground for the jeep.
    mask->layerMask = zorvik::LayerMaskUtility::NamesToMask({L::Ground});
    keep->groundLayers = mask;
    object->SetActive(true);
}

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.ArmouryScene", [] {
    // The static flag outlives a reset, so later calls return before registering the same names
    // again.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("ArmouryLighting", [](engine::GameObject& root) {
        auto* lighting = root.AddComponent<zorvik::LightingSettings>();
        lighting->rimLight = engine::Resources::Load<engine::Texture>("Textures/RimLight");
        lighting->heroRimLight = engine::Resources::Load<engine::Texture>("Textures/HeroRimLight");
    });
    engine::SceneManager::Register(zorvik::SceneHelper::Name(zorvik::Scene::ArmouryScene), [](engine::Scene&) {
        BuildHero();
        // If no rig can be made from the template, the scene goes on without one. The copy is
        // named explicitly, so its name does not depend on what Instantiate calls it.
        if (engine::GameObject* rig = engine::Instantiate(engine::Templates::Get("HeroCamera"))) {
            rig->SetName("HeroCamera");
        }
        BuildPodium();
        content::AddLevelMap();
    });
}, -100};

}  // namespace
