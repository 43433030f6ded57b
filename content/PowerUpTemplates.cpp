// The power-ups: the HUD's bar of six slot buttons (grenades, air strike, napalm strike, Thor's
// hammer, hero time, medipack) with the slots they press, each slot and its effect tuned by
// data/Actors/<slot>.json; the strikes' own weapons; the robot suit the hero wears after a revive;
// the grenade the hero throws with its arc line; and an upgrade item that shortens a recharge.
#include <string>
#include <vector>

#include "audiofx/QFLineRenderer.h"
#include "combat/AirStrike.h"
#include "combat/Grenade.h"
#include "combat/GrenadeProjectile.h"
#include "combat/GrenadeTrajectoryLine.h"
#include "combat/HeroTime.h"
#include "combat/MediPack.h"
#include "combat/NapalmStrike.h"
#include "combat/PowerUp.h"
#include "combat/PowerUpBar.h"
#include "combat/PowerUpRechargeTimeModifier.h"
#include "combat/Projectile.h"
#include "combat/RoboZorvik.h"
#include "combat/ThorsHammer.h"
#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "content/ActorTuning.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/util/ProxyCurve.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "items/InventoryItem.h"
#include "items/PowerUpItem.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/widgets/Blinker.h"

namespace {

// Creates an empty object under a parent. The offset is set after parenting, so `at` is read in
// the parent's space; left out, it is zero and the child sits on the parent's origin. Slots,
// buttons, weapons, muzzles and the robot suit all start here.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name,
                          const engine::Vector3& at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

// Finds a component on the root of a registered template. The result belongs to the template
// itself and not to a fresh instance, so a change made through it changes the template. An
// unregistered name gives null, which the callers store as it is.
template <class T>
T* TemplateOf(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<T>() : nullptr;
}

// Loads a raw clip. Clip and Sound read different folders, so the same name can mean two assets:
// "UIBlip" is loaded as a clip when hero time expires and as a sound definition when a strike is
// activated.
engine::AudioClip* Clip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + name);
}

// Returns the definition as a plain engine::Object, so the fields that receive it must accept that
// base type and not only an AudioClip.
engine::Object* Sound(const char* name) {
    return engine::Resources::Load<engine::Object>(std::string("SoundDefinitions/") + name);
}

// Shared by hero time and the robot suit, so both name the same loop and a new path has to be set
// only here.
engine::AudioClip* PowerUpMusic() {
    return engine::Resources::Load<engine::AudioClip>("MusicClips/PowerUpLoop");
}

// Shown and hidden every `step` seconds over `length`.
void RegisterBlinker(const char* name, float length, float step) {
    // The numbers are captured by value because the builder can run after this call has returned.
    engine::Templates::Register(name, [length, step](engine::GameObject& root) {
        std::vector<engine::Keyframe> keys;
        // Adding 0.5 before the cast rounds to the nearest whole step; plain truncation could lose
        // the last key when the float division lands just under a whole number. A length of 0.6
        // with a step of 0.1 gives 6 steps, hence 7 keys.
        const int steps = static_cast<int>(length / step + 0.5f);
        // Even keys are 0 and odd keys are 1, so the last value depends on the step count. The
        // medipack blink has 6 steps and ends on 0; the robot suit's has 3.0 / 0.2 = 15 steps and
        // ends on 1. Changing a length or step can flip that final state.
        for (int i = 0; i <= steps; ++i)
            keys.emplace_back(step * static_cast<float>(i), i % 2 == 0 ? 0.0f : 1.0f);
        auto* curve = root.AddComponent<zorvik::ProxyCurve>();
        curve->curve = engine::AnimationCurve(std::move(keys));
        root.AddComponent<zorvik::Blinker>()->blink = curve;
    });
}

