// The heavier enemies the missions send: the "Tank" (hull and turret as two bodies, an engine and a
// track loop, a cannon on the turret), the "AttackHelicopter" (a hovering airframe that crashes in
// slow motion), the "JetpackHenchman" (a gunner on a jetpack who flies off when killed), the
// "EnemyBike" (a motorbike with a gunner riding it), the "EnemyZodiac" (a boat with three gunners
// who fire when the boat attacks) and the "HijackedRider" sitting on a bike the hero takes over.
// The enemies have the henchman's animator states; vehicles keep their hit zone on a kinematic body
// that falls free when they die. Tuned numbers are the files under
// data/Actors/ named after each template.
#include <memory>
#include <string>

#include "audiofx/AttachedEffect.h"
#include "audiofx/RendererExtra.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "content/ActorTuning.h"
#include "content/EnemyBuilders.h"
#include "core/runtime/RecycleObject.h"
#include "core/save/Constants.h"
#include "enemies/AttackHelicopter.h"
#include "enemies/Coin.h"
#include "enemies/CoinsOnDeath.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimator.h"
#include "enemies/EnemyBike.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/EnemyZodiac.h"
#include "enemies/HijackedRidingNinja.h"
#include "enemies/JetpackHenchman.h"
#include "enemies/RigidbodyEvents.h"
#include "enemies/Tank.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "levels/SequencedEnemy.h"
#include "missions/DangerShotWarning.h"

namespace {

using zorvik::SoundEffectDefinition;
using L = zorvik::Constants::Layers;

struct LoopEntry {
    const char* name;
    float length;
};

// Headless clips: a name and a length.
constexpr LoopEntry kLoops[] = {{"TankEngineLoop", 2.0f}, {"TankTracksLoop", 1.5f}, {"RotorLoop", 1.0f},
                                {"JetpackLoop", 1.5f},    {"BoatEngineLoop", 2.0f}};
constexpr LoopEntry kOneShots[] = {{"JetpackLaunch", 0.8f}, {"RiderCry", 0.9f}};

void RegisterSounds() {
    const auto add = [](const LoopEntry& entry, bool loop) {
        engine::Resources::Register("SoundClips", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::AudioClip>(entry.name, entry.length);
        });
        engine::Resources::Register("SoundDefinitions", entry.name, [entry, loop]() -> std::unique_ptr<engine::Object> {
            auto definition = std::make_unique<SoundEffectDefinition>(entry.name);
            if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
                definition->audioMixerGroup = mixer->FindGroup("LevelSFX");
            definition->clips.emplace_back(engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + entry.name));
            definition->loop = loop;
            definition->spatialBlend = 1.0f;
            definition->rolloffDistance.SetMinMax(5.0f, 80.0f);
            definition->voiceLimit = 4;
            return definition;
        });
    };
    for (const LoopEntry& entry : kLoops) add(entry, true);
    for (const LoopEntry& entry : kOneShots) add(entry, false);
}

SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* original = engine::Templates::Get(name);
    return original ? original->GetComponent<T>() : nullptr;
}

engine::GameObject* Child(const char* name, engine::Transform* parent, const engine::Vector3& at = {}) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetLayer(parent->GetGameObject()->GetLayer());
    child->GetTransform()->SetParent(parent, false);
    child->GetTransform()->SetLocalPosition(at);
    return child;
}

// A looping positional source that starts silent; the component that owns it sets volume and pitch.
engine::AudioSource* LoopSource(engine::GameObject& on, const char* clip) {
    auto* source = on.AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + clip);
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->volume = 0.0f;
    if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
        source->outputAudioMixerGroup = mixer->FindGroup("LevelSFX");
    return source;
}

engine::AnimatorController* VehicleController() {
    engine::AnimatorController* controller = engine::AnimatorController::Create("VehicleEnemyController");
    for (const char* name : {"Default", "Spawn", "Attack", "Idle", "Death", "Despawn"})
        controller->AddState(0, name, engine::AnimationClip::Create(name, 1.0f));
    const int shooting = controller->AddLayer("ShootingLayer");
    controller->AddState(shooting, "Empty");
    controller->AddState(shooting, "Shoot", engine::AnimationClip::Create("Shoot", 1.0f));
    controller->AddState(shooting, "Static");
    return controller;
}

