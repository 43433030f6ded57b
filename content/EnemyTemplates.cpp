// The henchman template: an enemy on the Enemy layer with 3 hit points, a kinematic box puppet under
// its node carrying the body hit zone and the model, a spine bone that turns toward the hero with the
// node a hat sits on, and an animator whose placeholder states the spawns fill with the clips below.
// Its attack prepares one shot half-way through; it pays coins when it dies and without a death clip
// falls as a ragdoll. The plain henchman answers that shot from a launcher at his chest with the enemy
// bullet, rarely a danger bullet; the gunner henchman adds a gun whose every burst opens with a danger
// shot; the hatted henchman is a gunner who always wears the hat. Tuned numbers are the data files
// under data/Actors/, the henchman's first (shared by every henchman) and then each variant's own.
// The missile henchman carries a launcher at his shoulder: streaking tracers, and homing missiles as
// his danger shots. Every henchman has a head zone above the body, blinking eyes on his model, kill
// awards and the kill objectives; the gunner's gun turns to the hero while he lives. The hat has a
// health of its own: shot off, it pays a coin, shows its callout, tumbles away and blinks out.
#include <string>
#include <utility>
#include <vector>

#include "audiofx/RendererExtra.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/Health.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "content/ActorTuning.h"
#include "core/util/ProxyCurve.h"
#include "core/save/Constants.h"
#include "combat/Warhead.h"
#include "content/EnemyBuilders.h"
#include "enemies/Coin.h"
#include "enemies/CoinsOnDeath.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimator.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/EnemyAwards.h"
#include "enemies/EnemyBulletTracer.h"
#include "enemies/EnemyDangerHomingMissile.h"
#include "enemies/EnemyGun.h"
#include "enemies/EnemyHat.h"
#include "enemies/EnemyObjectives.h"
#include "enemies/RigidbodyEvents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "missions/DangerShotWarning.h"
#include "core/util/ProxyCurve.h"
#include "screens/Callout.h"
#include "ui/widgets/Blinker.h"

namespace {

engine::GameObject* Child(const std::string& name, engine::Transform* parent, int layer) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetLayer(layer);
    child->GetTransform()->SetParent(parent, false);
    return child;
}

// Placeholder clips named as their states: the override controller replaces clips by that name.
engine::AnimatorController* HenchmanController() {
    engine::AnimatorController* controller = engine::AnimatorController::Create("HenchmanController");
    for (const char* name : {"Default", "Spawn", "Attack", "Idle", "Death", "Despawn"})
        controller->AddState(0, name, engine::AnimationClip::Create(name, 1.0f));
    const int shooting = controller->AddLayer("ShootingLayer");
    controller->AddState(shooting, "Empty");
    controller->AddState(shooting, "Shoot", engine::AnimationClip::Create("Shoot", 1.0f));
    controller->AddState(shooting, "Static");
    return controller;
}

template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* original = engine::Templates::Get(name);
    return original ? original->GetComponent<T>() : nullptr;
}

