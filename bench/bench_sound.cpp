// The voice pool's frame: 44 active voices following their sources plus 20 play requests.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using zorvik::SoundEffectDefinition;
using zorvik::SoundEffectManager;

// Handles the benchmarks need after the setup; the pointers are borrowed, and nothing here frees
// them.
struct Scene {
    SoundEffectManager* manager = nullptr;
    SoundEffectDefinition* shots = nullptr;
    std::vector<engine::GameObject*> sources;
};

// Authored definitions always name their group (a missing one is logged on every play).
SoundEffectDefinition* Looping(const std::string& name, int limit, int layers, engine::AudioMixerGroup* group) {
    auto* definition = engine::World::CreateAsset<SoundEffectDefinition>(name);
    definition->audioMixerGroup = group;
    definition->clips.emplace_back(engine::AudioClip::Create(name, 2.0f));
    // The clips are 2 seconds long; looping keeps the voices busy however long the benchmark runs.
    definition->loop = true;
    definition->voiceLimit = limit;
    definition->steal = SoundEffectDefinition::StealBehaviour::Oldest;
    // Each layer is a looping definition of its own, attached to the main one. A layer gets no
    // voice limit or steal rule here, so it keeps the defaults.
    for (int i = 0; i < layers; ++i) {
        auto* layer = engine::World::CreateAsset<SoundEffectDefinition>(name + "Layer");
        layer->clips.emplace_back(engine::AudioClip::Create(name + "Layer", 2.0f));
        layer->loop = true;
        layer->audioMixerGroup = group;
        definition->simaltaniousSounds.emplace_back(layer);
    }
    return definition;
}

// Every voice busy: 20 with the requested definition (so each request takes over the oldest), 20
// with another, 4 layered ones.
Scene MakeScene() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    Scene scene;
    engine::GameObject* root = engine::GameObject::Create("AudioRoot");
    // The root stays inactive until both components are on it, so they are switched on together
    // rather than one before the other exists.
    root->SetActive(false);
    root->AddComponent<zorvik::AudioController>();
    scene.manager = root->AddComponent<SoundEffectManager>();
    root->SetActive(true);
    engine::Engine::RunFrames(3);

    engine::AudioMixerGroup* sfx = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
    scene.shots = Looping("Shot", 20, 0, sfx);
    SoundEffectDefinition* hum = Looping("Hum", 20, 0, sfx);
    SoundEffectDefinition* blast = Looping("Blast", 4, 4, sfx);
    // Sources 0 to 19 play the shot, 20 to 39 the hum and 40 to 43 the blast. That is 20 + 20 + 4
    // = 44 plays, bringing each definition exactly to its voice limit without a takeover during
    // setup.
    for (int i = 0; i < 44; ++i) {
        engine::GameObject* source = engine::GameObject::Create("Source");
        source->GetTransform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        scene.sources.push_back(source);
        SoundEffectManager::Play(i < 20 ? scene.shots : i < 40 ? hum : blast, source, 0.0f, 0);
    }
    return scene;
}

void VoicePoolRequestsAndAfterFramePass(benchmark::State& state) {
    Scene scene = MakeScene();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        // Gives the voices a new position to follow in each pass. All sources share the same
        // point, so the one-unit spacing from the setup is gone after the first pass.
        for (engine::GameObject* source : scene.sources) source->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        // Sources 0 to 19 are the ones that already play the shot, and its limit of 20 is reached,
        // so these requests exercise the takeover path.
        for (int i = 0; i < 20; ++i) SoundEffectManager::Play(scene.shots, scene.sources[static_cast<size_t>(i)], 0.0f, 0);
        // Called directly instead of running a frame, so the time covers the requests and this
        // pass without the rest of the engine.
        scene.manager->LateUpdate();
    }
    // Read after the loop as a check on the load: the count should still reflect the 44 plays of
    // the setup.
    state.counters["active"] = scene.manager->activeEffects;
    state.counters["voices"] = static_cast<double>(SoundEffectManager::SoundInstances().size() +
                                                   SoundEffectManager::SimSoundInstances().size());
}
BENCHMARK(VoicePoolRequestsAndAfterFramePass)->Unit(benchmark::kMicrosecond);

void WholeFrameWithTheBusyPool(benchmark::State& state) {
    Scene scene = MakeScene();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) SoundEffectManager::Play(scene.shots, scene.sources[static_cast<size_t>(i)], 0.0f, 0);
        // Here the sources stand still and the engine runs its whole frame, so the difference from
        // the benchmark above is not the frame's overhead alone.
        engine::Engine::RunFrame();
    }
    state.counters["active"] = scene.manager->activeEffects;
}
BENCHMARK(WholeFrameWithTheBusyPool)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
