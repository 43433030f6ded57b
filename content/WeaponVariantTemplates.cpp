// Weapons beyond the basic set, one template each: the blaster whose shot clears the screen, the
// rifle with an under-barrel launcher that follows its trigger, the rifle that charges its shot, the
// minigun with its spinning barrels, scrolling belt and fire animation, the composite bow whose bow,
// arrow and string follow the aim and the draw, and the chicken cannon that shows its chicken while
// it reloads. Each has the parts every weapon has (two hand parts, a muzzle with its flash and
// smoke, sounds, recoil, reload clip) and its own extras. Last, the beam emitter levels place as an
// enemy weapon: an animated laser that charges, fires and stops again.
#include <string>

#include <vector>

#include "audiofx/EffectDefinition.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/BeamWeapon.h"
#include "combat/BowAlignment.h"
#include "combat/BowArrowAlignment.h"
#include "combat/BowString.h"
#include "combat/ChickenCannonLoading.h"
#include "combat/ExplosionScreenWarhead.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/SecondaryWeapon.h"
#include "combat/Shootable.h"
#include "combat/ShootableImpactEffects.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimation.h"
#include "combat/WeaponChargePower.h"
#include "combat/WeaponParticles.h"
#include "combat/WeaponRotateTransform.h"
#include "combat/WeaponTextureScroll.h"
#include "combat/WeaponUnit.h"
#include "content/InterfaceMaterials.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using L = zorvik::Constants::Layers;
using zorvik::TriggerType;
using zorvik::Weapon;
using zorvik::WeaponId;

template <class T>
T* TemplateComponent(const std::string& name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<T>() : nullptr;
}

zorvik::SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

zorvik::SharedParticleEmitter* Smoke(engine::GameObject& muzzle) {
    auto* emitter = content::Child(muzzle, "Smoke")->AddComponent<zorvik::SharedParticleEmitter>();
    emitter->particleSystemTemplate = TemplateComponent<engine::ParticleSystem>("SharedParticles.MuzzleSmoke");
    emitter->emitOnStart = false;
    emitter->emitOnEnable = false;
    emitter->burst = zorvik::MinMaxValue(2.0f, 4.0f);
    return emitter;
}

// A shown mesh: its filter and renderer on `object`.
engine::MeshRenderer* Model(engine::GameObject& object, const std::string& mesh, const std::string& material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::World::CreateAsset<engine::Mesh>(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(material));
    return renderer;
}

engine::AnimationCurve Line(float from, float to) { return engine::AnimationCurve::Linear(0.0f, from, 1.0f, to); }

// A box-shaped part of a weapon model, icon-ready (its outline mesh prepared); drawn with the icon
// model material unless it has one of its own.
engine::GameObject* Part(engine::GameObject& parent, const std::string& name, const engine::Vector3& size,
                         const engine::Vector3& at = {}, engine::Material* ownMaterial = nullptr) {
    engine::GameObject* part = content::IconModelPart(parent, name, size, at);
    if (ownMaterial) part->GetComponent<engine::Renderer>()->SetSharedMaterial(ownMaterial);
    return part;
}

engine::Material* OwnMaterial() { return engine::World::CreateAsset<engine::Material>(); }

// A gun's body with a grip below and a barrel in front, `length` long.
void GunModel(engine::GameObject& model, float length, engine::Material* ownMaterial = nullptr) {
    Part(model, "Body", {0.08f, 0.14f, length * 0.5f}, {}, ownMaterial);
    Part(model, "Grip", {0.06f, 0.14f, 0.08f}, {0.0f, -0.12f, -length * 0.1f}, ownMaterial);
    Part(model, "Barrel", {0.04f, 0.04f, length * 0.5f}, {0.0f, 0.03f, length * 0.5f}, ownMaterial);
}

