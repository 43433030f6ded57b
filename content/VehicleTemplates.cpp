// The ground vehicles: the rideable "Motorcycle" and the destructible "ArmouredCar", with the engine
// and jump sounds and the crash effect they share. A vehicle's body sits on two spring contact
// points over the ground and carries its engine sound; its wheels turn with the ground and the
// world scroll. The motorcycle's body is a child of the bike, on the Ignore Raycast layer so that
// neither its own wheel casts nor the hero's shots stop at it; the armoured car is a target on the
// Enemy layer. Tuned numbers are data/Actors/Motorcycle.json and data/Actors/ArmouredCar.json.
#include <memory>
#include <string>
#include <vector>

#include "audiofx/EffectDefinition.h"
#include "audiofx/EngineAudio.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "content/ActorTuning.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/MotobikeAnimationHelper.h"
#include "hero/Motorcycle.h"
#include "hero/VehicalSpringPhysics.h"
#include "hero/Wheel.h"
#include "hero/WheelUVs.h"
#include "levels/HeroMovementStateTrigger.h"

namespace {

using zorvik::MotorbikeAnimationState;
using zorvik::SoundEffectDefinition;
using L = zorvik::Constants::Layers;

// The name does double duty as the key of the clip and of the sound definition made from it. The
// length goes to the clip and the loop flag to the definition.
struct ClipEntry {
    const char* name;
    float length;
    bool loop;
};

// These names are repeated as plain strings where the vehicles load their sounds, so a renamed
// entry must be renamed there too.
constexpr ClipEntry kClips[] = {
    {"EngineStart", 1.2f, false}, {"EngineThrottleLoop", 2.0f, true}, {"BikeJump", 0.4f, false}};

// A negative layer means "take the parent's". The bike's body is given its layer explicitly, and
// its seat, wheels, gun and dust emitters then inherit it. The layer is copied once, at creation,
// so changing the parent's afterwards does not reach the child.
engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& at = {},
                          int layer = -1) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    go->SetLayer(layer >= 0 ? layer : parent.GetLayer());
    return go;
}

// Looks for the component on the template's root object and gives null when no such template is
// registered.
template <class T>
T* ComponentOf(const std::string& templateName) {
    engine::GameObject* root = engine::Templates::Get(templateName);
    return root ? root->GetComponent<T>() : nullptr;
}

SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// Positional vehicle sounds on the level's effects group, heard from 5 m to 80 m.
void RegisterSounds() {
    // Each entry registers two factories under the same name, one for the raw clip and one for the
    // definition that wraps it.
    for (const ClipEntry& entry : kClips) {
        // The entry is captured by value, so the factory carries its own copy and can run long
        // after this loop has ended.
        engine::Resources::Register("SoundClips", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::AudioClip>(entry.name, entry.length);
        });
        engine::Resources::Register(
            "SoundDefinitions", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
                auto definition = std::make_unique<SoundEffectDefinition>(entry.name);
                // Without the mixer the definition is still made, only with no group assigned
                // here.
                if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
                    definition->audioMixerGroup = mixer->FindGroup("LevelSFX");
                // Loads the clip by the path registered just above, for example
                // "SoundClips/BikeJump", so the two categories must keep matching names.
                definition->clips.emplace_back(
                    engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + entry.name));
                definition->loop = entry.loop;
                definition->spatialBlend = 1.0f;
                definition->rolloffDistance.SetMinMax(5.0f, 80.0f);
                definition->voiceLimit = 4;
                return definition;
            });
    }
}

// The count is a range and not a fixed number. If the shared system is missing, the burst keeps
// its range but has a null system.
zorvik::ParticleSpawnParameters Burst(const char* system, float min, float max) {
    zorvik::ParticleSpawnParameters burst;
    burst.sharedParticleSystem =
        ComponentOf<engine::ParticleSystem>(std::string("SharedParticles.") + system);
    burst.emitCount = zorvik::MinMaxValue(min, max);
    return burst;
}

// A vehicle hitting the ground hard: the scrape, debris and a cloud of dust.
void BuildCrashEffect(engine::GameObject& root) {
    auto* effect = root.AddComponent<zorvik::EffectDefinition>();
    effect->soundEffects.emplace_back(Sound("ImpactBullet"));
    // Together the two bursts ask for between 18 and 26 particles for each crash.
    effect->particleEffects.push_back(Burst("Debris", 8.0f, 12.0f));
    effect->particleEffects.push_back(Burst("Dust", 10.0f, 14.0f));
}

