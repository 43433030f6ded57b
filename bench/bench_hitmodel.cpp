// Shootable::Impact on targets with hit points and no effect table: 10,000 hits per iteration
// across 100 targets, each hit a new shot so the same-shot rule never shortens the work.
#include <benchmark/benchmark.h>

#include <vector>

#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int kTargets = 100;
constexpr int kHits = 10000;

void TenThousandImpacts(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    std::vector<zorvik::Shootable*> targets;
    for (int i = 0; i < kTargets; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->SetActive(false);
        object->GetTransform()->SetPosition({static_cast<float>(i), 1.0f, 0.0f});
        auto* shootable = object->AddComponent<zorvik::Shootable>();
        shootable->Collider = object->AddComponent<engine::BoxCollider>();
        auto* health = object->AddComponent<zorvik::Health>();
        health->maxHealth = 1e30f;  // never dies, so every hit takes the full road
        shootable->Health = health;
        object->SetActive(true);
        targets.push_back(shootable);
    }
    zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
    hit.weaponProjectileInfo.damage = 10.0f;
    for (auto _ : state) {
        for (int i = 0; i < kHits; ++i) {
            hit.weaponProjectileInfo.projectileId = i;
            const zorvik::ImpactResult result = targets[static_cast<size_t>(i % kTargets)]->Impact(hit);
            benchmark::DoNotOptimize(result.damage);
        }
    }
    state.SetItemsProcessed(state.iterations() * kHits);
    state.SetLabel("items = Impact calls");
    engine::Statics::ResetAll();
}
BENCHMARK(TenThousandImpacts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
