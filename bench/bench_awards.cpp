// Award costs for 30 live henchmen of the game's template, against a budget of 20 us of machine
// time per frame: the quiet frame (every enemy's award steps, kill objectives and the eye and limb
// values on its renderer) and the frame in which one blast kills all 30 (each kill's award rules,
// then the after-frame resolution into one multi-kill).
#include <benchmark/benchmark.h>

#include <vector>

#include "combat/Health.h"
#include "combat/ImpactResult.h"
#include "combat/WeaponId.h"
#include "core/runtime/ObjectPoolManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAwards.h"
#include "enemies/EnemyObjectives.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/EnemySpawnParameters.h"
#include "screens/CalloutManager.h"

namespace {

constexpr int kEnemies = 30;
constexpr double kBudgetMicroseconds = 20.0;

// The three vectors run in parallel: index i is the same enemy in each, which the kill round
// relies on.
struct World {
    std::vector<zorvik::Enemy*> enemies;
    std::vector<zorvik::EnemyAwards*> awards;
    std::vector<zorvik::EnemyObjectives*> objectives;
};

// Builds the scene from a clean static state and fills the world with live enemies. Returns false,
// with the vectors still empty, when there is no Henchman template or it carries no Enemy; callers
// must then skip the run.
bool SetUpWorld(World& world) {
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
    // The callout registry is optional here: without its template the setup simply goes on, unlike
    // the henchman's below.
    if (engine::GameObject* registry = engine::Templates::Get("CalloutManager"))
        engine::Instantiate(registry)->SetActive(true);
    engine::GameObject* henchmanObject = engine::Templates::Get("Henchman");
    zorvik::Enemy* henchman = henchmanObject ? henchmanObject->GetComponent<zorvik::Enemy>() : nullptr;
    if (!henchman) return false;
    for (int i = 0; i < kEnemies; ++i) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        // Integer halving puts the row at x = -15 to 14, one unit apart, all at z = 0 and so 30
        // units in front of the camera's position.
        spot->GetTransform()->SetPosition({static_cast<float>(i - kEnemies / 2), 0.0f, 0.0f});
        zorvik::EnemySpawnParameters request;
        request.enemyTemplate = henchman;
        request.SpawnTemplate = henchman;
        request.parentTransform = spot->GetTransform();
        request.parentOffsetRotation = engine::Quaternion::Identity();
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        enemy->Begin();
        world.enemies.push_back(enemy);
        world.awards.push_back(enemy->GetGameObject()->GetComponent<zorvik::EnemyAwards>());
        world.objectives.push_back(enemy->GetGameObject()->GetComponent<zorvik::EnemyObjectives>());
    }
    // Two simulated seconds (120 / 60) pass before anything is timed, so the cost of the first
    // frames after spawning stays out of the results.
    engine::Engine::RunFrames(120, 1.0f / 60.0f);
    return true;
}

// Call this after the timed loop, when the iteration count is complete. The budget is only printed
// beside the measured time; exceeding it fails nothing. Items are enemies, so 10 iterations count
// as 300 items.
void Budget(benchmark::State& state) {
    state.counters["budget_us"] = kBudgetMicroseconds;
    state.SetItemsProcessed(state.iterations() * kEnemies);
}

void QuietFrameOfThirtyEnemies(benchmark::State& state) {
    World world;
    if (!SetUpWorld(world)) {
        state.SkipWithError("no Henchman template");
        return;
    }
    for (auto _ : state) {
        // The components are stepped by hand, so the rest of the engine frame is not in the time.
        // Each pass covers all enemies before the next begins, which keeps every Update ahead of
        // the first LateUpdate.
        for (zorvik::EnemyAwards* awards : world.awards) awards->Update();
        for (zorvik::EnemyObjectives* objectives : world.objectives) objectives->Update();
        for (zorvik::EnemyAwards* awards : world.awards) awards->LateUpdate();
        for (zorvik::Enemy* enemy : world.enemies) enemy->UpdateFlailValues();
        benchmark::ClobberMemory();
    }
    Budget(state);
    state.SetLabel("time = one frame of 30 enemies' awards, objectives, eyes and limbs");
    engine::Statics::ResetAll();
}
BENCHMARK(QuietFrameOfThirtyEnemies)->Unit(benchmark::kMicrosecond);

void FrameOfOneBlastKillingThirty(benchmark::State& state) {
    World world;
    if (!SetUpWorld(world)) {
        state.SkipWithError("no Henchman template");
        return;
    }
    // One result serves all 30 enemies. The explosion type is set both on the impact and on its
    // projectile info, so the two agree whichever one a rule reads.
    zorvik::ImpactResult killing;
    killing.wasKilled = true;
    killing.victomType = zorvik::VictomType::Enemy;
    killing.impactInfo.type = zorvik::ImpactType::Explosion;
    killing.impactInfo.weaponProjectileInfo.impactType = zorvik::ImpactType::Explosion;
    killing.impactInfo.weaponProjectileInfo.weaponId = zorvik::WeaponId::Grenade;
    killing.impactInfo.weaponProjectileInfo.sprayId = -1;
    for (auto _ : state) {
        state.PauseTiming();
        // The same frame's deaths, then a fresh window for the next round.
        for (size_t i = 0; i < world.enemies.size(); ++i) {
            // No engine frame runs inside this loop, so FrameCount stays the same in every round.
            // The deaths are therefore stamped again by hand and the award state is reset, which
            // lets the same enemies be killed on each iteration.
            world.enemies[i]->health->deathFrame = static_cast<int32_t>(engine::Time::FrameCount());
            world.awards[i]->OnReset();
        }
        // This static is shared by all enemies. Setting it one frame back, say to 119 when the
        // count is 120, makes the last kill belong to an earlier frame than the deaths stamped
        // above.
        zorvik::EnemyAwards::lastKillFrame = engine::Time::FrameCount() - 1;
        state.ResumeTiming();
        for (zorvik::EnemyAwards* awards : world.awards) awards->Update();
        // All 30 impacts are delivered before any LateUpdate runs, so the resolution sees the
        // complete blast. Merging these loops into one per enemy would let the first enemy resolve
        // before the others had reported their kills.
        for (zorvik::EnemyAwards* awards : world.awards) awards->OnImpact(killing);
        for (zorvik::EnemyAwards* awards : world.awards) awards->LateUpdate();
        for (zorvik::Enemy* enemy : world.enemies) enemy->UpdateFlailValues();
        benchmark::ClobberMemory();
        state.PauseTiming();
        // The window closes in the next frame; its callout goes back to the pool unseen.
        zorvik::EnemyAwards::lastKillFrame = engine::Time::FrameCount() - 1;
        // Moving the kill frame back stands in for the clock moving on, so this second LateUpdate
        // plays the part of the next frame. It runs with the timer paused because only the frame
        // of the blast is being measured.
        for (zorvik::EnemyAwards* awards : world.awards) awards->LateUpdate();
        zorvik::ObjectPoolManager::EndOfLevelAutoPool();
        state.ResumeTiming();
    }
    Budget(state);
    state.SetLabel("time = the frame of 30 kills: award rules, resolution, eyes and limbs");
    engine::Statics::ResetAll();
}
BENCHMARK(FrameOfOneBlastKillingThirty)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