// The parts every weapon has; the caller tunes the rest.
Weapon* BuildWeapon(engine::GameObject& root, const char* name, WeaponId id, zorvik::TriggerType trigger, float damage,
                    float rate, int ammo, const char* projectile, const char* warhead, float reloadSeconds) {
    auto* weapon = root.AddComponent<Weapon>();
    weapon->weaponId = id;
    weapon->triggerType = trigger;
    weapon->baseDamage = damage;
    weapon->bulletsPerSecond = rate;
    weapon->ammoMax = ammo;
    weapon->projectileSpeed = 80.0f;
    engine::GameObject* primary = content::Child(root, "Primary");
    weapon->primaryAttachment = primary->GetTransform();
    weapon->secondaryAttachment = content::Child(root, "Secondary", {0.0f, -0.05f, 0.25f})->GetTransform();
    engine::GameObject* muzzle = content::Child(*primary, "Muzzle", {0.0f, 0.05f, 0.6f});
    weapon->muzzel = muzzle->GetTransform();
    weapon->fireParticles = Smoke(*muzzle);
    weapon->fireEffect = engine::Templates::Get("Weapons.MuzzleFlash");
    weapon->projectile = TemplateComponent<zorvik::Projectile>(projectile);
    weapon->warhead = TemplateComponent<zorvik::Warhead>(warhead);
    weapon->fire = Sound("ShotRifle");
    weapon->dryFire = Sound("DryFire");
    weapon->reload = Sound("Reload");
    weapon->recoilX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    weapon->recoilY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.5f);
    weapon->reloadAnimation = engine::AnimationClip::Create(std::string(name) + "Reload", reloadSeconds);
    return weapon;
}

// An M4 whose grenade launcher under the barrel fires with it, at its own slower pace, and reloads
// when the rifle does.
void BuildM4Launcher(engine::GameObject& root) {
    Weapon* rifle = BuildWeapon(root, "M4Launcher", WeaponId::M4Elite, TriggerType::TriggerPressedAndHeld, 8.0f, 10.0f, 30,
                                "Projectiles.Bullet", "Warheads.CameraRay", 1.6f);
    rifle->automatic = true;
    GunModel(*rifle->primaryAttachment->GetGameObject(), 0.9f);
    engine::GameObject* launcherObject = content::Child(*rifle->primaryAttachment->GetGameObject(), "Launcher", {0.0f, -0.08f, 0.3f});
    Part(*launcherObject, "LauncherTube", {0.06f, 0.06f, 0.3f});
    auto* launcher = launcherObject->AddComponent<Weapon>();
    launcher->weaponId = WeaponId::M4EliteGrenadeLauncher;
    launcher->triggerType = TriggerType::TriggerPressedAndHeld;
    launcher->baseDamage = 30.0f;
    launcher->bulletsPerSecond = 0.5f;
    launcher->ammoMax = 3;
    launcher->projectileSpeed = 30.0f;
    launcher->impactType = zorvik::ImpactType::Explosion;
    launcher->warheadRadius = 5.0f;
    launcher->reloadWarning = false;
    launcher->muzzel = content::Child(*launcherObject, "LauncherMuzzle", {0.0f, 0.0f, 0.3f})->GetTransform();
    launcher->projectile = TemplateComponent<zorvik::Projectile>("Projectiles.ArcingBullet");
    launcher->warhead = TemplateComponent<zorvik::Warhead>("Warheads.Explosion");
    launcher->warheadImpactEffect = engine::Templates::Get("ExplosionEffect");
    launcher->fire = Sound("ShotRifle");
    auto* follow = root.AddComponent<zorvik::SecondaryWeapon>();
    follow->primaryWeapon = rifle;
    follow->secondaryWeapon = launcher;
}

// Released to fire; the longer it was held, the harder the shot: up to three times the damage and
// shot power and twice the force, armour-piercing at a full charge, with the camera shaking along.
void BuildChargeRifle(engine::GameObject& root) {
    Weapon* rifle = BuildWeapon(root, "ChargeRifle", WeaponId::Zat, TriggerType::TriggerReleased, 25.0f, 2.0f, 6,
                                "Projectiles.Bullet", "Warheads.CameraRay", 1.8f);
    rifle->impactType = zorvik::ImpactType::Plasma;
    rifle->warmUpDuration = 1.2f;
    rifle->coolDownDuration = 0.4f;
    rifle->heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
    GunModel(*rifle->primaryAttachment->GetGameObject(), 1.0f);
    Part(*rifle->primaryAttachment->GetGameObject(), "Coil", {0.12f, 0.12f, 0.2f}, {0.0f, 0.0f, 0.2f});
    auto* charge = root.AddComponent<zorvik::WeaponChargePower>();
    charge->weapon = rifle;
    charge->damageScalar = Line(1.0f, 3.0f);
    charge->impactForceScalar = Line(1.0f, 2.0f);
    charge->projectileSpeedScalar = Line(1.0f, 1.5f);
    charge->shotPowerScalar = Line(1.0f, 3.0f);
    charge->cameraShakeFrequency = Line(4.0f, 12.0f);
    charge->cameraShakeAmplitdue = Line(0.0f, 0.25f);
}

