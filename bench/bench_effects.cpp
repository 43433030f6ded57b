// Spawning an explosion effect definition: two sounds and three bursts of 20 particles into shared
// particle systems (two of them into one system), at a new place each time.
#include <benchmark/benchmark.h>

#include <string>

#include "audiofx/AudioController.h"
#include "audiofx/EffectDefinition.h"
#include "audiofx/EffectManager.h"
#include "audiofx/SharedParticleManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace {

using zorvik::EffectDefinition;
using zorvik::SharedParticleManager;
using zorvik::SoundEffectDefinition;

// Times EffectManager::SpawnEffect on one explosion definition, first with an engine frame between
// spawns and then with no frame between them. MakeScene resets the engine statics, builds the
// audio, pool and shared-particle objects, runs a few frames and only then builds the definition,
// whose bursts look up their particle systems by name among the templates, so those templates must
// exist. Both benchmarks move the spawn point 0.1 along x per iteration and empty the shared
// systems through ClearShared before the next spawn.
engine::ParticleSystem* SharedTemplate(const char* name) {
    return engine::Templates::Get(std::string("SharedParticles.") + name)->GetComponent<engine::ParticleSystem>();
}

zorvik::ParticleSpawnParameters Burst(const char* system, const engine::Vector3& offset) {
    zorvik::ParticleSpawnParameters burst;
    burst.sharedParticleSystem = SharedTemplate(system);
    // Equal ends leave the range no width, so one explosion asks for 60 particles: 40 in Debris
    // and 20 in Dust.
    burst.emitCount = zorvik::MinMaxValue(20.0f, 20.0f);
    burst.offsetPosition = offset;
    return burst;
}

EffectDefinition* MakeScene() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::AudioMixerGroup* sfx = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
    engine::GameObject* root = engine::GameObject::Create("AudioRoot");
    // The root stays inactive while its components are added and wired, so both managers already
    // have their settings when it is switched on.
    root->SetActive(false);
    auto* defaults = engine::World::CreateAsset<SoundEffectDefinition>("Defaults");
    defaults->audioMixerGroup = sfx;
    root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
    root->AddComponent<zorvik::SoundEffectManager>()->audioSource2D = root->AddComponent<engine::AudioSource>();
    root->SetActive(true);
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject::Create("SharedParticles")->AddComponent<SharedParticleManager>();
    engine::Engine::RunFrames(3);

    // The callback borrows sfx by reference, so it has to run before MakeScene returns. The
    // GetComponent after it relies on that too, as the callback is what adds the EffectDefinition.
    engine::GameObject* templateObject = engine::Templates::Build("Explosion", [&](engine::GameObject& r) {
        auto* effect = r.AddComponent<EffectDefinition>();
        for (const char* name : {"Boom", "Debris"}) {
            auto* sound = engine::World::CreateAsset<SoundEffectDefinition>(name);
            sound->audioMixerGroup = sfx;
            sound->clips.emplace_back(engine::AudioClip::Create(name, 2.0f));
            sound->spatialBlend = 1.0f;
            // Both sounds are meant to start at each spawn, so once two voices of a sound are
            // still playing, a further start has to take one over.
            sound->voiceLimit = 2;
            sound->steal = SoundEffectDefinition::StealBehaviour::Oldest;
            effect->soundEffects.emplace_back(sound);
        }
        // Both Debris bursts name the same system and differ only in offset, half a unit to either
        // side, so one spawn emits into that system twice.
        effect->particleEffects = {Burst("Debris", {-0.5f, 0.2f, 0.0f}), Burst("Debris", {0.5f, 0.2f, 0.0f}),
                                   Burst("Dust", {})};
    });
    return templateObject->GetComponent<EffectDefinition>();
}

// The systems' particles are dropped after each spawn so every burst emits its full count.
void ClearShared() {
    for (const auto& system : SharedParticleManager::GetInstance()->particleSystems) system->Clear(false);
}

// A frame passes between spawns (outside the timing), so both sounds start every time.
void SpawnExplosionOncePerFrame(benchmark::State& state) {
    // The library may call a benchmark function several times while it looks for an iteration
    // count. Rebuilding the scene here keeps sounds and particles of one call out of the next.
    EffectDefinition* explosion = MakeScene();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.1f;
        zorvik::EffectManager::SpawnEffect(explosion, {x, 0.0f, 0.0f}, engine::Quaternion::Identity(), nullptr);
        // Clearing is inside the timed part here and in the benchmark below, so both figures
        // include it.
        ClearShared();
        state.PauseTiming();
        engine::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(SpawnExplosionOncePerFrame)->Unit(benchmark::kMicrosecond);

// Many spawns in one frame: the sounds are refused after the first start of the frame, the bursts
// all emit.
void SpawnExplosionsInOneFrame(benchmark::State& state) {
    EffectDefinition* explosion = MakeScene();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.1f;
        zorvik::EffectManager::SpawnEffect(explosion, {x, 0.0f, 0.0f}, engine::Quaternion::Identity(), nullptr);
        ClearShared();
    }
}
BENCHMARK(SpawnExplosionsInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