// An enemy whose body is one box on a kinematic puppet under its node: its health, animator, hit
// zone, coins and clips (an attack that prepares one shot half-way through; no death clip, so the
// body falls free when it dies). `prefix` names the clips.
zorvik::Enemy* BuildVehicleEnemy(engine::GameObject& root, const std::string& prefix, const engine::Vector3& size,
                                 float hitPoints) {
    root.SetLayer(engine::Layers::NameToLayer(L::Enemy));
    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = hitPoints;
    health->deathEffect = engine::Templates::Get("ExplosionEffect");
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(VehicleController());

    engine::GameObject* node = Child("PuppetNode", root.GetTransform());
    engine::GameObject* puppet = Child("Puppet", node->GetTransform(), {0.0f, size.y * 0.5f, 0.0f});
    auto* body = puppet->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(size.x * size.y * size.z * 50.0f);
    auto* box = puppet->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    auto* renderer = puppet->AddComponent<engine::MeshRenderer>();
    auto* zone = puppet->AddComponent<zorvik::Shootable>();
    zone->Collider = box;
    zone->Health = health;
    zone->victomType = zorvik::VictomType::Vehicle;
    engine::GameObject* tracking = Child("Tracking", puppet->GetTransform(), {0.0f, size.y * 0.25f, 0.0f});

    // The vehicle's own model, so that the enemy does not have to make one when it wakes.
    auto* model = root.AddComponent<zorvik::RendererExtra>();
    model->mainRenderer = renderer;

    auto* enemy = root.AddComponent<zorvik::Enemy>();
    enemy->health = health;
    enemy->Animator = animator;
    enemy->Rigidbody = body;
    enemy->rendererExtra = model;
    enemy->rigidbodyEvents = puppet->AddComponent<zorvik::RigidbodyEvents>();
    enemy->shootables.emplace_back(zone);
    enemy->heroTrackingNode = tracking->GetTransform();
    enemy->flailRenderer = renderer;
    enemy->randomiseHat = false;
    enemy->preAllocationCount = 1;
    enemy->defaultDestroyTimer = 3.0f;

    zorvik::EnemySpawnParameters& defaults = enemy->defaultParameters;
    defaults.defaultPosition = engine::AnimationClip::Create(prefix + "Default", 0.5f);
    defaults.spawnAnimation = engine::AnimationClip::Create(prefix + "Spawn", 1.0f);
    engine::AnimationClip* attack = engine::AnimationClip::Create(prefix + "Attack", 1.2f);
    engine::AnimationEvent shot;
    shot.time = 0.6f;
    shot.functionName = "PrepareShot";
    shot.argument = engine::AnimationEventArgument::Int;
    attack->AddEvent(shot);
    defaults.attackAnimation = attack;
    defaults.idleLoopAnimation = engine::AnimationClip::Create(prefix + "Idle", 1.5f, true);
    defaults.despawnAniation = engine::AnimationClip::Create(prefix + "Despawn", 1.0f);
    defaults.heroTracking = zorvik::EnemyTrackHeroType::None;
    defaults.firstAttackDelay = 1.5f;

    root.AddComponent<zorvik::EnemyAnimator>()->enemy = enemy;
    auto* coins = root.AddComponent<zorvik::CoinsOnDeath>();
    coins->coinTemplate = TemplateComponent<zorvik::Coin>("CoinToken");
    coins->health = health;
    coins->spawnPoint = tracking->GetTransform();
    return enemy;
}

// A launcher on `enemy` firing the enemy bullet from `muzzle`, with warned danger bullets.
zorvik::EnemyBulletLauncher* AddLauncher(engine::GameObject& on, zorvik::Enemy* enemy, engine::Transform* muzzle) {
    auto* launcher = on.AddComponent<zorvik::EnemyBulletLauncher>();
    launcher->enemy = enemy;
    launcher->health = enemy ? enemy->health.Get() : nullptr;
    launcher->muzzle = muzzle;
    launcher->defaultProjectile = TemplateComponent<zorvik::Projectile>("Projectiles.EnemyBullet");
    launcher->dangerProjectile = TemplateComponent<zorvik::Projectile>("Projectiles.EnemyDangerBullet");
    launcher->dangerShotWarning = TemplateComponent<zorvik::DangerShotWarning>("DangerShotWarning");
    launcher->dangerWarningTime = 0.8f;
    return launcher;
}