// The flag separates the two vehicles: the motorcycle passes false and sets off its dust itself,
// while the armoured car passes true and lets the emitters run on update.
zorvik::SharedParticleEmitter* Dust(engine::GameObject& parent, const char* name, const engine::Vector3& at,
                                    bool onUpdate) {
    auto* emitter = Child(parent, name, at)->AddComponent<zorvik::SharedParticleEmitter>();
    emitter->particleSystemTemplate = ComponentOf<engine::ParticleSystem>("SharedParticles.Dust");
    emitter->emitOnStart = false;
    emitter->emitOnEnable = false;
    emitter->emitOnUpdate = onUpdate;
    // Spaces out the bursts of an emitter that runs on update: taken in seconds, 0.15 gives six to
    // seven bursts a second of one or two particles each.
    emitter->emissionInterval = 0.15f;
    emitter->burst = zorvik::MinMaxValue(1.0f, 2.0f);
    return emitter;
}

// Only Default and Ground count as something to stand on. The bike's body is on Ignore Raycast and
// the car on Enemy, so casts with this mask pass through the vehicles' own colliders.
zorvik::ProxyLayerMask* GroundLayers(engine::GameObject& body) {
    auto* mask = body.AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = zorvik::LayerMaskUtility::NamesToMask({L::Default, L::Ground});
    return mask;
}

// Returns the component because others need the same one: the spring physics of both vehicles and
// the motorcycle itself are pointed at it, so each vehicle has a single engine voice to control.
zorvik::EngineAudio* Engine(engine::GameObject& body) {
    auto* engine = body.AddComponent<zorvik::EngineAudio>();
    engine->engineStart = Sound("EngineStart");
    engine->engineThrottle = Sound("EngineThrottleLoop");
    engine->screenSpaceVolume = true;
    return engine;
}

// A wheel turned so that its x axis is the axle across the direction of travel.
engine::GameObject* WheelModel(engine::GameObject& parent, const char* name, const engine::Vector3& at,
                               float radius) {
    // Vehicles here face along x, as the front wheels' positive x shows. A quarter turn about y
    // lays the wheel's own x axis along the vehicle's z, which is the axle. Without it the wheel
    // would roll sideways.
    engine::GameObject* wheel = Child(parent, name, at);
    wheel->GetTransform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Every wheel asks for its tyre material under the same key, and the function passed in says
    // how to create it.
    wheel->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(content::Shared<engine::Material>(
        "VehicleTyre", [] { return engine::World::CreateAsset<engine::Material>("VehicleTyre"); }));
    wheel->AddComponent<zorvik::Wheel>()->radius = radius;
    return wheel;
}

// State, trigger and clip names all come from the animation helper's name for the enum value, so
// code that fires a trigger through that helper matches what is built here.
engine::AnimatorController* BikeController() {
    using S = MotorbikeAnimationState;
    using Mode = engine::AnimatorConditionMode;
    engine::AnimatorController* controller = engine::AnimatorController::Create("MotorcycleController");
    // The layer comes first because the states and transitions below are added to it by its index,
    // 0.
    controller->AddLayer("Default");
    for (const S state : {S::Idle, S::Ride, S::Jump, S::Wheelie, S::RampDismount}) {
        const char* name = zorvik::MotobikeAnimationHelper::Name(state);
        // Idle and Ride last as long as the bike stays in them, so they loop. The other three are
        // single moves that play once.
        const bool loops = state == S::Idle || state == S::Ride;
        controller->AddState(0, name,
                             engine::AnimationClip::Create(std::string("Motorcycle") + name,
                                                           state == S::Jump ? 0.5f : 0.8f, loops));
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
    }
    controller->SetDefaultState(0, "Idle");
    // Any of these can interrupt whatever is playing when its trigger fires. Idle is left out: it
    // is the starting state, and no transition leads back to it.
    for (const S state : {S::Ride, S::Jump, S::Wheelie, S::RampDismount}) {
        const char* name = zorvik::MotobikeAnimationHelper::Name(state);
        controller->AddAnyStateTransition(0, name)->When(Mode::If, name).Duration(0.1f);
    }
    // An exit time of 1 lets the clip play through once before Ride takes over, so the 0.5 second
    // jump starts to blend out at its end. RampDismount has no such way back, so it stays until
    // another trigger fires.
    controller->AddTransition(0, "Wheelie", "Ride")->ExitTime(1.0f).Duration(0.1f);
    controller->AddTransition(0, "Jump", "Ride")->ExitTime(1.0f).Duration(0.1f);
    return controller;
}

