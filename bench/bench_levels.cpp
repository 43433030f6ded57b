// Frame cost of a level's script tree: many idle sequence nodes and a few counting down, against an
// empty frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelSequence.h"

namespace {

// Runs before and after each benchmark body, which the library may call several times while it
// settles on an iteration count. Objects left from one call would otherwise add to the next call's
// frames.
void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
}

// Both benchmarks include the same hero, so the difference between their times comes from the
// sequence tree.
void AddHero() {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->AddComponent<zorvik::HeroArmourController>();
    hero->AddComponent<zorvik::Hero>();
}

void EmptyFrame(benchmark::State& state) {
    Fresh();
    AddHero();
    // One untimed frame takes the first-frame work out of the measurement.
    engine::Engine::RunFrame();
    for (auto _ : state) engine::Engine::RunFrame();
    Fresh();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

// A root with ten branches of a hundred nodes each; `counting` of them wait on a long delay.
void FrameWithSequenceNodes(benchmark::State& state) {
    Fresh();
    AddHero();
    engine::GameObject* level = engine::GameObject::Create("Level");
    // The level is inactive while the tree is built. Every sequence is added beneath it, so they
    // all become active together with their parents and children in place.
    level->SetActive(false);
    engine::GameObject* rootObject = engine::GameObject::Create("Root");
    rootObject->GetTransform()->SetParent(level->GetTransform(), false);
    std::vector<zorvik::LevelSequence*> nodes;
    for (int branch = 0; branch < 10; ++branch) {
        engine::GameObject* branchObject = engine::GameObject::Create("Branch" + std::to_string(branch));
        branchObject->GetTransform()->SetParent(rootObject->GetTransform(), false);
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* leaf = engine::GameObject::Create("Node" + std::to_string(i));
            leaf->GetTransform()->SetParent(branchObject->GetTransform(), false);
            nodes.push_back(leaf->AddComponent<zorvik::LevelSequence>());
        }
        branchObject->AddComponent<zorvik::LevelSequence>();
    }
    rootObject->AddComponent<zorvik::LevelSequence>();
    level->SetActive(true);
    const int64_t counting = state.range(0);
    // Stepping by 37 spreads the waiting nodes out: 20 of them take indices 0, 37, 74 up to 703,
    // across the first eight branches. As 37 and 1000 share no factor, no index repeats within the
    // first 1000. The delay is far too long to run out during the benchmark.
    for (int64_t i = 0; i < counting; ++i) nodes[static_cast<size_t>(i * 37 % 1000)]->DelayAction(1.0e9f, [] {});
    engine::Engine::RunFrame();
    for (auto _ : state) engine::Engine::RunFrame();
    // The 11 are the ten branch sequences and the root's, giving 1011 with the leaves.
    state.counters["nodes"] = static_cast<double>(nodes.size() + 11);
    Fresh();
}
BENCHMARK(FrameWithSequenceNodes)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