// A rider step on a vehicle: spawns a gunner at its own place when the vehicle starts it.
zorvik::SequencedEnemy* AddRider(engine::GameObject& vehicle, const char* name, const engine::Vector3& seat) {
    engine::GameObject* seatObject = Child(name, vehicle.GetTransform(), seat);
    auto* step = seatObject->AddComponent<zorvik::SequencedEnemy>();
    step->sequenceProgressionEvent = zorvik::SequencedEnemy::ProgressionEvent::OnEnemyKilled;
    step->despawnEnemyEvent = zorvik::SequencedEnemy::DespawnEnemyEvent::OnSequenceEnd;
    step->enemyParameters.enemyTemplate = TemplateComponent<zorvik::Enemy>("GunnerHenchman");
    step->enemyParameters.attackLimit = 3;
    return step;
}

void BuildTank(engine::GameObject& root) {
    zorvik::Enemy* enemy = BuildVehicleEnemy(root, "Tank", {4.0f, 1.6f, 2.4f}, 20.0f);
    engine::Transform* puppet = enemy->Rigidbody->GetTransform();
    // The turret is a body of its own beside the hull, riding on its locator until the death throw.
    engine::GameObject* turret = Child("Turret", root.GetTransform(), {0.0f, 2.0f, 0.0f});
    auto* turretBody = turret->AddComponent<engine::Rigidbody>();
    turretBody->SetIsKinematic(true);
    turretBody->SetMass(200.0f);
    turret->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 0.8f, 1.6f});
    turret->AddComponent<engine::MeshRenderer>();
    engine::GameObject* muzzle = Child("Muzzle", turret->GetTransform(), {0.0f, 0.1f, 2.2f});
    engine::GameObject* engineObject = Child("Engine", puppet, {-1.2f, 0.2f, 0.0f});

    auto* tank = root.AddComponent<zorvik::Tank>();
    tank->enemy = enemy;
    tank->bodyRigidbody = enemy->Rigidbody.Get();
    tank->turretRigidbody = turretBody;
    tank->turretLocator = Child("TurretLocator", puppet, {0.0f, 1.2f, 0.0f})->GetTransform();
    tank->explosionEffect = engine::Templates::Get("ExplosionEffect");
    tank->tankEnginePitch = engine::AnimationCurve::Linear(0.0f, 0.8f, 10.0f, 1.4f);
    tank->tankEngineVolume = engine::AnimationCurve::Linear(0.0f, 0.4f, 10.0f, 1.0f);
    tank->tankTracksVolume = engine::AnimationCurve::Linear(0.0f, 0.0f, 60.0f, 1.0f);
    tank->tankEngineSound = LoopSource(*engineObject, "TankEngineLoop");
    tank->tankTracksSound = LoopSource(root, "TankTracksLoop");
    AddLauncher(root, enemy, muzzle->GetTransform());
    content::ApplyTuning(root, "Tank");
}

void BuildAttackHelicopter(engine::GameObject& root) {
    zorvik::Enemy* enemy = BuildVehicleEnemy(root, "Helicopter", {5.0f, 1.8f, 1.6f}, 15.0f);
    engine::Transform* puppet = enemy->Rigidbody->GetTransform();
    // On the root and ahead of the helicopter, so that it is live when the helicopter starts it as it
    // wakes (a source on the puppet below is not yet).
    auto* rotor = LoopSource(root, "RotorLoop");
    rotor->volume = 1.0f;
    auto* helicopter = root.AddComponent<zorvik::AttackHelicopter>();
    helicopter->health = enemy->health.Get();
    helicopter->Rigidbody = enemy->Rigidbody.Get();
    helicopter->AudioSource = rotor;
    helicopter->engineFireTransform = Child("EngineFire", puppet, {-1.0f, 0.8f, 0.0f})->GetTransform();
    helicopter->engineFireEffect = TemplateComponent<zorvik::AttachedEffect>("Effects.EngineFire");
    helicopter->crashEffect = engine::Templates::Get("VehicleCrashEffect");
    engine::GameObject* gun = Child("Gun", puppet, {1.6f, -0.8f, 0.0f});
    AddLauncher(root, enemy, gun->GetTransform());
    content::ApplyTuning(root, "AttackHelicopter");
}