// Spins up before it fires; its barrels turn with the warm-up, the belt moves a link per shot, and
// every shot plays the model's fire animation.
void BuildMinigun(engine::GameObject& root) {
    Weapon* gun = BuildWeapon(root, "Minigun", WeaponId::MiniGun, TriggerType::TriggerPressedAndHeld, 3.0f, 20.0f, 200,
                              "Projectiles.Bullet", "Warheads.CameraRay", 2.4f);
    gun->automatic = true;
    gun->requiresWarmUp = true;
    gun->warmUpDuration = 0.8f;
    gun->coolDownDuration = 1.2f;
    gun->warmUpSound = Sound("FireLoop");
    gun->warmUpPitch = Line(0.7f, 1.2f);
    gun->warmUpVolume = Line(0.2f, 1.0f);
    gun->heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
    engine::GameObject& model = *gun->primaryAttachment->GetGameObject();
    Part(model, "Body", {0.16f, 0.16f, 0.4f});
    Part(model, "Grip", {0.06f, 0.14f, 0.08f}, {0.0f, -0.14f, -0.05f});
    engine::GameObject* barrels = Part(model, "Barrels", {0.1f, 0.1f, 0.5f}, {0.0f, 0.0f, 0.35f});
    auto* spin = root.AddComponent<zorvik::WeaponRotateTransform>();
    spin->weapon = gun;
    spin->rotationTransform = barrels->GetTransform();
    spin->rotateSpeed = {0.0f, 0.0f, 900.0f};
    auto* belt = root.AddComponent<zorvik::WeaponTextureScroll>();
    belt->weapon = gun;
    // The belt scrolls its own material, not the one every icon model shares.
    belt->weaponRenderer = Part(model, "Belt", {0.06f, 0.2f, 0.1f}, {0.1f, -0.1f, 0.0f}, OwnMaterial())->GetComponent<engine::Renderer>();
    belt->scrollPerBullet = 0.05f;

    // The barrels kick back a little with each shot.
    engine::AnimationClip* fire = engine::AnimationClip::Create("MinigunFire", 0.05f);
    fire->SetCurve({"Barrels", "Transform", "localPosition.z"}, [](float t) { return 0.35f - 0.02f * (1.0f - t / 0.05f); });
    engine::AnimatorController* controller = engine::AnimatorController::Create("MinigunController");
    controller->AddState("Idle", engine::AnimationClip::Create("MinigunIdle", 1.0f, true));
    controller->AddState("Fire", fire);
    // On the model, which goes to the hero's hand.
    auto* animator = model.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* animation = root.AddComponent<zorvik::WeaponAnimation>();
    animation->weapon = gun;
    animation->animator = animator;

    // The barrel cluster as a unit with a muzzle per barrel.
    auto* unit = barrels->AddComponent<zorvik::WeaponUnit>();
    unit->primaryAttachment = barrels->GetTransform();
    for (int barrel = 0; barrel < 3; ++barrel) {
        const float angle = engine::Mathf::Deg2Rad * 120.0f * static_cast<float>(barrel);
        unit->muzzels.emplace_back(
            content::Child(*barrels, "BarrelMuzzle" + std::to_string(barrel), {0.03f * std::cos(angle), 0.03f * std::sin(angle), 0.25f})
                ->GetTransform());
    }
    gun->fireParticles->GetGameObject()->AddComponent<zorvik::WeaponParticles>();
}

