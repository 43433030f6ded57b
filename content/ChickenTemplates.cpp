// The chicken: a bonus target built on the enemy actor. It pops up, idles and never attacks; a
// shot throws its body about, and its death hides it on the disabled layer, shows the bonus
// callout and pays a coin. Its eyes blink on a renderer of their own; its kills earn the chicken
// awards (roast, barrel kill, chains and multi-kills). Tuned numbers are data/Actors/Chicken.json.
#include "audiofx/RendererExtra.h"
#include "combat/Health.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "content/ActorTuning.h"
#include "core/save/Constants.h"
#include "enemies/Chicken.h"
#include "enemies/ChickenAwards.h"
#include "enemies/Coin.h"
#include "enemies/CoinsOnDeath.h"
#include "enemies/DeathCallout.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimator.h"
#include "enemies/EnemyEyes.h"
#include "enemies/RigidbodyEvents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "screens/Callout.h"

namespace {

// The parent is set without keeping the world position, so a child starts at its parent's origin.
// Layers aren't inherited, hence the one passed in.
engine::GameObject* Child(const char* name, engine::Transform* parent, int layer) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetLayer(layer);
    child->GetTransform()->SetParent(parent, false);
    return child;
}

// Gives the component on the template itself, not on a copy. The result is null when the template
// or the component is missing.
template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* original = engine::Templates::Get(name);
    return original ? original->GetComponent<T>() : nullptr;
}

// The enemy's placeholder states; a chicken fills the entrance, idle and rest poses.
engine::AnimatorController* ChickenController() {
    // Every build makes a controller of its own. "Default" is added first and so is the state it
    // starts in.
    engine::AnimatorController* controller = engine::AnimatorController::Create("ChickenController");
    for (const char* name : {"Default", "Spawn", "Attack", "Idle", "Death", "Despawn"})
        controller->AddState(0, name, engine::AnimationClip::Create(name, 1.0f));
    // AddLayer returns the index the next three states need. "Empty" comes first and has no clip,
    // so this layer adds nothing to the pose until a shot is played.
    const int shooting = controller->AddLayer("ShootingLayer");
    controller->AddState(shooting, "Empty");
    controller->AddState(shooting, "Shoot", engine::AnimationClip::Create("Shoot", 1.0f));
    controller->AddState(shooting, "Static");
    return controller;
}

void BuildChicken(engine::GameObject& root) {
    const int layer = engine::Layers::NameToLayer(zorvik::Constants::Layers::Enemy);
    root.SetLayer(layer);
    // Health is made first because the hit zone, eyes, enemy, awards, callout and coins all refer
    // to this one component.
    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = 1.0f;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ChickenController());

    engine::GameObject* node = Child("PuppetNode", root.GetTransform(), layer);
    engine::GameObject* puppet = Child("Puppet", node->GetTransform(), layer);
    // Raised by 0.35, the same as the sphere's radius, so the bottom of the collider rests at the
    // root's height: 0.35 - 0.35 = 0. Change the two together.
    puppet->GetTransform()->SetLocalPosition({0.0f, 0.35f, 0.0f});
    auto* body = puppet->AddComponent<engine::Rigidbody>();
    // Kinematic at first, so the animations hold the body in place; it has to be switched off
    // before a shot can throw it.
    body->SetIsKinematic(true);
    body->SetMass(0.5f);
    auto* sphere = puppet->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.35f);
    auto* renderer = puppet->AddComponent<engine::MeshRenderer>();
    auto* zone = puppet->AddComponent<zorvik::Shootable>();
    zone->Collider = sphere;
    zone->Health = health;
    zone->victomType = zorvik::VictomType::Chicken;
    engine::GameObject* eyes = Child("Eyes", puppet->GetTransform(), layer);
    // Just outside the sphere, about 0.36 from its centre against a radius of 0.35. As a child of
    // the puppet, the eyes travel with the thrown body.
    eyes->GetTransform()->SetLocalPosition({0.0f, 0.2f, -0.3f});
    auto* eyeRenderer = eyes->AddComponent<engine::MeshRenderer>();
    auto* blinking = eyes->AddComponent<zorvik::EnemyEyes>();
    blinking->Renderer = eyeRenderer;
    blinking->health = health;

    auto* model = root.AddComponent<zorvik::RendererExtra>();
    model->mainRenderer = renderer;

    auto* enemy = root.AddComponent<zorvik::Enemy>();
    enemy->health = health;
    enemy->Animator = animator;
    enemy->Rigidbody = body;
    // Placed on the puppet and not the root, since physics events go to the object that has the
    // rigidbody.
    enemy->rigidbodyEvents = puppet->AddComponent<zorvik::RigidbodyEvents>();
    enemy->shootables.emplace_back(zone);
    enemy->rendererExtra = model;
    enemy->flailRenderer = renderer;
    enemy->randomiseHat = false;
    enemy->preAllocationCount = 2;
    // These clips take the place of the controller's one-second placeholders. The idle is the one
    // that loops.
    zorvik::EnemySpawnParameters& defaults = enemy->defaultParameters;
    defaults.defaultPosition = engine::AnimationClip::Create("ChickenDefault", 0.2f);
    defaults.spawnAnimation = engine::AnimationClip::Create("ChickenSpawn", 0.4f);
    defaults.idleLoopAnimation = engine::AnimationClip::Create("ChickenIdle", 1.0f, true);
    defaults.despawnAniation = engine::AnimationClip::Create("ChickenDespawn", 0.4f);
    // No hero to track and the harmless flag together mark it as a target that poses no threat.
    defaults.heroTracking = zorvik::EnemyTrackHeroType::None;
    defaults.isHarmless = true;
    root.AddComponent<zorvik::EnemyAnimator>()->enemy = enemy;

    root.AddComponent<zorvik::Chicken>()->health = health;
    auto* awards = root.AddComponent<zorvik::ChickenAwards>();
    awards->enemy = enemy;
    awards->health = health;
    awards->awardSpawnOffset = {0.0f, 1.5f, 0.0f};
    auto* bonus = root.AddComponent<zorvik::DeathCallout>();
    bonus->callout = TemplateComponent<zorvik::Callout>("Callout.ChickenBonus");
    bonus->health = health;
    // The callout and the coin start from the puppet, not the root: the root stays behind when the
    // body is thrown.
    bonus->spawnTransform = puppet->GetTransform();
    bonus->offest = {0.0f, 1.0f, 0.0f};
    auto* coins = root.AddComponent<zorvik::CoinsOnDeath>();
    coins->coinTemplate = TemplateComponent<zorvik::Coin>("CoinToken");
    coins->health = health;
    coins->spawnPoint = puppet->GetTransform();
    // Last, so the components exist and the tuned numbers replace those set above, such as the
    // health of 1.
    content::ApplyTuning(root, "Chicken");
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.ChickenTemplates", [] {
    // Later resets run this again; the flag keeps "Chicken" from being registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Chicken", BuildChicken);
}, -100};

}  // namespace
