// The game's mixer, its sound clips and the sound definitions that play them, as resource folders:
// "Audio" holds the mixer, "SoundClips" the clips (headless: a name and a length), and
// "SoundDefinitions" the definitions. Weapons and impacts play on SFX, level loops on LevelSFX,
// menu sounds on UI.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"

namespace {

using zorvik::SoundEffectDefinition;
using Selection = SoundEffectDefinition::ClipSelectionType;
using Steal = SoundEffectDefinition::StealBehaviour;

constexpr const char* kMixer = "Audio/MainMixer";

struct ClipEntry {
    const char* name;
    float length;
};

constexpr ClipEntry kClips[] = {
    {"ShotRifle1", 0.42f},       {"ShotRifle2", 0.40f},       {"ShotRifle3", 0.45f},
    {"DryFire", 0.15f},          {"ReloadOut", 0.35f},        {"ReloadIn", 0.30f},
    {"ReloadCock", 0.40f},       {"ImpactBullet1", 0.25f},    {"ImpactBullet2", 0.22f},
    {"ImpactBullet3", 0.28f},    {"Footstep1", 0.18f},        {"Footstep2", 0.17f},
    {"Footstep3", 0.19f},        {"Footstep4", 0.18f},        {"ExplosionBoom", 1.60f},
    {"ExplosionDebris", 2.10f},  {"ExplosionRumble", 2.80f},  {"ExplosionCrackle", 1.20f},
    {"ExplosionEcho", 3.00f},    {"ExplosionTail", 2.40f},    {"FireLoop", 4.00f},
    {"SlowMotionWhoosh", 1.10f}, {"UIBlip", 0.08f},          {"ThunderCrack", 2.20f},
    {"BarFill", 1.50f},          {"MeterCharge", 2.00f},
    {"PackPurchased", 0.90f},
    {"TimeBombBeep", 0.20f},     {"TimeBombTally", 0.60f},
    // The hero's voice lines and foley.
    {"HeroRest", 1.20f},         {"HeroJump", 0.45f},         {"HeroJumpFoley", 0.30f},
    {"HeroRoll", 0.55f},         {"HeroRollFoley", 0.40f},    {"HeroHangFoley", 0.35f},
    {"HeroCatchItem", 0.25f},    {"HeroGrenade", 1.00f},      {"HeroIncoming", 0.90f},
    {"HeroThrown", 0.30f},       {"HeroNewItem", 1.10f},      {"HeroSurprise", 0.70f},
    {"HeroHurt", 0.65f},         {"HeroDeath", 1.40f},        {"HeroDeathFall", 1.80f},
    {"HeroDeathExplode", 1.50f}, {"HeroLanding", 0.30f},      {"HeroLandingHang", 0.60f},
    {"HeroClimb", 0.70f},        {"HeroReload", 0.90f},       {"HeroChickens", 1.30f},
    {"HeroClothRustle", 0.15f},  {"RoboHurt", 0.60f},         {"RoboDeath", 1.20f},
    {"FootstepMetal1", 0.20f},   {"FootstepMetal2", 0.21f},   {"LandingMetal", 0.35f},
    {"ArmourHit", 0.30f},        {"HeroHurtMuffled", 0.65f},
};

engine::AudioMixerGroup* Group(const char* name) {
    const auto* mixer = engine::Resources::Load<engine::AudioMixer>(kMixer);
    return mixer ? mixer->FindGroup(name) : nullptr;
}

engine::AudioClip* Clip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + name);
}