// A bow drawn by the other hand: the arrow in the draw hand points at the bow, the bow turns along
// the arrow while aimed, and the string runs to the arrow's end until the shot is loosed.
void BuildCompositeBow(engine::GameObject& root) {
    Weapon* bow = BuildWeapon(root, "CompositeBow", WeaponId::CompositeBow, TriggerType::TriggerReleased, 45.0f, 1.5f, 1,
                              "Projectiles.ArcingBullet", "Warheads.CameraRay", 0.5f);
    bow->heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Bow;
    bow->recoilX = Line(0.0f, 0.3f);
    bow->recoilY = Line(0.0f, 0.45f);
    bow->fireParticles = nullptr;
    engine::GameObject& model = *bow->primaryAttachment->GetGameObject();
    Part(model, "Limb", {0.04f, 0.9f, 0.06f});
    engine::GameObject* arrow = Part(*bow->secondaryAttachment->GetGameObject(), "Arrow", {0.02f, 0.02f, 0.7f}, {0.0f, 0.0f, 0.3f});
    bow->hideWhenEmpty = arrow;
    engine::GameObject* arrowEnd = content::Child(*arrow, "ArrowEnd", {0.0f, 0.0f, -0.35f});
    engine::GameObject* stringObject = Part(model, "String", {0.01f, 0.01f, 1.0f}, {0.0f, 0.45f, -0.05f});
    engine::GameObject* rest = content::Child(model, "StringRest", {0.0f, -0.45f, -0.05f});

    // Arrow, then bow, then string: each follows the one before in the same frame.
    auto* arrowAlignment = root.AddComponent<zorvik::BowArrowAlignment>();
    arrowAlignment->arrow = arrow->GetTransform();
    arrowAlignment->bow = model.GetTransform();
    auto* alignment = root.AddComponent<zorvik::BowAlignment>();
    alignment->weapon = bow;
    alignment->bow = model.GetTransform();
    alignment->arrow = arrow->GetTransform();
    auto* string = root.AddComponent<zorvik::BowString>();
    string->bow = bow;
    string->bowString = stringObject->GetTransform();
    string->arrorEnd = arrowEnd->GetTransform();
    string->defaultPoint = rest->GetTransform();
}

// One chicken a shot, lobbed and bursting where it lands; the next one shows in the barrel while
// the cannon reloads.
void BuildChickenCannon(engine::GameObject& root) {
    Weapon* cannon = BuildWeapon(root, "ChickenCannon", WeaponId::ChickenCannon, TriggerType::TriggerPressed, 40.0f, 1.0f, 1,
                                 "Projectiles.ArcingBullet", "Warheads.Explosion", 1.2f);
    cannon->impactType = zorvik::ImpactType::Explosion;
    cannon->warheadRadius = 5.0f;
    cannon->warheadImpactEffect = engine::Templates::Get("ExplosionEffect");
    cannon->heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
    engine::GameObject& model = *cannon->primaryAttachment->GetGameObject();
    Part(model, "Body", {0.2f, 0.2f, 0.5f});
    Part(model, "Barrel", {0.24f, 0.24f, 0.4f}, {0.0f, 0.0f, 0.4f});
    Part(model, "Grip", {0.06f, 0.14f, 0.08f}, {0.0f, -0.16f, 0.0f});
    engine::GameObject* chicken = Part(model, "LoadingChicken", {0.15f, 0.15f, 0.2f}, {0.0f, 0.1f, 0.2f});
    auto* loading = root.AddComponent<zorvik::ChickenCannonLoading>();
    loading->weapon = cannon;
    loading->loadingChickenRenderer = chicken->GetComponent<engine::Renderer>();
}

// The beam's charge and fire cycle over `seconds`: it charges for the first half, fires at full
// length for the third quarter and fades over the last.
float BeamBlend(float t, float seconds) {
    const float f = t / seconds;
    if (f < 0.5f) return f * 2.0f;
    if (f < 0.75f) return 1.0f;
    return engine::Mathf::Clamp01((1.0f - f) * 4.0f);
}