void BuildHenchman(engine::GameObject& root) {
    const int layer = engine::Layers::NameToLayer(zorvik::Constants::Layers::Enemy);
    root.SetLayer(layer);
    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = 3.0f;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(HenchmanController());

    engine::GameObject* node = Child("PuppetNode", root.GetTransform(), layer);
    engine::GameObject* puppet = Child("Puppet", node->GetTransform(), layer);
    puppet->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* body = puppet->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(1.0f);
    auto* box = puppet->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 1.6f, 0.6f});
    box->SetCenter({0.0f, -0.2f, 0.0f});
    auto* renderer = puppet->AddComponent<engine::MeshRenderer>();
    auto* zone = puppet->AddComponent<zorvik::Shootable>();
    zone->Collider = box;
    zone->Health = health;
    zone->victomType = zorvik::VictomType::Enemy;
    engine::GameObject* head = Child("Head", puppet->GetTransform(), layer);
    head->GetTransform()->SetLocalPosition({0.0f, 0.85f, 0.0f});
    auto* skull = head->AddComponent<engine::SphereCollider>();
    skull->SetRadius(0.3f);
    auto* headZone = head->AddComponent<zorvik::Shootable>();
    headZone->Collider = skull;
    headZone->Health = health;
    headZone->victomType = zorvik::VictomType::EnemyHead;
    engine::GameObject* spine = Child("Spine", puppet->GetTransform(), layer);
    spine->GetTransform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    engine::GameObject* hatNode = Child("HatNode", spine->GetTransform(), layer);
    hatNode->GetTransform()->SetLocalPosition({0.0f, 0.75f, 0.0f});

    auto* model = root.AddComponent<zorvik::RendererExtra>();
    model->mainRenderer = renderer;

    auto* enemy = root.AddComponent<zorvik::Enemy>();
    enemy->health = health;
    enemy->Animator = animator;
    enemy->Rigidbody = body;
    enemy->rigidbodyEvents = puppet->AddComponent<zorvik::RigidbodyEvents>();
    enemy->shootables.emplace_back(zone);
    enemy->shootables.emplace_back(headZone);
    enemy->heroTrackingNode = spine->GetTransform();
    enemy->rendererExtra = model;
    enemy->flailRenderer = renderer;
    enemy->blinkyEyes = true;
    enemy->isCountedAsHenchman = true;
    enemy->preAllocationCount = 2;
    enemy->hatTemplate = TemplateComponent<zorvik::EnemyHat>("EnemyHat");
    enemy->hatNode = hatNode->GetTransform();

    zorvik::EnemySpawnParameters& defaults = enemy->defaultParameters;
    defaults.defaultPosition = engine::AnimationClip::Create("HenchmanDefault", 0.5f);
    defaults.spawnAnimation = engine::AnimationClip::Create("HenchmanSpawn", 0.8f);
    engine::AnimationClip* attack = engine::AnimationClip::Create("HenchmanAttack", 1.0f);
    engine::AnimationEvent shot;
    shot.time = 0.5f;
    shot.functionName = "PrepareShot";
    shot.argument = engine::AnimationEventArgument::Int;
    attack->AddEvent(shot);
    defaults.attackAnimation = attack;
    defaults.idleLoopAnimation = engine::AnimationClip::Create("HenchmanIdle", 1.2f, true);
    defaults.despawnAniation = engine::AnimationClip::Create("HenchmanDespawn", 0.6f);
    defaults.shootAnimation = engine::AnimationClip::Create("HenchmanShoot", 0.3f);
    defaults.heroTracking = zorvik::EnemyTrackHeroType::TrackFlat;
    defaults.firstAttackDelay = 1.0f;

    root.AddComponent<zorvik::EnemyAnimator>()->enemy = enemy;
    auto* awards = root.AddComponent<zorvik::EnemyAwards>();
    awards->enemy = enemy;
    awards->health = health;
    awards->awardSpawnOffset = {0.0f, 2.5f, 0.0f};
    root.AddComponent<zorvik::EnemyObjectives>()->enemy = enemy;

    auto* coins = root.AddComponent<zorvik::CoinsOnDeath>();
    coins->coinTemplate = TemplateComponent<zorvik::Coin>("CoinToken");
    coins->health = health;
    coins->spawnPoint = spine->GetTransform();
}

// Shown and hidden every 0.1 s for a second, ending hidden.
void BuildHatBlinkout(engine::GameObject& root) {
    std::vector<engine::Keyframe> keys;
    for (int step = 0; step <= 10; ++step) keys.emplace_back(0.1f * static_cast<float>(step), step % 2 == 0 ? 1.0f : 0.0f);
    keys.emplace_back(1.0f, 0.0f);
    auto* curve = root.AddComponent<zorvik::ProxyCurve>();
    curve->curve = engine::AnimationCurve(std::move(keys));
    root.AddComponent<zorvik::Blinker>()->blink = curve;
}

