// What the hero wears and how it sounds: the armour pieces of the stand-in costume and of the armoury
// items (body pieces, kevlar, helmet, robot suit and four wigs), their fly-offs, the invulnerability
// blinker, the blood pool, and the voice with default voice and environment sets that fill every
// sound. The hero template hands its object to `DressHero`.
#include <string>
#include <vector>

#include "audiofx/RendererExtra.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/PoolOfBlood.h"
#include "combat/Shootable.h"
#include "content/InterfaceMaterials.h"
#include "core/save/Constants.h"
#include "core/util/ProxyCurve.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/TransformExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/ArmourPart.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudio.h"
#include "hero/HeroAudioController.h"
#include "hero/HeroBloodSplash.h"
#include "hero/HeroInvulnerability.h"
#include "hero/ProxyHeroAudio.h"
#include "items/HeroAvatar.h"
#include "items/HeroCostume.h"
#include "screens/Callout.h"
#include "ui/widgets/Blinker.h"

namespace content {

namespace {

using zorvik::ArmourPiece;
using zorvik::HeroAttachPointId;

engine::AudioClip* Clip(const char* name) { return engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + name); }

zorvik::SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<T>() : nullptr;
}

engine::Mesh* Mesh(const std::string& name) { return engine::World::CreateAsset<engine::Mesh>(name); }

engine::Material* Material(const std::string& name) { return engine::World::CreateAsset<engine::Material>(name); }

// A thrown-off layer: a small rigid body that tumbles away; the end-of-level reclaim takes it back.
// It flies on the CollisionFX layer, which the hero passes: thrown from inside him, it would
// otherwise shove him into the ground.
void BuildFlyOff(engine::GameObject& root, const std::string& name) {
    root.SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::CollisionFX));
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(Mesh(name + "Mesh"));
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Material(name));
    content::PrepareOutlineMesh(root);  // the armoury shows it as the item's icon
    root.AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.3f, 0.4f});
    root.AddComponent<engine::Rigidbody>();
}

ArmourPiece* BasePiece(engine::GameObject& root, HeroAttachPointId attachPoint, zorvik::WigId wigId) {
    auto* piece = root.AddComponent<ArmourPiece>();
    piece->attachPoint = attachPoint;
    piece->wigId = wigId;
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(Material(root.GetName()));
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(Mesh(root.GetName() + "Mesh"));
    piece->renderers.emplace_back(renderer);
    return piece;
}

// An armour layer: it sparks when hit and flies off when lost.
void MakeArmourLayer(ArmourPiece& piece, const char* flyOff, HeroAttachPointId from) {
    piece.impactEffect = engine::Templates::Get("ArmourImpactEffect");
    piece.flyOffEffect = engine::Templates::Get(flyOff);
    piece.flyFromSpawnPoint = from;
}

const std::pair<const char*, zorvik::WigId> kWigs[] = {{"FullWig", zorvik::WigId::FullWig},
                                                       {"HatWig", zorvik::WigId::HatWig},
                                                       {"HelmetWig", zorvik::WigId::HelmetWig},
                                                       {"HatWigAlt", zorvik::WigId::HatWigAlt}};

}  // namespace

ArmourPiece* BuildHeroPiece(engine::GameObject& root, const std::string& slot) {
    using zorvik::WigId;
    if (slot == "Naked") return BasePiece(root, HeroAttachPointId::Hip, WigId::FullWig);
    // Trousers change the lower body: their own body material and mesh.
    if (slot == "Pants") {
        ArmourPiece* piece = BasePiece(root, HeroAttachPointId::Hip, WigId::FullWig);
        piece->material = Material("HeroBodyPants");
        piece->heroMesh = Mesh("HeroBodyPantsMesh");
        return piece;
    }
    if (slot == "Kevlar") {
        ArmourPiece* piece = BasePiece(root, HeroAttachPointId::Chest, WigId::FullWig);
        MakeArmourLayer(*piece, "Hero.KevlarFlyOff", HeroAttachPointId::Chest);
        piece->flyOffObjective = "KevlarLost";
        return piece;
    }
    // The helmet muffles the hero's voice when it is hurt.
    if (slot == "Helmet") {
        ArmourPiece* piece = BasePiece(root, HeroAttachPointId::Helmet, WigId::HelmetWig);
        MakeArmourLayer(*piece, "Hero.HelmetFlyOff", HeroAttachPointId::Helmet);
        auto* voice = root.AddComponent<zorvik::HeroAudio>();
        voice->hurt = Clip("HeroHurtMuffled");
        piece->heroAudio = voice;
        piece->flyOffObjective = "HelmetLost";
        return piece;
    }
    // The robot suit covers everything and speaks with the robot's voice.
    if (slot == "RoboZorvik") {
        ArmourPiece* piece = BasePiece(root, HeroAttachPointId::Chest, WigId::HatWig);
        piece->impactEffect = engine::Templates::Get("ArmourImpactEffect");
        piece->heroAvatar = TemplateComponent<zorvik::HeroAvatar>("HeroAvatarAlternate");
        auto* voice = root.AddComponent<zorvik::HeroAudio>();
        voice->hurt = Clip("RoboHurt");
        voice->death = Clip("RoboDeath");
        piece->heroAudio = voice;
        return piece;
    }
    for (const auto& [name, id] : kWigs)
        if (slot == name) return BasePiece(root, HeroAttachPointId::Head, id);
    return root.AddComponent<ArmourPiece>();
}

