#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace {

// 1,000 rays through a field of 500 static colliders; the figure is per batch of 1,000.
void RaycastsAgainst500Colliders(benchmark::State& state) {
    engine::Statics::ResetAll();
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* go = engine::GameObject::Create("c");
        go->GetTransform()->SetPosition({static_cast<float>(i % 25) * 4.0f, static_cast<float>(i / 25) * 2.0f, 10.0f});
        if (i % 2) go->AddComponent<engine::BoxCollider>();
        else go->AddComponent<engine::SphereCollider>();
    }
    engine::Physics::SyncTransforms();
    engine::RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        for (int r = 0; r < 1000; ++r) {
            const engine::Vector3 origin{static_cast<float>(r % 100), static_cast<float>(r % 40), 0.0f};
            hits += engine::Physics::Raycast(origin, {0.01f, 0.0f, 1.0f}, hit, 50.0f) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Statics::ResetAll();
}
BENCHMARK(RaycastsAgainst500Colliders)->Unit(benchmark::kMicrosecond);

// One physics step with 200 awake bodies tumbling in a box.
void StepWith200AwakeBodies(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::GameObject* floor = engine::GameObject::Create("floor");
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("b");
        go->GetTransform()->SetPosition({static_cast<float>(i % 20) * 1.5f - 15.0f, 1.0f + static_cast<float>(i / 20) * 1.5f, 0.0f});
        if (i % 2) go->AddComponent<engine::BoxCollider>();
        else go->AddComponent<engine::SphereCollider>();
        bodies.push_back(go->AddComponent<engine::Rigidbody>());
    }
    engine::Physics::SyncTransforms();
    int step = 0;
    for (auto _ : state) {
        if (++step % 50 == 0)  // keep them all awake and moving
            for (engine::Rigidbody* b : bodies) b->AddForce({0, 20, 0}, engine::ForceMode::VelocityChange);
        engine::Physics::Simulate(0.02f);
    }
    int awake = 0;
    for (engine::Rigidbody* b : bodies) awake += b->IsSleeping() ? 0 : 1;
    state.counters["awake"] = awake;
    engine::Statics::ResetAll();
}
BENCHMARK(StepWith200AwakeBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
