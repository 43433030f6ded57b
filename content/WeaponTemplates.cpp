// The weapons the hero holds, one template each: its two hand parts, a muzzle with its flash and
// smoke, its sounds, recoil curves, reload clip, warhead and projectile. The muzzle flash is a short
// pooled object that puts itself back after its show.
#include <map>
#include <string>
#include <vector>

#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/Projectile.h"
#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "core/runtime/RecycleObject.h"
#include "engine/animation/AnimationClip.h"
#include "content/WeaponBuilders.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

using zorvik::TriggerActivationType;
using zorvik::TriggerType;
using zorvik::Weapon;
using zorvik::WeaponId;

// Keeps each weapon as a row of numbers and names plus an optional tweak function, in one table
// keyed by weapon name. Registering a row also adds a template whose builder calls BuildWeapon, so
// templates and direct callers take the same path: find the row, build the common parts, then run
// the tweak. The tweak has to come last because several of them replace or clear fields that the
// common step has just filled. Projectiles, warheads, sounds and effects are named by strings that
// are looked up when a weapon is built, not when it is registered.
engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

// A null name gives a null sound, which is how the grenade row says that it has no fire sound.
zorvik::SoundEffectDefinition* Sound(const char* name) {
    if (!name) return nullptr;
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// Returns the component on the template's own root, or null if there is no such template. It is
// not a copy: weapons naming the same template point to the same component, so changing it through
// one weapon changes it for the others.
template <class T>
T* ComponentOf(const std::string& templateName) {
    engine::GameObject* root = engine::Templates::Get(templateName);
    return root ? root->GetComponent<T>() : nullptr;
}

// Adds an emitter on a child of the muzzle. If the shared particle template is absent, the emitter
// is still returned, without a system assigned here.
zorvik::SharedParticleEmitter* Smoke(engine::GameObject& muzzle, const char* name, const char* system) {
    auto* emitter = Child(muzzle, name)->AddComponent<zorvik::SharedParticleEmitter>();
    if (engine::GameObject* shared = engine::Templates::Get(std::string("SharedParticles.") + system))
        emitter->particleSystemTemplate = shared->GetComponent<engine::ParticleSystem>();
    // Both automatic triggers are off, so creating or re-enabling a weapon makes no smoke by
    // itself.
    emitter->emitOnStart = false;
    emitter->emitOnEnable = false;
    emitter->burst = zorvik::MinMaxValue(2.0f, 4.0f);
    return emitter;
}

// Rows are filled by position, so a field inserted or moved here shifts the values in every
// Register call. The strings are kept as bare pointers and have to outlive the table, which the
// literals used below do.
struct Tuning {
    // Serves as table key, template suffix and clip prefix: "Pistol" gives "Weapons.Pistol" and
    // "PistolReload".
    const char* name;
    WeaponId id;
    TriggerType trigger;
    float damage;
    float rate;
    int ammo;
    float speed;
    const char* projectile;
    const char* warhead;
    const char* fireSound;
    float recoil;
    float reloadSeconds;
};

// The parts every weapon has; the caller tunes the rest.
Weapon* BuildParts(engine::GameObject& root, const Tuning& tuning) {
    auto* weapon = root.AddComponent<Weapon>();
    weapon->weaponId = tuning.id;
    weapon->triggerType = tuning.trigger;
    weapon->baseDamage = tuning.damage;
    weapon->bulletsPerSecond = tuning.rate;
    weapon->ammoMax = tuning.ammo;
    weapon->projectileSpeed = tuning.speed;
    weapon->primaryAttachment = Child(root, "Primary")->GetTransform();
    weapon->secondaryAttachment = Child(root, "Secondary", {0.0f, -0.05f, 0.25f})->GetTransform();
    // Hangs from the primary part and not from the root, so the muzzle and its smoke follow that
    // part when it is attached elsewhere.
    engine::GameObject* muzzle = Child(*weapon->primaryAttachment->GetGameObject(), "Muzzle", {0.0f, 0.05f, 0.6f});
    weapon->muzzel = muzzle->GetTransform();
    weapon->fireParticles = Smoke(*muzzle, "Smoke", "MuzzleSmoke");
    weapon->fireEffect = engine::Templates::Get("Weapons.MuzzleFlash");
    weapon->projectile = ComponentOf<zorvik::Projectile>(tuning.projectile);
    // Asks for the base type, so the lookup has to match derived warheads such as the camera ray
    // one.
    weapon->warhead = ComponentOf<zorvik::Warhead>(tuning.warhead);
    weapon->fire = Sound(tuning.fireSound);
    weapon->dryFire = Sound("DryFire");
    weapon->reload = Sound("Reload");
    // Both curves climb in a line from 0 to their peak at time 1, with Y peaking at 1.5 times X:
    // the pistol's 0.6 gives 0.6 and 0.9.
    weapon->recoilX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, tuning.recoil);
    weapon->recoilY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, tuning.recoil * 1.5f);
    weapon->reloadAnimation = engine::AnimationClip::Create(std::string(tuning.name) + "Reload", tuning.reloadSeconds);
    return weapon;
}