namespace {

void RegisterPieces() {
    engine::Templates::Register("Hero.KevlarFlyOff", [](engine::GameObject& root) { BuildFlyOff(root, "KevlarFlyOff"); });
    engine::Templates::Register("Hero.HelmetFlyOff", [](engine::GameObject& root) { BuildFlyOff(root, "HelmetFlyOff"); });
    // The body the hero wears when no piece asks for another.
    engine::Templates::Register("HeroPiece.Default", [](engine::GameObject& root) {
        auto* piece = root.AddComponent<ArmourPiece>();
        piece->material = Material("HeroBody");
        piece->heroMesh = Mesh("HeroBodyMesh");
    });
    for (const char* slot : {"Naked", "Pants", "Kevlar", "Helmet", "RoboZorvik", "FullWig", "HatWig", "HelmetWig", "HatWigAlt"})
        engine::Templates::Register(std::string("HeroPiece.") + slot,
                                    [slot](engine::GameObject& root) { BuildHeroPiece(root, slot); });
}

// Hidden and shown every 0.1 s over the 2 s of invulnerability.
void RegisterBlinkerAndBlood() {
    engine::Templates::Register("Hero.InvulnerableBlinker", [](engine::GameObject& root) {
        std::vector<engine::Keyframe> keys;
        for (int step = 0; step <= 20; ++step) keys.emplace_back(0.1f * static_cast<float>(step), step % 2 == 0 ? 0.0f : 1.0f);
        auto* curve = root.AddComponent<zorvik::ProxyCurve>();
        curve->curve = engine::AnimationCurve(std::move(keys));
        root.AddComponent<zorvik::Blinker>()->blink = curve;
    });
    engine::Templates::Register("Hero.BloodPool", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>()->SetSharedMesh(Mesh("BloodPoolMesh"));
        auto* renderer = root.AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(Material("BloodPool"));
        // The pool spreads while the splash scrolls, both on the pool's own copy of the material:
        // the pool makes it when created, before the splash takes the renderer's material.
        auto* pool = root.AddComponent<zorvik::PoolOfBlood>();
        pool->renderer = renderer;
        pool->bloobScrollTime = 0.5f;
        auto* splash = root.AddComponent<zorvik::HeroBloodSplash>();
        splash->renderer = renderer;
        splash->bloobScrollTime = 0.5f;
    });
}

void FillVoice(zorvik::HeroAudio& set) {
    set.rest = Clip("HeroRest");
    set.jump = Clip("HeroJump");
    set.jumpFoley = Clip("HeroJumpFoley");
    set.roll = Clip("HeroRoll");
    set.rollFoley = Clip("HeroRollFoley");
    set.hangFoley = Clip("HeroHangFoley");
    set.catchItemFoley = Clip("HeroCatchItem");
    set.grenade = Clip("HeroGrenade");
    set.incomming = Clip("HeroIncoming");
    set.thrown = Clip("HeroThrown");
    set.newItem = Clip("HeroNewItem");
    set.surprise = Clip("HeroSurprise");
    set.hurt = Clip("HeroHurt");
    set.death = Clip("HeroDeath");
    set.deathFall = Clip("HeroDeathFall");
    set.deathExplode = Clip("HeroDeathExplode");
    set.landing = Clip("HeroLanding");
    set.landingHang = Clip("HeroLandingHang");
    set.climb = Clip("HeroClimb");
    set.reload = Clip("HeroReload");
    set.chickens = Clip("HeroChickens");
    set.footsteps = Sound("FootstepsCloth");
}