SoundEffectDefinition* Definition(const char* name) {
    return engine::Resources::Load<SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// A definition on a group with its clips; `build` tunes the rest.
template <class F>
void RegisterDefinition(const char* name, const char* group, std::vector<const char*> clips, F build) {
    engine::Resources::Register("SoundDefinitions", name, [name, group, clips, build]() -> std::unique_ptr<engine::Object> {
        auto definition = std::make_unique<SoundEffectDefinition>(name);
        definition->audioMixerGroup = Group(group);
        for (const char* clip : clips) definition->clips.emplace_back(Clip(clip));
        build(*definition);
        return definition;
    });
}

// A positional sound of the level: fully 3D, heard from 5 m to 80 m.
void Spatial(SoundEffectDefinition& d) {
    d.spatialBlend = 1.0f;
    d.rolloffDistance.SetMinMax(5.0f, 80.0f);
}

void RegisterMixer() {
    engine::Resources::Register("Audio", "MainMixer", []() -> std::unique_ptr<engine::Object> {
        auto mixer = std::make_unique<engine::AudioMixer>("MainMixer");
        for (const char* group : {"SFX", "LevelSFX", "Music", "UI", "FlagFlames"}) mixer->AddGroup(group);
        mixer->ExposeParameter("LevelSFXVolume", 0.0f);
        mixer->ExposeParameter("MusicVolume", 0.0f);
        mixer->ExposeParameter("LowPassFrequency", 22000.0f);
        mixer->ExposeParameter("SFXVolume", 0.0f);
        mixer->ExposeParameter("TimeScale", 1.0f);
        mixer->ExposeParameter("HeroTimeScale", 1.0f);
        // The podium's flames, which the case opening silences.
        mixer->ExposeParameter("FlagFlamesVolume", 0.0f);
        return mixer;
    });
}

void RegisterClips() {
    for (const ClipEntry& entry : kClips)
        engine::Resources::Register("SoundClips", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::AudioClip>(entry.name, entry.length);
        });
}