// A strike's own weapon: its clip is the strike's payload, its muzzle is moved along the pass.
zorvik::Weapon* StrikeWeapon(engine::GameObject& slot, zorvik::WeaponId id, const char* projectile,
                             const char* warhead, zorvik::ImpactType impact, int ammo, float rate,
                             float damage) {
    // The weapon is a child of the slot and the muzzle a child of the weapon, so the muzzle can be
    // moved without moving the weapon or the slot.
    engine::GameObject* root = Child(slot, "Weapon");
    auto* weapon = root->AddComponent<zorvik::Weapon>();
    weapon->weaponId = id;
    weapon->triggerType = zorvik::TriggerType::TriggerPressedAndHeld;
    weapon->automatic = true;
    weapon->reloadWarning = false;
    weapon->hurtsFriendly = false;
    weapon->impactType = impact;
    weapon->ammoMax = ammo;
    // Ammunition and rate together set how long a full load lasts: the air strike's 8 rounds at 4
    // per second take about 2 seconds, Thor's hammer's 5 rounds at 5 per second about 1.
    weapon->bulletsPerSecond = rate;
    weapon->baseDamage = damage;
    weapon->projectileSpeed = 60.0f;
    weapon->primaryAttachment = root->GetTransform();
    weapon->muzzel = Child(*root, "Muzzle")->GetTransform();
    // Both are looked up by template name, and a misspelt name compiles and leaves the field null.
    weapon->projectile = TemplateOf<zorvik::Projectile>(projectile);
    weapon->warhead = TemplateOf<zorvik::Warhead>(warhead);
    return weapon;
}

// Does the part the three strikes share. S can be any component with activatedClip and fireClip
// fields; the weapon is left to the caller, which must set it afterwards.
template <class S>
S* Strike(engine::GameObject& slot, const char* activated, const char* fire) {
    auto* strike = slot.AddComponent<S>();
    strike->activatedClip = Sound(activated);
    strike->fireClip = Sound(fire);
    return strike;
}

void BuildGrenadeSlot(engine::GameObject& slot) {
    auto* grenade = slot.AddComponent<zorvik::Grenade>();
    // Relies on AddPowerUpBar having added the PowerUp to the slot before calling this builder.
    grenade->powerUp = slot.GetComponent<zorvik::PowerUp>();
    grenade->activationEffect = engine::Templates::Get("NewWeaponEffect");
    grenade->activatedClip = Clip("HeroGrenade");
}

void BuildAirStrikeSlot(engine::GameObject& slot) {
    auto* strike = Strike<zorvik::AirStrike>(slot, "UIBlip", "ExplosionLarge");
    strike->weapon = StrikeWeapon(slot, zorvik::WeaponId::AirStrike, "Projectiles.Bomb", "Warheads.Explosion",
                                  zorvik::ImpactType::Explosion, 8, 4.0f, 60.0f);
}

// Drops the same bomb and warhead as the air strike and differs in impact type and numbers: 10
// rounds of 40 base damage make 400 for a full load, against 8 of 60, or 480, there.
void BuildNapalmStrikeSlot(engine::GameObject& slot) {
    auto* strike = Strike<zorvik::NapalmStrike>(slot, "UIBlip", "ExplosionLarge");
    strike->weapon = StrikeWeapon(slot, zorvik::WeaponId::NapalmStrike, "Projectiles.Bomb",
                                  "Warheads.Explosion", zorvik::ImpactType::Flame, 10, 5.0f, 40.0f);
}

// Uses its own projectile and warhead; 5 rounds of 80 base damage also come to 400.
void BuildThorsHammerSlot(engine::GameObject& slot) {
    auto* strike = Strike<zorvik::ThorsHammer>(slot, "UIBlip", "LightningStrike");
    strike->weapon = StrikeWeapon(slot, zorvik::WeaponId::ThorsHammer, "Projectiles.LightningBolt",
                                  "Warheads.LightningChain", zorvik::ImpactType::Lightning, 5, 5.0f, 80.0f);
}

void BuildHeroTimeSlot(engine::GameObject& slot) {
    auto* heroTime = slot.AddComponent<zorvik::HeroTime>();
    heroTime->powerUpMusicClip = PowerUpMusic();
    heroTime->timerBlipClip = Clip("TimeBombBeep");
    // Loaded as a sound definition, unlike the other two sounds around it, which are raw clips.
    heroTime->activatedClip = Sound("SlowMotion");
    heroTime->expiredClip = Clip("UIBlip");
    heroTime->activationEffect = engine::Templates::Get("NewWeaponEffect");
}

