// The hostage template "Hostage": a pooled captive on the Enemy layer with one hit point, its box
// body under the root carrying the hit zone and the model, the pickups it may drop when freed
// (armour, or a bag of coins) and its callouts. Tuned numbers are data/Actors/Hostage.json.
#include <string>
#include <string_view>

#include "audiofx/RendererExtra.h"
#include "combat/Health.h"
#include "combat/ImpactType.h"
#include "combat/Shootable.h"
#include "content/ActorTuning.h"
#include "core/save/Constants.h"
#include "enemies/Hostage.h"
#include "enemies/HostagePickups.h"
#include "enemies/Pickup.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "screens/Callout.h"

namespace {

zorvik::Pickup* TemplatePickup(const char* name) {
    engine::GameObject* pickup = engine::Templates::Get(name);
    return pickup ? pickup->GetComponent<zorvik::Pickup>() : nullptr;
}

zorvik::Callout* TemplateCallout(const char* name) {
    engine::GameObject* callout = engine::Templates::Get(name);
    return callout ? callout->GetComponent<zorvik::Callout>() : nullptr;
}

// Placeholder states named as the clips the spawn requests fill in: the spawn runs into the idle
// loop, and the "Rescued" trigger plays the rescue.
engine::AnimatorController* HostageController() {
    engine::AnimatorController* controller = engine::AnimatorController::Create("HostageController");
    for (const char* name : {"DefaultState", "Spawn", "Idle", "Rescued"})
        controller->AddState(0, name, engine::AnimationClip::Create(name, 1.0f, std::string_view(name) == "Idle"));
    controller->AddParameter("Rescued", engine::AnimatorControllerParameterType::Trigger);
    controller->AddTransition(0, "Spawn", "Idle")->ExitTime(1.0f);
    controller->AddAnyStateTransition(0, "Rescued")->When(engine::AnimatorConditionMode::If, "Rescued");
    return controller;
}

void BuildHostage(engine::GameObject& root) {
    const int layer = engine::Layers::NameToLayer(zorvik::Constants::Layers::Enemy);
    root.SetLayer(layer);
    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = 1.0f;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(HostageController());

    engine::GameObject* bodyObject = engine::GameObject::Create("Body");
    bodyObject->SetLayer(layer);
    bodyObject->GetTransform()->SetParent(root.GetTransform(), false);
    bodyObject->GetTransform()->SetLocalPosition({0.0f, 0.9f, 0.0f});
    auto* body = bodyObject->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(1.0f);
    auto* box = bodyObject->AddComponent<engine::BoxCollider>();
    box->SetSize({0.7f, 1.8f, 0.5f});
    auto* renderer = bodyObject->AddComponent<engine::MeshRenderer>();
    auto* zone = bodyObject->AddComponent<zorvik::Shootable>();
    zone->Collider = box;
    zone->Health = health;
    zone->victomType = zorvik::VictomType::Generic;
    // Not a target: the hero's aim never picks a hostage, though a stray shot still kills one.
    zone->isFriendly = true;
    root.AddComponent<zorvik::RendererExtra>()->mainRenderer = renderer;

    auto* pickups = root.AddComponent<zorvik::HostagePickups>();
    pickups->armourPickup = TemplatePickup("ArmourPickup");
    if (zorvik::Pickup* coins = TemplatePickup("CoinsPickup")) pickups->bonusPickups.emplace_back(coins);

    auto* hostage = root.AddComponent<zorvik::Hostage>();
    hostage->health = health;
    hostage->animator = animator;
    hostage->body = body;
    hostage->hostageRenderer = renderer;
    hostage->shootables.emplace_back(zone);
    hostage->hostagePickups = pickups;
    // Freed, the hostage is cheered; shot during a combo, the combo is lost.
    hostage->calloutRescued = TemplateCallout("Callout.Rescued");
    hostage->calloutKilled = TemplateCallout("Callout.ComboLost");
    hostage->heroTrackingNode = bodyObject->GetTransform();
    zorvik::HostageSpawnParameters& defaults = hostage->defaultParameters;
    defaults.defaultPosition = engine::AnimationClip::Create("HostageDefault", 0.5f);
    defaults.spawnAnimation = engine::AnimationClip::Create("HostageSpawn", 0.6f);
    defaults.idleLoopAnimation = engine::AnimationClip::Create("HostageIdle", 1.5f, true);
    defaults.rescuedAniamtion = engine::AnimationClip::Create("HostageRescued", 1.2f);
    content::ApplyTuning(root, "Hostage");
}

// Registered at the first reset, after the pickups (the template table keeps what is registered
// then across later resets).
const engine::Statics::Registration content{"Content.HostageTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Hostage", BuildHostage);
}, -100};

}  // namespace
