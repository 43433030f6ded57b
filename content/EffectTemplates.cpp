// The effect definitions that hits, explosions, the hero and weapons play: sounds and bursts into
// the shared particle systems, with the explosion's shake and screen flash and the hurt vignette.
#include <memory>
#include <string>
#include <vector>

#include "audiofx/EffectDefinition.h"
#include "audiofx/SoundEffectDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "hero/CameraShakeEffect.h"

namespace {

using zorvik::EffectDefinition;
using zorvik::MinMaxValue;
using zorvik::ParticleSpawnParameters;
using zorvik::SoundEffectDefinition;

zorvik::SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

ParticleSpawnParameters Burst(const char* system, float min, float max, const engine::Vector3& offset = {},
                              const engine::Vector3& rotation = {}) {
    ParticleSpawnParameters burst;
    if (engine::GameObject* templateObject = engine::Templates::Get(std::string("SharedParticles.") + system))
        burst.sharedParticleSystem = templateObject->GetComponent<engine::ParticleSystem>();
    burst.emitCount = MinMaxValue(min, max);
    burst.offsetPosition = offset;
    burst.offsetRotation = rotation;
    return burst;
}

template <class F>
void RegisterEffect(const char* name, F build) {
    engine::Templates::Register(name, [build](engine::GameObject& root) { build(*root.AddComponent<EffectDefinition>(), root); });
}

// The explosion's falling debris: a second layer under the boom, heard further than it is seen.
void RegisterDebrisSound() {
    engine::Resources::Register("SoundDefinitions", "ExplosionDebris", []() -> std::unique_ptr<engine::Object> {
        auto definition = std::make_unique<SoundEffectDefinition>("ExplosionDebris");
        if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
            definition->audioMixerGroup = mixer->FindGroup("SFX");
        definition->clips.emplace_back(engine::Resources::Load<engine::AudioClip>("SoundClips/ExplosionDebris"));
        definition->spatialBlend = 1.0f;
        definition->rolloffDistance.SetMinMax(10.0f, 150.0f);
        definition->volumeRange.SetMinMax(0.6f, 0.8f);
        definition->voiceLimit = 2;
        return definition;
    });
}

void RegisterEffects() {
    RegisterEffect("BulletImpactEffect", [](EffectDefinition& effect, engine::GameObject&) {
        effect.soundEffects.emplace_back(Sound("ImpactBullet"));
        effect.particleEffects.push_back(Burst("Sparks", 6.0f, 10.0f));
        effect.particleEffects.push_back(Burst("Debris", 1.0f, 3.0f));
    });
    // Two debris bursts a little apart, the ring of dust, the shake and the flash.
    RegisterEffect("ExplosionEffect", [](EffectDefinition& effect, engine::GameObject& root) {
        effect.soundEffects.emplace_back(Sound("ExplosionLarge"));
        effect.soundEffects.emplace_back(Sound("ExplosionDebris"));
        effect.particleEffects.push_back(Burst("Debris", 15.0f, 20.0f, {-0.5f, 0.2f, 0.0f}, {-30.0f, 0.0f, 0.0f}));
        effect.particleEffects.push_back(Burst("Debris", 15.0f, 20.0f, {0.5f, 0.2f, 0.0f}, {30.0f, 0.0f, 0.0f}));
        effect.particleEffects.push_back(Burst("Dust", 12.0f, 16.0f));
        auto* shake = root.AddComponent<zorvik::CameraShakeEffect>();
        shake->amplitude = 0.4f;
        shake->frequency = 12.0f;
        shake->duration = 0.6f;
        shake->shakeOnStart = false;  // the definition shakes where the effect spawns
        effect.cameraShake = shake;
        effect.screenFlash = true;
    });
    RegisterEffect("HurtEffect", [](EffectDefinition& effect, engine::GameObject&) {
        effect.particleEffects.push_back(Burst("Blood", 8.0f, 12.0f));
        effect.damageScreen = true;
    });
    // A hit that the worn armour takes: sparks off the plate instead of blood.
    RegisterEffect("ArmourImpactEffect", [](EffectDefinition& effect, engine::GameObject&) {
        effect.soundEffects.emplace_back(Sound("ArmourHit"));
        effect.particleEffects.push_back(Burst("Sparks", 8.0f, 12.0f));
        effect.damageScreen = true;
    });
    RegisterEffect("NewWeaponEffect", [](EffectDefinition& effect, engine::GameObject&) {
        effect.soundEffects.emplace_back(Sound("UIBlip"));
        effect.particleEffects.push_back(Burst("Sparks", 20.0f, 20.0f, {}, {-90.0f, 0.0f, 0.0f}));
    });
    RegisterEffect("MuzzleFlashEffect", [](EffectDefinition& effect, engine::GameObject&) {
        effect.particleEffects.push_back(Burst("MuzzleSmoke", 2.0f, 3.0f));
    });
}

// Registered before the template and resource tables take their baselines, so resets keep them.
const engine::Statics::Registration content{"Content.EffectTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterDebrisSound();
    RegisterEffects();
}, -100};

}  // namespace