// A laser emitter an enemy mans: it charges, fires along its backward axis and stops, over and
// over, until it is shot dead.
void BuildBeamEmitter(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Props));
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 0.8f, 1.2f});
    Model(root, "BeamEmitterMesh", "BeamEmitter");
    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = 6.0f;
    health->deathEffect = engine::Templates::Get("ExplosionEffect");
    auto* shootable = root.AddComponent<zorvik::Shootable>();
    shootable->Collider = box;
    shootable->Health = health;
    auto* effects = root.AddComponent<zorvik::ShootableImpactEffects>();
    effects->genericImpact = TemplateComponent<zorvik::EffectDefinition>("BulletImpactEffect");
    shootable->impactEffects = effects;

    engine::GameObject* lengthScale = content::Child(root, "BeamLength");
    engine::GameObject* widthScale = content::Child(*lengthScale, "BeamWidth");
    engine::MeshRenderer* beamRenderer = Model(*widthScale, "LaserBeamMesh", "LaserBeam");
    beamRenderer->GetSharedMaterial()->SetColor("_TintColor", engine::Color(1.0f, 0.2f, 0.1f, 1.0f));
    engine::GameObject* glow = content::Child(root, "ImpactGlow");
    Model(*glow, "LaserGlowMesh", "LaserBeam");

    auto* beam = root.AddComponent<zorvik::BeamWeapon>();
    beam->health = health;
    beam->beamLengthScaleDynamic = lengthScale->GetTransform();
    beam->beamScaleDynamic = widthScale->GetTransform();
    beam->beamImpactTransform = glow->GetTransform();
    beam->chargeRenderer = beamRenderer;
    beam->laserShootSoundEffect = Sound("FireLoop");
    beam->beamHitMask = static_cast<int32_t>((1u << engine::Layers::NameToLayer(L::Default)) |
                                             (1u << engine::Layers::NameToLayer(L::Ground)));
    beam->maxLength = 40.0f;
    beam->beamWidth = Line(0.05f, 0.4f);
    beam->beamLength = engine::AnimationCurve::Linear(0.5f, 0.0f, 1.0f, 1.0f);
    beam->chargeColourAlpha = Line(0.0f, 1.0f);
    beam->chargeScrollSpeed = Line(0.5f, 3.0f);
    beam->beamShake = Line(0.0f, 0.05f);

    constexpr float kCycle = 6.0f;
    engine::AnimationClip* cycle = engine::AnimationClip::Create("BeamCycle", kCycle, true);
    cycle->SetCurve({"", "BeamWeapon", "beamBlend"}, [](float t) { return BeamBlend(t, kCycle); });
    cycle->SetCurve({"", "BeamWeapon", "beamVolume"}, [](float t) { return BeamBlend(t, kCycle) > 0.5f ? 1.0f : 0.0f; });
    engine::AnimatorController* controller = engine::AnimatorController::Create("BeamEmitterController");
    controller->AddState("Cycle", cycle);
    root.AddComponent<engine::Animator>()->SetController(controller);
}

// A weapon template whose renderers all hide and show with the hero's.
void RegisterWeapon(const char* name, void (*build)(engine::GameObject&)) {
    engine::Templates::Register(name, [build](engine::GameObject& root) {
        build(root);
        if (Weapon* weapon = root.GetComponent<Weapon>())
            for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true)) weapon->renderers.emplace_back(renderer);
    });
}

// A replacement pistol model, with the muzzle and smoke named as the weapons name theirs.
void BuildPistolModel(engine::GameObject& root) {
    GunModel(root, 0.3f, OwnMaterial());
    engine::GameObject* muzzle = content::Child(root, "Muzzle", {0.0f, 0.06f, 0.55f});
    Smoke(*muzzle);
}

void RegisterVariants() {
    engine::Templates::Register("WeaponModels.GoldPistol",
                                [](engine::GameObject& root) { BuildPistolModel(root); });
    engine::Templates::Register("WeaponModels.SteelPistol",
                                [](engine::GameObject& root) { BuildPistolModel(root); });
    // Everything on screen takes at least its hit points; the force falls off over 30 units.
    engine::Templates::Register("Warheads.ScreenExplosion", [](engine::GameObject& root) {
        auto* warhead = root.AddComponent<zorvik::ExplosionScreenWarhead>();
        warhead->deathWarhead = TemplateComponent<zorvik::Warhead>("Warheads.ChainBlast");
        warhead->deathWarheadEffect = engine::Templates::Get("ExplosionEffect");
        warhead->deathWarheadDamage = 5.0f;
        warhead->deathWarheadImpactForce = 10;
    });
    RegisterWeapon("Weapons.Blaster", [](engine::GameObject& root) {
        Weapon* weapon = BuildWeapon(root, "Blaster", WeaponId::Blaster, zorvik::TriggerType::TriggerPressed, 30.0f, 0.5f,
                                     2, "Projectiles.Bullet", "Warheads.ScreenExplosion", 2.0f);
        weapon->impactType = zorvik::ImpactType::Explosion;
        weapon->impactForce = 20.0f;
        weapon->warheadImpactEffect = engine::Templates::Get("ExplosionEffect");
        weapon->heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
        GunModel(*weapon->primaryAttachment->GetGameObject(), 0.8f);
    });
    RegisterWeapon("Weapons.M4Launcher", BuildM4Launcher);
    RegisterWeapon("Weapons.ChargeRifle", BuildChargeRifle);
    RegisterWeapon("Weapons.Minigun", BuildMinigun);
    RegisterWeapon("Weapons.CompositeBow", BuildCompositeBow);
    RegisterWeapon("Weapons.ChickenCannon", BuildChickenCannon);
    engine::Templates::Register("BeamEmitter", BuildBeamEmitter);
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.WeaponVariantTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterVariants();
}, -100};

}  // namespace