// The voice sits on the hero's own object; its default sets are templates of their own.
void BuildAudio(engine::GameObject& hero) {
    auto* audio = hero.AddComponent<zorvik::HeroAudioController>();
    audio->audioSource = hero.AddComponent<engine::AudioSource>();
    audio->audioSource->playOnAwake = false;
    audio->defaultAudio = TemplateComponent<zorvik::HeroAudio>("HeroAudio.DefaultVoice");
    audio->defaultEnvironementAudio = TemplateComponent<zorvik::HeroAudio>("HeroAudio.DefaultEnvironment");
    if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer")) {
        audio->sfxMixer = mixer->FindGroup("SFX");
        audio->uiMixer = mixer->FindGroup("UI");
        audio->audioSource->outputAudioMixerGroup = audio->sfxMixer;
    }
}

void RegisterVoiceSets() {
    engine::Templates::Register("HeroAudio.DefaultVoice",
                                [](engine::GameObject& root) { FillVoice(*root.AddComponent<zorvik::HeroAudio>()); });
    engine::Templates::Register("HeroAudio.DefaultEnvironment", [](engine::GameObject& root) {
        auto* environment = root.AddComponent<zorvik::HeroAudio>();
        FillVoice(*environment);
        environment->footsteps = Sound("Footsteps");
    });
}

}  // namespace

// The stand-in costume's pieces, which the loadout's items dress over.
zorvik::HeroCostume* AddHeroCostume(engine::GameObject& root) {
    auto* costume = root.AddComponent<zorvik::HeroCostume>();
    costume->naked = TemplateComponent<ArmourPiece>("HeroPiece.Naked");
    costume->pants = TemplateComponent<ArmourPiece>("HeroPiece.Pants");
    costume->kevlar = TemplateComponent<ArmourPiece>("HeroPiece.Kevlar");
    costume->helmet = TemplateComponent<ArmourPiece>("HeroPiece.Helmet");
    costume->roboZorvik = TemplateComponent<ArmourPiece>("HeroPiece.RoboZorvik");
    costume->fullWig = TemplateComponent<ArmourPiece>("HeroPiece.FullWig");
    costume->hatWig = TemplateComponent<ArmourPiece>("HeroPiece.HatWig");
    costume->helmetWig = TemplateComponent<ArmourPiece>("HeroPiece.HelmetWig");
    costume->hatWigAlt = TemplateComponent<ArmourPiece>("HeroPiece.HatWigAlt");
    return costume;
}

// The hero's costume, armour, invulnerability and voice, on the hero template's object.
void DressHero(engine::GameObject& root, zorvik::Hero& hero, zorvik::Shootable& shootable) {
    hero.hurtEffect = engine::Templates::Get("HurtEffect");
    hero.bloodEffect = engine::Templates::Get("Hero.BloodPool");

    zorvik::HeroCostume* costume = AddHeroCostume(root);

    auto* invulnerability = root.AddComponent<zorvik::HeroInvulnerability>();
    invulnerability->invulnerableEffect = TemplateComponent<zorvik::Blinker>("Hero.InvulnerableBlinker");
    invulnerability->hero = &hero;

    auto* armour = root.AddComponent<zorvik::HeroArmourController>();
    armour->defaultArmour = TemplateComponent<ArmourPiece>("HeroPiece.Default");
    armour->hero = &hero;
    armour->costume = costume;
    armour->invulnerability = invulnerability;
    armour->shootable = &shootable;
    armour->comboLost = TemplateComponent<zorvik::Callout>("Callout.ComboLost");
    hero.ArmourController = armour;

    BuildAudio(root);
    hero.heroAudio = root.GetComponent<zorvik::HeroAudioController>();
}

namespace {

// "MetalFloorZone": a stretch of metal floor (its box sized by the level); while the hero is on it,
// his steps and landings ring.
void BuildMetalFloorZone(engine::GameObject& zone) {
    zone.SetLayer(engine::Layers::NameToLayer("Ignore Raycast"));  // shots pass through the zone
    auto* trigger = zone.AddComponent<engine::BoxCollider>();
    trigger->SetSize({4.0f, 1.0f, 4.0f});
    trigger->SetIsTrigger(true);
    auto* set = zone.AddComponent<zorvik::HeroAudio>();
    set->footsteps = Sound("FootstepsMetal");
    set->landing = Clip("LandingMetal");
    zone.AddComponent<zorvik::ProxyHeroAudio>()->heroAudio = set;
}

const engine::Statics::Registration registration{"Content.HeroArmourTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPieces();
    RegisterBlinkerAndBlood();
    RegisterVoiceSets();
    engine::Templates::Register("MetalFloorZone", BuildMetalFloorZone);
}, -100};

}  // namespace

}  // namespace content