// The gun fixed to the handlebars that the rider fires instead of his own.
zorvik::Weapon* MountedGun(engine::GameObject& body) {
    // The gun is a child of the body, so it tilts and bounces with the bike.
    engine::GameObject* gun = Child(body, "MountedGun", {0.5f, 1.0f, 0.0f});
    auto* weapon = gun->AddComponent<zorvik::Weapon>();
    weapon->weaponId = zorvik::WeaponId::MP5;
    weapon->triggerType = zorvik::TriggerType::TriggerPressedAndHeld;
    // Before tuning, 8 damage at 8 bullets a second makes 64 damage a second. The 40 rounds last 5
    // seconds of steady fire and are worth 320 damage in all.
    weapon->baseDamage = 8.0f;
    weapon->bulletsPerSecond = 8.0f;
    weapon->ammoMax = 40;
    weapon->projectileSpeed = 90.0f;
    weapon->primaryAttachment = Child(*gun, "Primary")->GetTransform();
    weapon->secondaryAttachment = Child(*gun, "Secondary", {0.0f, -0.05f, 0.25f})->GetTransform();
    // The muzzle hangs from the primary attachment and not from the gun itself, so it follows if
    // that attachment is moved.
    weapon->muzzel =
        Child(*weapon->primaryAttachment->GetGameObject(), "Muzzle", {0.0f, 0.05f, 0.5f})->GetTransform();
    weapon->fireEffect = engine::Templates::Get("Weapons.MuzzleFlash");
    // The projectile and the warhead are kept as components of their templates, while the fire
    // effect above is kept as the whole object.
    weapon->projectile = ComponentOf<zorvik::Projectile>("Projectiles.Bullet");
    weapon->warhead = ComponentOf<zorvik::Warhead>("Warheads.CameraRay");
    weapon->fire = Sound("ShotRifle");
    weapon->dryFire = Sound("DryFire");
    weapon->reload = Sound("Reload");
    // Both curves rise in a straight line from 0, to 0.4 in x and 0.6 in y. Halfway along, the
    // recoil is 0.2 and 0.3.
    weapon->recoilX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.4f);
    weapon->recoilY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.6f);
    weapon->reloadAnimation = engine::AnimationClip::Create("MountedGunReload", 1.0f);
    return weapon;
}

// The hero's trigger and the whole body are built before the Motorcycle component, which is then
// filled with pointers to them. The root holds the logic, and the child holds the physics, sound
// and graphics.
void BuildMotorcycle(engine::GameObject& root) {
    const int bodyLayer = engine::Layers::NameToLayer(L::IgnoreRaycast);
    auto* trigger = root.AddComponent<zorvik::HeroMovementStateTrigger>();
    // With Never for both conditions, the trigger does not start or pause by its own rules. The
    // motorcycle is given a pointer to it below.
    trigger->triggerWhen = zorvik::TriggerWhen::Never;
    trigger->pauseWhen = zorvik::TriggerWhen::Never;
    trigger->canBeExhusted = false;

    engine::GameObject* bodyObject = Child(root, "Body", {}, bodyLayer);
    auto* body = bodyObject->AddComponent<engine::Rigidbody>();
    // A kinematic body is moved by code and ignores forces, so the mass matters only while
    // something has made it dynamic.
    body->SetIsKinematic(true);
    body->SetMass(150.0f);
    auto* box = bodyObject->AddComponent<engine::BoxCollider>();
    // With its centre at 0.6 and a height of 1, the box spans 0.1 to 1.1 above the bike's origin
    // and so stays clear of flat ground.
    box->SetSize({2.0f, 1.0f, 0.6f});
    box->SetCenter({0.0f, 0.6f, 0.0f});
    bodyObject->AddComponent<engine::MeshRenderer>();
    auto* animator = bodyObject->AddComponent<engine::Animator>();
    animator->SetController(BikeController());
    // The animator starts disabled, so it does not pose the bike until something enables it.
    animator->SetEnabled(false);
    zorvik::EngineAudio* engine = Engine(*bodyObject);
    auto* spring = bodyObject->AddComponent<zorvik::VehicalSpringPhysics>();
    spring->groundLayers = GroundLayers(*bodyObject);
    // Equals the distance between the wheels placed at x 0.8 and -0.8 below. Move the wheels and
    // this number together.
    spring->wheelBase = 1.6f;
    spring->engineAudio = engine;
    // The seat belongs to the body, so a rider attached to it follows the springs and not just the
    // root.
    trigger->optionalAttachNode = Child(*bodyObject, "Seat", {0.0f, 0.8f, 0.0f})->GetTransform();
    // The hub height equals the radius, so the tyre's lowest point lies exactly at the body's
    // origin height.
    WheelModel(*bodyObject, "FrontWheel", {0.8f, 0.35f, 0.0f}, 0.35f);
    engine::GameObject* backWheel = WheelModel(*bodyObject, "BackWheel", {-0.8f, 0.35f, 0.0f}, 0.35f);
    auto* tyre = backWheel->AddComponent<zorvik::WheelUVs>();
    tyre->radius = 0.35f;
    // Relies on the renderer that WheelModel has already added to the wheel. The radius is
    // repeated here because this component keeps its own.
    tyre->wheelRenderer = backWheel->GetComponent<engine::MeshRenderer>();

    auto* bike = root.AddComponent<zorvik::Motorcycle>();
    bike->body = body;
    bike->bodyCollider = box;
    bike->animator = animator;
    bike->heroMovementTrigger = trigger;
    bike->heroMountAnimation = engine::AnimationClip::Create("HeroMotorcycleMount", 0.6f);
    bike->dismountAnimation = engine::AnimationClip::Create("MotorcycleRampDismount", 0.6f);
    bike->mountedWeapon = MountedGun(*bodyObject);
    bike->frontEmitter = Dust(*bodyObject, "FrontDust", {0.8f, 0.1f, 0.0f}, false);
    bike->backEmitter = Dust(*bodyObject, "BackDust", {-0.8f, 0.1f, 0.0f}, false);
    bike->idleEmitter = Dust(*bodyObject, "IdleDust", {-0.9f, 0.1f, 0.0f}, false);
    bike->emitterGroundHeight = 0.25f;
    bike->crashEffect = engine::Templates::Get("VehicleCrashEffect");
    bike->explosionEffect = engine::Templates::Get("ExplosionEffect");
    bike->jumpSound = Sound("BikeJump");
    bike->engineAudio = engine;
    bike->vehicalSpringPhysics = spring;
    // Collision callbacks arrive on the object with the rigidbody, which is the body child, while
    // the Motorcycle component sits on the root. The relay is the link between the two.
    bodyObject->AddComponent<zorvik::MotorcycleCollisionRelay>()->motorcycle = bike;
    // Comes last, when all components exist, so that the numbers from the data file replace the
    // defaults set above.
    content::ApplyTuning(root, "Motorcycle");
}

