// Enemy costs: the after-frame work of 30 live henchmen (state machine, attack timer, hero tracking,
// placement on a parent), and a spawn plus despawn of a pre-allocated henchman from its pool.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/runtime/ObjectPoolManager.h"
#include "enemies/Enemy.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/EnemySpawnParameters.h"

namespace {

// Times henchmen in two ways: LateUpdate called directly on 30 started enemies, and a Spawn
// followed by DestroyMe of one enemy at a time with a pool filled beforehand. SetUpWorld resets
// the engine, builds the pools, camera and hero, and returns the Enemy of the Henchman template.
// Request packs that template and a parent transform into the parameters both benchmarks hand to
// Enemy::Spawn.
constexpr int kEnemies = 30;

zorvik::Enemy* SetUpWorld() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::Layers::SetName(9, "Disabled");
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 2.0f, -30.0f});
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->AddComponent<zorvik::HeroArmourController>();
    hero->AddComponent<zorvik::Hero>();
    engine::GameObject* henchman = engine::Templates::Get("Henchman");
    // A missing template is passed on as null instead of being dereferenced, and both benchmarks
    // turn that null into a reported skip.
    return henchman ? henchman->GetComponent<zorvik::Enemy>() : nullptr;
}

zorvik::EnemySpawnParameters Request(zorvik::Enemy* enemyTemplate, engine::Transform* parent) {
    zorvik::EnemySpawnParameters request;
    // The same enemy goes into both template fields, so they can never disagree about what is
    // spawned.
    request.enemyTemplate = enemyTemplate;
    request.SpawnTemplate = enemyTemplate;
    request.parentTransform = parent;
    request.parentOffsetRotation = engine::Quaternion::Identity();
    request.heroTracking = zorvik::EnemyTrackHeroType::TrackFlat;
    return request;
}

void ThirtyEnemiesAfterFrame(benchmark::State& state) {
    zorvik::Enemy* henchman = SetUpWorld();
    if (!henchman) {
        state.SkipWithError("no Henchman template");
        return;
    }
    std::vector<zorvik::Enemy*> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        // Integer halving gives 15, so the spots stand one unit apart from x = -15 for i = 0 to x
        // = 14 for i = 29.
        spot->GetTransform()->SetPosition({static_cast<float>(i - kEnemies / 2), 0.0f, 0.0f});
        zorvik::EnemySpawnParameters request = Request(henchman, spot->GetTransform());
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        // Spawn and Begin are separate steps. The pool benchmark below leaves Begin out, so it
        // times no enemy that has been started this way.
        enemy->Begin();
        enemies.push_back(enemy);
    }
    engine::Engine::RunFrames(120, 1.0f / 60.0f);  // past the entrances, attacking and idling
    for (auto _ : state) {
        // No engine frame runs inside the loop, so the enemies' Update and the engine's own frame
        // work stay out of the figure.
        for (zorvik::Enemy* enemy : enemies) enemy->LateUpdate();
        benchmark::ClobberMemory();
    }
    // The time is for all 30 enemies, while the item rate counts single ones: 1000 iterations make
    // 30000 items.
    state.SetItemsProcessed(state.iterations() * kEnemies);
    state.SetLabel("time = one frame of 30 enemies");
    engine::Statics::ResetAll();
}
BENCHMARK(ThirtyEnemiesAfterFrame)->Unit(benchmark::kMicrosecond);

void SpawnAndDespawnPreAllocated(benchmark::State& state) {
    zorvik::Enemy* henchman = SetUpWorld();
    if (!henchman) {
        state.SkipWithError("no Henchman template");
        return;
    }
    // The pool is filled before the loop, and one enemy is asked for at a time and given up before
    // the next request, so two instances are meant to cover the demand.
    zorvik::ObjectPoolManager::PreAllocatePool(henchman->GetGameObject(), 2, true);
    engine::GameObject* spot = engine::GameObject::Create("Spot");
    zorvik::EnemySpawnParameters request = Request(henchman, spot->GetTransform());
    for (auto _ : state) {
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        benchmark::DoNotOptimize(enemy);
        enemy->DestroyMe();
    }
    state.SetLabel("time = Spawn + DestroyMe");
    engine::Statics::ResetAll();
}
BENCHMARK(SpawnAndDespawnPreAllocated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