void RegisterDefinitions() {
    // What a bare clip plays with: 2D on the SFX group.
    RegisterDefinition("DefaultAudioSourceSettings", "SFX", {}, [](SoundEffectDefinition&) {});

    RegisterDefinition("ShotRifle", "SFX", {"ShotRifle1", "ShotRifle2", "ShotRifle3"}, [](SoundEffectDefinition& d) {
        Spatial(d);
        d.clipSelectionMethod = Selection::RandomNoRepeat;
        d.volumeRange.SetMinMax(0.85f, 1.0f);
        d.pitchRange.SetMinMax(0.95f, 1.05f);
        d.steal = Steal::Oldest;
        d.voiceLimit = 4;
        d.priority = 64;
    });
    // A trigger pulled on an empty clip clicks once, never over itself.
    // The flags burning by the menu podium: a quiet loop whose volume the backdrop sets per menu.
    RegisterDefinition("PodiumFlames", "FlagFlames", {"FireLoop"}, [](SoundEffectDefinition& d) {
        d.loop = true;
        d.voiceLimit = 1;
    });
    RegisterDefinition("DryFire", "SFX", {"DryFire"}, [](SoundEffectDefinition& d) {
        d.voiceLimit = 1;
        d.steal = Steal::DoNotPlay;
    });
    // Out, in, cock: the reload steps through its clips and holds the last until the next reload
    // resets the selection.
    RegisterDefinition("Reload", "SFX", {"ReloadOut", "ReloadIn", "ReloadCock"}, [](SoundEffectDefinition& d) {
        d.clipSelectionMethod = Selection::SequentialManualReset;
        d.voiceLimit = 2;
    });
    RegisterDefinition("ImpactBullet", "SFX", {"ImpactBullet1", "ImpactBullet2", "ImpactBullet3"},
                       [](SoundEffectDefinition& d) {
                           Spatial(d);
                           d.volumeRange.SetMinMax(0.6f, 0.9f);
                           d.pitchRange.SetMinMax(0.9f, 1.1f);
                           d.playChance = 0.6f;
                           d.voiceLimit = 5;
                       });
    RegisterDefinition("Footsteps", "SFX", {"Footstep1", "Footstep2", "Footstep3", "Footstep4"},
                       [](SoundEffectDefinition& d) {
                           d.clipSelectionMethod = Selection::Sequential;
                           d.volumeRange.SetMinMax(0.4f, 0.55f);
                           d.voiceLimit = 2;
                       });

    // The hero's own rustle under every step, and the ring of a metal floor in place of the ground.
    RegisterDefinition("FootstepsCloth", "SFX", {"HeroClothRustle"}, [](SoundEffectDefinition& d) {
        d.volumeRange.SetMinMax(0.2f, 0.3f);
        d.voiceLimit = 1;
    });
    RegisterDefinition("FootstepsMetal", "SFX", {"FootstepMetal1", "FootstepMetal2"}, [](SoundEffectDefinition& d) {
        d.clipSelectionMethod = Selection::Sequential;
        d.volumeRange.SetMinMax(0.5f, 0.6f);
        d.voiceLimit = 2;
    });
    RegisterDefinition("ArmourHit", "SFX", {"ArmourHit"}, [](SoundEffectDefinition& d) {
        d.pitchRange.SetMinMax(0.9f, 1.1f);
        d.voiceLimit = 2;
    });

    // The layers of a large explosion start with the boom on a five-source voice.
    const std::vector<const char*> layers = {"ExplosionDebris", "ExplosionRumble", "ExplosionCrackle", "ExplosionEcho",
                                             "ExplosionTail"};
    for (const char* layer : layers)
        RegisterDefinition(layer, "SFX", {layer}, [](SoundEffectDefinition& d) {
            Spatial(d);
            d.rolloffDistance.SetMinMax(10.0f, 200.0f);
            d.volumeRange.SetMinMax(0.7f, 0.9f);
        });
    RegisterDefinition("ExplosionLarge", "SFX", {"ExplosionBoom"}, [layers](SoundEffectDefinition& d) {
        Spatial(d);
        d.rolloffDistance.SetMinMax(10.0f, 200.0f);
        d.delay.SetMinMax(0.0f, 0.05f);
        d.pitchRange.SetMinMax(0.9f, 1.0f);
        for (const char* layer : layers) d.simaltaniousSounds.emplace_back(Definition(layer));
        d.steal = Steal::Oldest;
        d.voiceLimit = 2;
        d.priority = 32;
    });

    // Burning wreckage crackles for as long as it lasts.
    RegisterDefinition("FireLoop", "LevelSFX", {"FireLoop"}, [](SoundEffectDefinition& d) {
        Spatial(d);
        d.loop = true;
        d.voiceLimit = 2;
    });
    // The slow-motion whoosh is heard the same wherever the action is: it plays on the audio root.
    RegisterDefinition("SlowMotion", "SFX", {"SlowMotionWhoosh"}, [](SoundEffectDefinition& d) {
        d.attachType = SoundEffectDefinition::AttachType::Global;
        d.voiceLimit = 1;
        d.steal = Steal::Oldest;
    });
    // The title screen's thunder, one crack per bolt.
    RegisterDefinition("LightningStrike", "UI", {"ThunderCrack"}, [](SoundEffectDefinition& d) {
        d.volumeRange.SetMinMax(0.8f, 1.0f);
        d.pitchRange.SetMinMax(0.9f, 1.1f);
        d.voiceLimit = 2;
    });
    // The rising tone of a filling progress bar; fills are timed against its length.
    RegisterDefinition("BarFill", "UI", {"BarFill"}, [](SoundEffectDefinition& d) { d.voiceLimit = 1; });
    RegisterDefinition("MeterCharge", "UI", {"MeterCharge"}, [](SoundEffectDefinition& d) { d.voiceLimit = 1; });
    RegisterDefinition("UIBlip", "UI", {"UIBlip"}, [](SoundEffectDefinition& d) {
        d.pitchRange.SetMinMax(0.98f, 1.02f);
        d.voiceLimit = 2;
    });
    // A currency pack has arrived.
    RegisterDefinition("PackPurchased", "UI", {"PackPurchased"}, [](SoundEffectDefinition& d) { d.voiceLimit = 1; });
    // The HUD counters' tick: its pitch climbs through this range as a count runs.
    RegisterDefinition("CounterTick", "UI", {"UIBlip"}, [](SoundEffectDefinition& d) {
        d.pitchRange.SetMinMax(0.9f, 1.5f);
        d.voiceLimit = 2;
    });
}

// Registered at the first reset, once every static table of the game exists; the resource tables
// keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.SoundAssets", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterMixer();
    RegisterClips();
    RegisterDefinitions();
}, -100};

}  // namespace