// A car that henchmen drive: shot to pieces it stops its engine and drifts away with the world.
void BuildArmouredCar(engine::GameObject& root) {
    // Set before any child is made, because Child copies the parent's layer at creation. Moved
    // further down, it would leave the wheels and dust emitters on the old layer.
    root.SetLayer(engine::Layers::NameToLayer(L::Enemy));
    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = 30.0f;
    health->deathEffect = engine::Templates::Get("ExplosionEffect");
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(900.0f);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize({3.2f, 1.6f, 1.8f});
    box->SetCenter({0.0f, 1.0f, 0.0f});
    root.AddComponent<engine::MeshRenderer>();
    // Ties together what a hit needs: the box that is struck, the health that is reduced and the
    // body behind it. All three are on the root, unlike the motorcycle's split.
    auto* zone = root.AddComponent<zorvik::Shootable>();
    zone->Collider = box;
    zone->Health = health;
    zone->Rigidbody = body;
    zone->victomType = zorvik::VictomType::Vehicle;
    zorvik::EngineAudio* engine = Engine(root);
    auto* spring = root.AddComponent<zorvik::VehicalSpringPhysics>();
    spring->groundLayers = GroundLayers(root);
    // Matches the wheels at x 1.2 and -1.2 below, just as the bike's wheel base matches its own
    // wheels.
    spring->wheelBase = 2.4f;
    spring->engineAudio = engine;
    // The spring and the tread below share this one health object, so both can tell when the car
    // has been destroyed.
    spring->health = health;
    spring->frontEmitter = Dust(root, "FrontDust", {1.2f, 0.1f, 0.0f}, true);
    spring->backEmitter = Dust(root, "BackDust", {-1.2f, 0.1f, 0.0f}, true);
    WheelModel(root, "FrontWheel", {1.2f, 0.45f, 0.0f}, 0.45f);
    WheelModel(root, "BackWheel", {-1.2f, 0.45f, 0.0f}, 0.45f);
    // The track is built like a wheel but placed at the middle of one side, at z 0.8, just inside
    // the box's half width of 0.9.
    engine::GameObject* track = WheelModel(root, "Track", {0.0f, 0.45f, 0.8f}, 0.45f);
    auto* tread = track->AddComponent<zorvik::WheelUVs>();
    tread->radius = 0.45f;
    tread->wheelRenderer = track->GetComponent<engine::MeshRenderer>();
    tread->health = health;
    content::ApplyTuning(root, "ArmouredCar");
}

// Registered at the first reset, after the shared particles, effects and weapons they use (the
// template and resource tables keep what is registered then across later resets).
const engine::Statics::Registration content{"Content.VehicleTemplates",
                                            [] {
                                                static bool done = false;
                                                if (done) return;
                                                done = true;
                                                // The sounds come first because the builders
                                                // registered below load them by name, and the crash
                                                // effect precedes the motorcycle, which fetches it.
                                                RegisterSounds();
                                                engine::Templates::Register("VehicleCrashEffect",
                                                                            BuildCrashEffect);
                                                engine::Templates::Register("Motorcycle", BuildMotorcycle);
                                                engine::Templates::Register("ArmouredCar", BuildArmouredCar);
                                            },
                                            -100};

}  // namespace