using Tune = void (*)(Weapon&, engine::GameObject&);

// Every weapon by name, so other builders (the armoury's items) make the same weapon.
std::map<std::string, std::pair<Tuning, Tune>, std::less<>>& Table() {
    // Made on first use, so it exists however early a registration runs. The transparent
    // comparison lets BuildWeapon search by string_view without making a string.
    static std::map<std::string, std::pair<Tuning, Tune>, std::less<>> table;
    return table;
}

void Register(const Tuning& tuning, Tune tune) {
    // A second registration under the same name replaces the earlier row.
    Table()[tuning.name] = {tuning, tune};
    const std::string name = tuning.name;
    // The lambda holds its own copy of the name and no row, so each build reads whatever the table
    // has at that moment.
    engine::Templates::Register("Weapons." + name, [name](engine::GameObject& root) { content::BuildWeapon(root, name); });
}

void RegisterWeapons() {
    engine::Templates::Register("Weapons.MuzzleFlash", [](engine::GameObject& root) {
        auto* recycle = root.AddComponent<zorvik::RecycleObject>();
        // With the sound and emitter triggers off, the 0.05 s timeout is the one thing left to
        // send the flash back to its pool.
        recycle->onSoundEnd = false;
        recycle->onEmitterLifetime = false;
        recycle->onTimeout = true;
        recycle->timeout = 0.05f;
    });
    constexpr auto Pressed = TriggerType::TriggerPressed;
    constexpr auto Held = TriggerType::TriggerPressedAndHeld;
    constexpr auto Released = TriggerType::TriggerReleased;
    Register({"Pistol", WeaponId::Pistol, Pressed, 10.0f, 4.0f, 12, 80.0f, "Projectiles.BulletTracer", "Warheads.CameraRay",
              "ShotRifle", 0.6f, 1.0f},
             nullptr);
    // The name and the id are independent: this row pairs "Rifle" with M4, and "DualPistol" below
    // uses Deagle. Don't derive one from the other.
    Register({"Rifle", WeaponId::M4, Held, 8.0f, 10.0f, 30, 90.0f, "Projectiles.BulletTracer", "Warheads.CameraRay",
              "ShotRifle", 1.0f, 1.4f},
             [](Weapon& w, engine::GameObject&) {
                 w.automatic = true;
                 w.burst = 3;
                 // Equals the spacing of 10 bullets per second, so a burst of three falls at 0,
                 // 0.1 and 0.2 s.
                 w.burstShotInterval = 0.1f;
                 // These curves run from 0 to 3, the burst count, where the per-shot ones from
                 // BuildParts run from 0 to 1.
                 w.burstRecoilX = engine::AnimationCurve::Linear(0.0f, 0.0f, 3.0f, 1.0f);
                 w.burstRecoilY = engine::AnimationCurve::Linear(0.0f, 0.0f, 3.0f, 1.0f);
             });
    Register({"Shotgun", WeaponId::Shotgun, Pressed, 12.0f, 1.2f, 6, 70.0f, "Projectiles.Bullet", "Warheads.CameraRay",
              "ShotRifle", 2.0f, 0.6f},
             [](Weapon& w, engine::GameObject&) {
                 w.burst = 8;
                 w.reloadType = zorvik::ReloadType::SingleShell;
                 // Eight offsets for a burst of eight, the first in the centre; change the count
                 // and the list together.
                 w.burstPattern = {{0, 0}, {-3, 1}, {3, 1}, {-2, -2}, {2, -2}, {0, 3}, {-4, -1}, {4, -1}};
                 w.heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
             });
    Register({"Sniper", WeaponId::SniperBoltAction, Pressed, 80.0f, 0.8f, 5, 150.0f, "Projectiles.Bullet",
              "Warheads.CameraRay", "ShotRifle", 3.0f, 1.8f},
             [](Weapon& w, engine::GameObject&) {
                 w.ScopeZoom = 2.0f;
                 w.heroTime = true;
                 w.shotPower = 3.0f;
                 w.armourPiercing = true;
                 w.foreshortenAiming = true;
                 w.headshotDamageBonus = 1;
             });
    Register({"Bow", WeaponId::Bow, Released, 40.0f, 1.5f, 1, 40.0f, "Projectiles.ArcingBullet", "Warheads.CameraRay",
              "ShotRifle", 0.3f, 0.5f},
             [](Weapon& w, engine::GameObject& root) {
                 w.heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Bow;
                 // The arrow is a separate child so that it can be hidden without the bow. With a
                 // maximum of one round, a single shot empties the weapon.
                 w.hideWhenEmpty = Child(root, "Arrow", {0.0f, 0.0f, 0.3f});
                 // Clears only the weapon's pointer. The emitter made by BuildParts stays under
                 // the muzzle, where it does not emit on its own.
                 w.fireParticles = nullptr;
             });
    Register({"GrenadeLauncher", WeaponId::GrenadeLauncher, Pressed, 60.0f, 1.0f, 4, 30.0f, "Projectiles.ArcingBullet",
              "Warheads.Explosion", "ShotRifle", 2.0f, 1.6f},
             [](Weapon& w, engine::GameObject&) {
                 w.impactType = zorvik::ImpactType::Explosion;
                 // Warheads.Explosion is shared with the bazooka and the grenade, so the radius is
                 // set per weapon: 8 here, 10 for the other two.
                 w.warheadRadius = 8.0f;
                 w.heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
             });
    Register({"Bazooka", WeaponId::Bazooka, Pressed, 100.0f, 0.6f, 1, 40.0f, "Projectiles.Bullet", "Warheads.Explosion",
              "ExplosionLarge", 2.5f, 2.0f},
             [](Weapon& w, engine::GameObject&) {
                 w.homing = true;
                 w.impactType = zorvik::ImpactType::Explosion;
                 w.warheadRadius = 10.0f;
                 w.heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
             });
    Register({"PlasmaRifle", WeaponId::PlasmaRifle, Held, 15.0f, 5.0f, 20, 50.0f, "Projectiles.CrazyBullet",
              "Warheads.CameraRay", "ShotRifle", 0.8f, 1.5f},
             [](Weapon& w, engine::GameObject&) {
                 w.automatic = true;
                 w.impactType = zorvik::ImpactType::Plasma;
             });
    Register({"FlameThrower", WeaponId::FlameThrower, Held, 3.0f, 20.0f, 100, 30.0f, "Projectiles.Flame",
              "Warheads.CameraRayExplosion", "FireLoop", 0.2f, 2.0f},
             [](Weapon& w, engine::GameObject&) {
                 w.automatic = true;
                 w.impactType = zorvik::ImpactType::Flame;
                 w.requiresWarmUp = true;
                 w.warmUpDuration = 0.4f;
                 w.coolDownDuration = 0.6f;
                 w.warmUpSound = Sound("FireLoop");
                 // Pitch and volume rise together over a 0 to 1 range; halfway, pitch is 0.95 and
                 // volume 0.6.
                 w.warmUpPitch = engine::AnimationCurve::Linear(0.0f, 0.8f, 1.0f, 1.1f);
                 w.warmUpVolume = engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
                 // BuildParts has already loaded FireLoop from the row as the fire sound. Clearing
                 // it leaves the loop to the warm-up sound alone.
                 w.fire = nullptr;
                 w.heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Large;
             });
    Register({"DualPistol", WeaponId::Deagle, Pressed, 10.0f, 6.0f, 24, 80.0f, "Projectiles.Bullet",
              "Warheads.CameraRay", "ShotRifle", 0.6f, 1.6f},
             [](Weapon& w, engine::GameObject& root) {
                 w.triggerActivationType = TriggerActivationType::DualWield;
                 w.heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Dual;
                 // BuildParts makes one set of parts, so the second is added here with the same
                 // offsets for its secondary part and muzzle. A change to those offsets there
                 // needs the same change here.
                 engine::GameObject* dual = Child(root, "DualPrimary");
                 w.dualPrimaryAttachment = dual->GetTransform();
                 w.dualSecondaryAttachment = Child(root, "DualSecondary", {0.0f, -0.05f, 0.25f})->GetTransform();
                 engine::GameObject* muzzle = Child(*dual, "DualMuzzle", {0.0f, 0.05f, 0.6f});
                 w.dualMuzzel = muzzle->GetTransform();
                 w.dualFireParticles = Smoke(*muzzle, "DualSmoke", "MuzzleSmoke");
             });
    Register({"Grenade", WeaponId::Grenade, Released, 80.0f, 1.0f, 1, 20.0f, "Projectiles.Grenade", "Warheads.Explosion",
              nullptr, 0.0f, 0.5f},
             [](Weapon& w, engine::GameObject&) {
                 w.heroWeaponAnimationType = zorvik::HeroWeaponAnimationType::Throw;
                 w.impactType = zorvik::ImpactType::Explosion;
                 w.warheadRadius = 10.0f;
                 w.infiniteAmmo = true;
                 w.reloadWarning = false;
                 // A thrown weapon has no muzzle show, so the flash and smoke assigned by
                 // BuildParts are dropped. The row's recoil of 0 makes both recoil curves flat as
                 // well.
                 w.fireEffect = nullptr;
                 w.fireParticles = nullptr;
             });
}

}  // namespace

namespace content {

zorvik::Weapon* BuildWeapon(engine::GameObject& root, std::string_view name) {
    const auto found = Table().find(name);
    // The lookup comes before any building, so an unknown name leaves the root untouched.
    if (found == Table().end()) {
        engine::Log::Error("No weapon named " + std::string(name));
        return nullptr;
    }
    const auto& [tuning, tune] = found->second;
    Weapon* weapon = BuildParts(root, tuning);
    // Null for a weapon that needs nothing beyond its row, such as the pistol.
    if (tune) tune(*weapon, root);
    return weapon;
}

}  // namespace content

namespace {

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.WeaponTemplates", [] {
    // Later runs of this callback stop here, so the table and the templates are filled once.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterWeapons();
}, -100};

}  // namespace