void BuildMediPackSlot(engine::GameObject& slot) {
    auto* mediPack = slot.AddComponent<zorvik::MediPack>();
    mediPack->activationEffect = engine::Templates::Get("NewWeaponEffect");
    // Registered by RegisterPowerUpTemplates under exactly this name; the two strings must change
    // together.
    mediPack->activationBlink = TemplateOf<zorvik::Blinker>("PowerUps.MediPackBlink");
    mediPack->activatedClip = Clip("HeroCatchItem");
}

// A plain function pointer, so a builder cannot capture anything and gets all it needs from the
// slot object.
struct Slot {
    const char* name;
    void (*build)(engine::GameObject&);
};

// The order here is the order of the buttons from left to right and of PowerUpBar's powerUps. Each
// name also serves as the slot object's name, the tuning name and the stem of the button's name,
// so renaming an entry means renaming its data file too.
const Slot kSlots[] = {
    {"GrenadePowerUp", BuildGrenadeSlot},           {"AirStrikePowerUp", BuildAirStrikeSlot},
    {"NapalmStrikePowerUp", BuildNapalmStrikeSlot}, {"ThorsHammerPowerUp", BuildThorsHammerSlot},
    {"HeroTimePowerUp", BuildHeroTimeSlot},         {"MediPackPowerUp", BuildMediPackSlot},
};

// A square button whose tap calls PowerUp::Activate on its slot, offered now and then to the soak.
void SlotButton(engine::GameObject& bar, const std::string& name, const engine::Vector3& at,
                zorvik::PowerUp& slot) {
    engine::GameObject* go = Child(bar, name, at);
    go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 0.2f});
    go->AddComponent<engine::MeshFilter>();
    // The material name is built from the button's name, for example "GrenadePowerUpButtonIcon".
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::World::CreateAsset<engine::Material>(name + "Icon"));
    go->AddComponent<zorvik::UIElement>();
    // The target is given both as pointers and as text. The compiler does not check the type and
    // method strings, so renaming PowerUp or Activate means changing them by hand.
    zorvik::Invoker::Listener listener;
    listener.listener = slot.GetGameObject();
    listener.subListener = &slot;
    listener.subListenerTypeName = "PowerUp";
    listener.methodName = listener.methodNameSimple = "Activate";
    go->AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
    go->AddComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.05f;
}

// Overwrites the layer of the root and, by recursion, of each descendant. Only children present at
// the time of the call are reached; objects added later need their own layer.
void SetLayerInChildren(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
        SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

void RegisterPowerUpTemplates() {
    RegisterBlinker("PowerUps.MediPackBlink", 0.6f, 0.1f);
    RegisterBlinker("PowerUps.RoboZorvikExpiringBlink", 3.0f, 0.2f);
    // The grenade arc: offsets from the hand, drawn on from the hand and faded away.
    engine::Templates::Register("Lines.GrenadeArc", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>();
        root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::World::CreateAsset<engine::Material>("GrenadeArc"));
        auto* line = root.AddComponent<zorvik::QFLineRenderer>();
        line->pointSpace = engine::Space::Self;
        line->normalType = zorvik::QFLineRenderer::NormalType::Billboard;
        line->lineWidthStart = 0.15f;
        line->lineWidthEnd = 0.05f;
    });
    // Item of the shop's power-up upgrades; its description is the modifier's.
    engine::Templates::Register("PowerUpItems.HeroTimeRecharge", [](engine::GameObject& root) {
        auto* item = root.AddComponent<zorvik::InventoryItem>();
        item->ItemId = "hero_time_recharge";
        item->canAppearInRewardCase = false;
        auto* powerUpItem = root.AddComponent<zorvik::PowerUpItem>();
        // The item's id, this link and the reduction are all filled in before BindToItem runs at
        // the end, so the binding finds finished values.
        powerUpItem->inventoryItem = item;
        auto* modifier = root.AddComponent<zorvik::PowerUpRechargeTimeModifier>();
        modifier->rechargeTimeReduction = 5;
        // A template is never created: bind it here.
        modifier->BindToItem();
    });
}

}  // namespace

