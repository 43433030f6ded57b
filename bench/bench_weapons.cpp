// The weapon's own work in one frame: a 30-per-second weapon firing and launching its shot, and a
// shotgun queueing and launching 8 pellets. The engine frame between the trigger call and the
// after-frame launch (which flies the bullets) is not timed.
#include <benchmark/benchmark.h>

#include "combat/Bullet.h"
#include "combat/Weapon.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

// One frame lasts as long as the gap between two shots at 30 per second, so a shot falls due in
// each iteration.
constexpr float kFrame = 1.0f / 30.0f;

// Returns a weapon ready to fire, owned by the scene and valid until the next reset. The pool
// manager exists before the weapon is activated, and the weapon is activated only after its
// muzzle, projectile and other settings are in place.
zorvik::Weapon* SetUpWeapon(int burst) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    zorvik::LayerManager::Initialise();
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* bullet = engine::Templates::Build("Bullet", [](engine::GameObject& root) {
        root.AddComponent<zorvik::Bullet>();
    });
    // An empty template satisfies the weapon's fire effect while adding no effect work to the
    // timing.
    engine::GameObject* flash = engine::Templates::Build("Flash", [](engine::GameObject&) {});
    engine::GameObject* object = engine::GameObject::Create("Weapon");
    object->SetActive(false);
    auto* weapon = object->AddComponent<zorvik::Weapon>();
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
    muzzle->GetTransform()->SetParent(object->GetTransform(), false);
    weapon->muzzel = muzzle->GetTransform();
    weapon->projectile = bullet->GetComponent<zorvik::Projectile>();
    weapon->fireEffect = flash;
    weapon->bulletsPerSecond = 30.0f;
    // The number of iterations is chosen by the benchmark library, so a finite magazine could run
    // dry while measured.
    weapon->infiniteAmmo = true;
    weapon->burst = burst;
    weapon->recoilX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    weapon->recoilY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // A burst fires on the press, while a single-shot weapon keeps its default trigger type. Fire
    // makes the same test to choose which trigger method to call, so the two conditions must stay
    // alike.
    if (burst > 1) weapon->triggerType = zorvik::TriggerType::TriggerPressed;
    object->SetActive(true);
    return weapon;
}

// Each iteration times two separate parts: the trigger call, then the late update that launches
// what it queued. The order has to stay, as the late update has nothing to launch before the
// trigger.
void Fire(benchmark::State& state, int burst) {
    zorvik::Weapon* weapon = SetUpWeapon(burst);
    const engine::Ray aim({0, 0, 0}, {0, 0, 1});
    const zorvik::TargetingInfo target({0, 0, 40}, nullptr, false);
    for (auto _ : state) {
        if (burst > 1)
            weapon->OnTriggerPressed(aim, target);
        else
            weapon->OnTriggerHeld(aim, target);
        state.PauseTiming();
        // This frame moves the game clock on by 1/30 of a second, without which the weapon would
        // not be due to fire again.
        engine::Engine::RunFrame(kFrame);
        state.ResumeTiming();
        weapon->WeaponLateUpdate();
    }
    engine::Statics::ResetAll();
}

void AutomaticWeaponFiresAndLaunches(benchmark::State& state) { Fire(state, 1); }
// The burst of 8 also switches both the weapon and the loop to the pressed trigger.
void ShotgunQueuesAndLaunchesEightPellets(benchmark::State& state) { Fire(state, 8); }
BENCHMARK(AutomaticWeaponFiresAndLaunches)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShotgunQueuesAndLaunchesEightPellets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