// The hat: a small box with one hit point that the wearer's hit zones ignore, kinematic while worn.
void BuildHat(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Enemy));
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize({0.6f, 0.3f, 0.6f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(0.2f);
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = 1.0f;
    auto* zone = root.AddComponent<zorvik::Shootable>();
    zone->Collider = box;
    zone->Health = health;
    zone->victomType = zorvik::VictomType::Hat;
    auto* model = root.AddComponent<zorvik::RendererExtra>();
    model->mainRenderer = renderer;
    auto* hat = root.AddComponent<zorvik::EnemyHat>();
    hat->Collider = box;
    hat->Rigidbody = body;
    hat->health = health;
    hat->shootable = zone;
    hat->rendererExtra = model;
    hat->hatHitCallout = TemplateComponent<zorvik::Callout>("Callout.HatHit");
    hat->coinTemplate = TemplateComponent<zorvik::Coin>("CoinToken");
    hat->blinkout = TemplateComponent<zorvik::Blinker>("Blinkers.EnemyHat");
    content::ApplyTuning(root, "EnemyHat");
}

// An enemy shot on the EnemyBulletTravel layer: a small sphere that flies without gravity. A danger
// shot is slower, so the hero can see it coming and dodge.
void BuildEnemyBullet(engine::GameObject& root, bool dangerous) {
    root.SetLayer(engine::Layers::NameToLayer(dangerous ? zorvik::Constants::Layers::EnemyDangerBullet
                                                        : zorvik::Constants::Layers::EnemyBulletTravel));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    auto* bullet = root.AddComponent<zorvik::EnemyBullet>();
    bullet->Rigidbody = body;
    bullet->sphereCollider = sphere;
    bullet->speed = dangerous ? 14.0f : 30.0f;
    bullet->bulletLength = dangerous ? 0.0f : 0.6f;
    bullet->dangerous = dangerous;
    bullet->onTopRenderer = root.AddComponent<engine::MeshRenderer>();
    // A shot from far away is drawn larger, so it still reads on screen, and flies a little faster.
    auto* scale = root.AddComponent<zorvik::ProxyCurve>();
    scale->curve = engine::AnimationCurve::Linear(10.0f, 1.0f, 60.0f, 2.0f);
    bullet->enemyBulletScaleAtDistance = scale;
    auto* pace = root.AddComponent<zorvik::ProxyCurve>();
    pace->curve = engine::AnimationCurve::Linear(10.0f, 1.0f, 60.0f, 1.25f);
    bullet->enemyBulletSpeedScaleAtDistance = pace;
    content::ApplyTuning(root, dangerous ? "EnemyDangerBullet" : "EnemyBullet");
}

// A launcher at the henchman's chest that fires the enemy bullet, and the warned danger bullet when
// the danger rules call for one.
zorvik::EnemyBulletLauncher* AddBulletLauncher(engine::GameObject& root) {
    auto* enemy = root.GetComponent<zorvik::Enemy>();
    engine::Transform* spine = enemy->heroTrackingNode.Get();
    engine::GameObject* muzzle = Child("Muzzle", spine ? spine : root.GetTransform(), root.GetLayer());
    muzzle->GetTransform()->SetLocalPosition({0.0f, 0.2f, 0.6f});
    auto* launcher = root.AddComponent<zorvik::EnemyBulletLauncher>();
    launcher->enemy = enemy;
    launcher->health = enemy->health;
    launcher->muzzle = muzzle->GetTransform();
    launcher->defaultProjectile = TemplateComponent<zorvik::Projectile>("Projectiles.EnemyBullet");
    launcher->dangerProjectile = TemplateComponent<zorvik::Projectile>("Projectiles.EnemyDangerBullet");
    launcher->dangerShotWarning = TemplateComponent<zorvik::DangerShotWarning>("DangerShotWarning");
    return launcher;
}

// "GunnerHenchman": the henchman with a gun that fires one warned danger shot per attack.
void BuildGunnerHenchman(engine::GameObject& root) {
    BuildHenchman(root);
    zorvik::EnemyBulletLauncher* launcher = AddBulletLauncher(root);
    engine::Transform* spine = root.GetComponent<zorvik::Enemy>()->heroTrackingNode.Get();
    engine::GameObject* gun = Child("Gun", spine ? spine : root.GetTransform(), root.GetLayer());
    gun->GetTransform()->SetLocalPosition({0.3f, 0.1f, 0.0f});
    gun->AddComponent<engine::MeshRenderer>();
    gun->AddComponent<zorvik::EnemyGun>();
    launcher->firstShotAlwaysDangerous = true;
    launcher->dangerWarningTime = 0.8f;
}

void BuildMissileHenchman(engine::GameObject& root) {
    BuildHenchman(root);
    auto* enemy = root.GetComponent<zorvik::Enemy>();
    // On the spine, so the launcher turns toward the hero with him.
    engine::GameObject* muzzle = Child("Muzzle", enemy->heroTrackingNode.Get(), root.GetLayer());
    muzzle->GetTransform()->SetLocalPosition({0.0f, 0.4f, 0.3f});
    auto* launcher = root.AddComponent<zorvik::EnemyBulletLauncher>();
    launcher->enemy = enemy;
    launcher->muzzle = muzzle->GetTransform();
    launcher->defaultProjectile = TemplateComponent<zorvik::EnemyBulletTracer>("Projectiles.EnemyBulletTracer");
    launcher->dangerProjectile = TemplateComponent<zorvik::EnemyDangerHomingMissile>("Projectiles.EnemyDangerHomingMissile");
    launcher->dangerShotWarning = TemplateComponent<zorvik::DangerShotWarning>("DangerShotWarning");
    launcher->warhead = TemplateComponent<zorvik::Warhead>("Warheads.FX");
    launcher->shotSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/ShotRifle");
    launcher->burst = zorvik::MinMaxValue(1.0f, 3.0f);
    content::ApplyTuning(root, "Henchman");
}

void BuildTunedHenchman(engine::GameObject& root) {
    BuildHenchman(root);
    content::ApplyTuning(root, "Henchman");
}

// "Henchman": every attack he plays fires at the hero. Plain bullets mostly: his danger shots come
// only as the shared danger tally gives them, with a long warning, so that the opening waves he
// makes stay easy.
void BuildTunedPlainHenchman(engine::GameObject& root) {
    BuildHenchman(root);
    AddBulletLauncher(root);
    content::ApplyTuning(root, "Henchman");
    content::ApplyTuning(root, "PlainHenchman");
}

void BuildTunedGunnerHenchman(engine::GameObject& root) {
    BuildGunnerHenchman(root);
    content::ApplyTuning(root, "Henchman");
    content::ApplyTuning(root, "GunnerHenchman");
}

// A gunner who always wears the hat: he attacks on the with-hat interval and fires more danger shots.
void BuildHattedHenchman(engine::GameObject& root) {
    BuildGunnerHenchman(root);
    auto* enemy = root.GetComponent<zorvik::Enemy>();
    enemy->randomiseHat = false;
    enemy->defaultParameters.hasHat = true;
    content::ApplyTuning(root, "Henchman");
    content::ApplyTuning(root, "GunnerHenchman");
    content::ApplyTuning(root, "HattedHenchman");
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.EnemyTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Blinkers.EnemyHat", BuildHatBlinkout);
    engine::Templates::Register("EnemyHat", BuildHat);
    engine::Templates::Register("Henchman", BuildTunedPlainHenchman);
    engine::Templates::Register("Projectiles.EnemyBullet", [](engine::GameObject& root) { BuildEnemyBullet(root, false); });
    engine::Templates::Register("Projectiles.EnemyDangerBullet", [](engine::GameObject& root) { BuildEnemyBullet(root, true); });
    engine::Templates::Register("GunnerHenchman", BuildTunedGunnerHenchman);
    engine::Templates::Register("HattedHenchman", BuildHattedHenchman);
    engine::Templates::Register("MissileHenchman", BuildMissileHenchman);
}, -100};

}  // namespace

void content::BuildHenchman(engine::GameObject& root) { BuildTunedHenchman(root); }

void content::BuildPlainHenchman(engine::GameObject& root) { BuildTunedPlainHenchman(root); }