namespace content {

// The bar along the bottom of the mission HUD, and its slots.
void AddPowerUpBar(engine::GameObject& hud) {
    engine::GameObject* bar = Child(hud, "PowerUpBar", {-5.5f, -3.6f, 0.0f});
    auto* owner = bar->AddComponent<zorvik::PowerUpBar>();
    // The slots get a holder of their own beside the buttons, which lets the layer pass below skip
    // them as one child.
    engine::GameObject* slots = Child(*bar, "PowerUpSlots");
    owner->slots = slots->GetTransform();
    float x = 0.0f;
    for (const Slot& entry : kSlots) {
        engine::GameObject* slotObject = Child(*slots, entry.name);
        // Must come before the builder, since the grenade's looks this component up.
        auto* slot = slotObject->AddComponent<zorvik::PowerUp>();
        entry.build(*slotObject);
        // Tuning follows the builder so that the slot's effect components already exist when the
        // data is applied.
        content::ApplyTuning(*slotObject, entry.name);
        owner->powerUps.emplace_back(slot);
        SlotButton(*bar, std::string(entry.name) + "Button", {x, 0.0f, 0.0f}, *slot);
        // Buttons are 1.0 wide, so a step of 1.1 leaves a gap of 0.1. The sixth stands at 5 * 1.1
        // = 5.5, which the bar's own offset of -5.5 brings to about x = 0 in the HUD.
        x += 1.1f;
    }
    const int ui = engine::Layers::NameToLayer(zorvik::Constants::Layers::UI);
    // Runs once the buttons exist. The bar object itself keeps its layer, because only its
    // children are visited.
    for (int i = 0; i < bar->GetTransform()->GetChildCount(); ++i) {
        engine::GameObject* child = bar->GetTransform()->GetChild(i)->GetGameObject();
        // The slots hold the strikes' weapons and stay off the UI layer, which the collision
        // matrix in content/ProjectSettings.cpp sets to collide with nothing.
        if (child != slots) SetLayerInChildren(*child, ui);
    }
}

// The robot suit, among the hero's children.
void AddRoboZorvik(engine::GameObject& heroRoot, zorvik::Hero& hero) {
    engine::GameObject* suit = Child(heroRoot, "RoboZorvik");
    auto* robo = suit->AddComponent<zorvik::RoboZorvik>();
    robo->hero = &hero;
    robo->expiringBlink = TemplateOf<zorvik::Blinker>("PowerUps.RoboZorvikExpiringBlink");
    robo->powerUpMusicClip = PowerUpMusic();
    robo->timerBlipClip = Clip("TimeBombBeep");
    robo->activatedClip = Clip("HeroNewItem");
    robo->expiredClip = Clip("UIBlip");
    robo->activationEffect = engine::Templates::Get("NewWeaponEffect");
    // Applied last, after the component and its defaults are in place.
    content::ApplyTuning(*suit, "RoboZorvik");
}

// The hero's grenade throws the physics grenade and draws its arc while aimed.
void ArmGrenade(engine::GameObject& root, zorvik::Weapon& grenade) {
    // Sets up a weapon that already exists, replacing these fields; unlike the slots and the suit,
    // no tuning data is applied here.
    grenade.weaponId = zorvik::WeaponId::Grenade;
    grenade.impactType = zorvik::ImpactType::Explosion;
    grenade.baseDamage = 80.0f;
    grenade.warheadRadius = 10.0f;
    grenade.projectileSpeed = 20.0f;
    grenade.projectile = TemplateOf<zorvik::Projectile>("Projectiles.Grenade");
    grenade.warhead = TemplateOf<zorvik::Warhead>("Warheads.Explosion");
    auto* arc = root.AddComponent<zorvik::GrenadeTrajectoryLine>();
    arc->grenade = &grenade;
    // The same template as the weapon's projectile, fetched this time as a GrenadeProjectile, so
    // the arc and the throw refer to one grenade. Pointing only one of them at another template
    // would let the drawn line and the real flight drift apart.
    arc->grenadeProjectile = TemplateOf<zorvik::GrenadeProjectile>("Projectiles.Grenade");
    arc->lineRendererTemplate = TemplateOf<zorvik::QFLineRenderer>("Lines.GrenadeArc");
}

}  // namespace content

namespace {
// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.PowerUpTemplates",
                                            [] {
                                                // The flag outlives each call, so when the callback
                                                // runs again it returns at once and does not
                                                // register the same names twice.
                                                static bool done = false;
                                                if (done) return;
                                                done = true;
                                                RegisterPowerUpTemplates();
                                            },
                                            -100};
}  // namespace