void BuildJetpackHenchman(engine::GameObject& root) {
    content::BuildHenchman(root);
    auto* enemy = root.GetComponent<zorvik::Enemy>();
    engine::Transform* spine = enemy->heroTrackingNode.Get();
    engine::GameObject* muzzle = Child("Muzzle", spine ? spine : root.GetTransform(), {0.0f, 0.2f, 0.6f});
    zorvik::EnemyBulletLauncher* launcher = AddLauncher(root, enemy, muzzle->GetTransform());
    launcher->firstShotAlwaysDangerous = true;
    auto* jetpack = root.AddComponent<zorvik::JetpackHenchman>();
    jetpack->jetpackLoop = Sound("JetpackLoop");
    jetpack->deathLaunch = Sound("JetpackLaunch");
    jetpack->health = enemy->health.Get();
    jetpack->enemy = enemy;
    jetpack->Rigidbody = enemy->Rigidbody.Get();
    jetpack->explosionEffect = engine::Templates::Get("ExplosionEffect");
    // He flies: no ragdoll fall, the jetpack carries him off.
    enemy->defaultDestroyTimer = 5.0f;
    content::ApplyTuning(root, "JetpackHenchman");
}

void BuildEnemyBike(engine::GameObject& root) {
    zorvik::Enemy* enemy = BuildVehicleEnemy(root, "Bike", {2.0f, 1.0f, 0.6f}, 6.0f);
    auto* bike = root.AddComponent<zorvik::EnemyBike>();
    bike->enemy = enemy;
    bike->rider = AddRider(root, "Rider", {-0.2f, 0.8f, 0.0f});
    bike->Rigidbody = enemy->Rigidbody.Get();
    bike->crashEffect = engine::Templates::Get("VehicleCrashEffect");
    bike->explosionEffect = engine::Templates::Get("ExplosionEffect");
    bike->health = enemy->health.Get();
    bike->throttleSound = Sound("EngineThrottleLoop");
    content::ApplyTuning(root, "EnemyBike");
}

void BuildEnemyZodiac(engine::GameObject& root) {
    zorvik::Enemy* enemy = BuildVehicleEnemy(root, "Zodiac", {4.0f, 0.8f, 2.0f}, 12.0f);
    auto* boat = root.AddComponent<zorvik::EnemyZodiac>();
    boat->enemy = enemy;
    boat->Rigidbody = enemy->Rigidbody.Get();
    boat->crashEffect = engine::Templates::Get("VehicleCrashEffect");
    boat->explosionEffect = engine::Templates::Get("ExplosionEffect");
    boat->health = enemy->health.Get();
    engine::AudioSource* engineSound = LoopSource(*enemy->Rigidbody->GetGameObject(), "BoatEngineLoop");
    engineSound->playOnAwake = true;
    boat->throttleSource = engineSound;
    boat->riders.emplace_back(AddRider(root, "RiderFront", {1.2f, 0.6f, 0.0f}));
    boat->riders.emplace_back(AddRider(root, "RiderMiddle", {0.0f, 0.6f, 0.4f}));
    boat->riders.emplace_back(AddRider(root, "RiderBack", {-1.2f, 0.6f, 0.0f}));
    boat->riderDeathObjectiveEvent = "ZodiacRiderKilled";
    content::ApplyTuning(root, "EnemyZodiac");
}

// A henchman sitting on a motorcycle of the level (its "motorcycle" is set there), knocked off when
// the hero takes the bike.
void BuildHijackedRider(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Enemy));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(80.0f);
    root.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.6f, 0.5f});
    root.AddComponent<engine::MeshRenderer>();
    auto* rider = root.AddComponent<zorvik::HijackedRidingNinja>();
    rider->Rigidbody = body;
    rider->deathClip = engine::Resources::Load<engine::AudioClip>("SoundClips/RiderCry");
}

// The engine fire a crashing helicopter trails: flames that follow the engine, back to the pool
// when the engine goes (or the level ends).
void BuildEngineFire(engine::GameObject& root) {
    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    recycle->recycleWhen = zorvik::RecycleWhen::Custom;
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
    root.AddComponent<zorvik::AttachedEffect>()->recycler = recycle;
}

// Registered at the first reset, after the henchmen, effects and projectiles they use.
const engine::Statics::Registration content{"Content.HeavyEnemyTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSounds();
    engine::Templates::Register("Effects.EngineFire", BuildEngineFire);
    engine::Templates::Register("Tank", BuildTank);
    engine::Templates::Register("AttackHelicopter", BuildAttackHelicopter);
    engine::Templates::Register("JetpackHenchman", BuildJetpackHenchman);
    engine::Templates::Register("EnemyBike", BuildEnemyBike);
    engine::Templates::Register("EnemyZodiac", BuildEnemyZodiac);
    engine::Templates::Register("HijackedRider", BuildHijackedRider);
}, -100};

}  // namespace
