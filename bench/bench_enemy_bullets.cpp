// The physics-step work of 100 danger bullets in flight within reach of their target, so that every
// bullet runs the danger-bullet hit test's overlap query at every step (the hero's body lies off the
// hero layers, so no test ever resolves), beside the count of heap allocations made by those steps.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "combat/TargetingInfo.h"
#include "core/runtime/LayerManager.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/EnemyBullet.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every allocation is counted; the replacements pair malloc with free, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

std::vector<zorvik::EnemyBullet*> SetUpScene() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    zorvik::LayerManager::Initialise();
    const int hero = engine::Layers::NameToLayer(zorvik::Constants::Layers::Hero);
    auto* mask = engine::GameObject::Create("HeroMask")->AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = 1u << hero;
    zorvik::LayerManager::heroLayerMask = mask;
    // Twenty bodies on the hero layer around the target, none of them the hero's.
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* other = engine::GameObject::Create("HeroLayerBox");
        other->SetLayer(hero);
        other->GetTransform()->SetPosition({(i % 5) * 0.3f - 0.6f, 1.0f + (i / 5) * 0.3f, 0.5f});
        other->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    }
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->SetActive(false);
    auto* armour = heroObject->AddComponent<zorvik::HeroArmourController>();
    heroObject->AddComponent<zorvik::Hero>()->ArmourController = armour;
    heroObject->SetActive(true);

    std::vector<zorvik::EnemyBullet*> bullets;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* go = engine::GameObject::Create("DangerBullet");
        go->SetActive(false);
        go->GetTransform()->SetPosition({(i % 10) * 0.01f, 1.0f + (i / 10) * 0.01f, 0.0f});
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.5f);
        sphere->SetIsTrigger(true);
        auto* bullet = go->AddComponent<zorvik::EnemyBullet>();
        bullet->sphereCollider = sphere;
        bullet->dangerous = true;
        bullet->speed = 0.001f;
        bullet->bulletLength = 0.0f;
        go->SetActive(true);
        zorvik::WeaponProjectileInfo record;
        record.Initialise();
        record.targetingInfo = zorvik::TargetingInfo({0.05f, 1.05f, 0.0f}, nullptr, false);
        bullet->Launched(record);
        bullets.push_back(bullet);
    }
    return bullets;
}

void BM_DangerBulletPhysicsStep(benchmark::State& state) {
    const std::vector<zorvik::EnemyBullet*> bullets = SetUpScene();
    // Warm-up: the first steps size the physics world's reused lists (and the danger bullets switch
    // back to their own layer); what they allocate is shown apart.
    const long beforeWarmUp = allocations.load(std::memory_order_relaxed);
    for (int step = 0; step < 30; ++step)
        for (zorvik::EnemyBullet* bullet : bullets) bullet->FixedUpdate();
    state.counters["warm_up_allocations"] = static_cast<double>(allocations.load(std::memory_order_relaxed) - beforeWarmUp);
    long allocated = 0;
    long steps = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        for (zorvik::EnemyBullet* bullet : bullets) bullet->FixedUpdate();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        ++steps;
    }
    state.counters["allocations_per_step"] = steps ? static_cast<double>(allocated) / static_cast<double>(steps) : 0.0;
    engine::Statics::ResetAll();
}
BENCHMARK(BM_DangerBulletPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
