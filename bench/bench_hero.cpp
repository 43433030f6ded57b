// The hero's frame and after-frame steps while a finger holds the trigger: aiming through the view
// camera with auto-aim among 500 colliders, the aim pose and the held weapon's trigger calls.
#include <benchmark/benchmark.h>

#include "combat/Weapon.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/LayerManager.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Touch.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"

namespace {

// Times the hero's per-frame work with a trigger finger down, and the target search by itself.
// Both benchmarks reset the engine, set the static layer masks the hero aims with and lay out 500
// boxes in the same grid. The first then instantiates the Hero template and the camera rig, hands
// over a weapon and injects a touch across two frames before it calls Update and LateUpdate
// directly. The second gives a bare Hero one fixed ray.
constexpr int kColliders = 500;
// Layers are bit positions in a mask: 1u << 10 is 1024, and together with layer 11 the mask is
// 3072.
constexpr int kAutoAimLayer = 10;
constexpr int kShootableLayer = 11;

// The mask lives on a new scene object, so it has to be made after ResetAll, as both callers do.
zorvik::ProxyLayerMask* MaskOf(uint32_t bits) {
    auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = bits;
    return mask;
}

// The finger id is fixed at 0, so touches made by separate calls count as one finger going from
// Began to Stationary.
engine::Touch Finger(engine::TouchPhase phase, engine::Vector2 at) {
    engine::Touch touch;
    touch.fingerId = 0;
    touch.position = at;
    touch.phase = phase;
    return touch;
}

// 0: both steps; 1: the frame step only; 2: the after-frame step only.
void HeroFrameWithAutoAim(benchmark::State& state) {
    const int64_t steps = state.range(0);
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
    zorvik::LayerManager::autoAimLayerMask = MaskOf(1u << kAutoAimLayer);
    // The auto-aim layer is in this mask as well, so boxes that attract the aim can also be shot,
    // while the zero mask below selects no layer at all.
    zorvik::LayerManager::heroShootableLayerMask = MaskOf((1u << kAutoAimLayer) | (1u << kShootableLayer));
    zorvik::LayerManager::autoAimAlwaysHitLayerMask = MaskOf(0u);
    for (int i = 0; i < kColliders; ++i) {
        engine::GameObject* box = engine::GameObject::Create("Box");
        // One box in five is an auto-aim target: 100 of them among 400 that are merely shootable.
        box->SetLayer(i % 5 == 0 ? kAutoAimLayer : kShootableLayer);
        // The grid has 25 columns from x = -25 to 23, five rows from y = 0 to 8 and four depths
        // from z = 20 to 35. Box 130 lands in column 5, row 0, depth 1, at (-15, 0, 25). As 25
        // divides by 5, the auto-aim boxes fill whole columns at x = -25, -15, -5, 5 and 15.
        box->GetTransform()->SetPosition(
            {static_cast<float>(i % 25) * 2.0f - 25.0f, static_cast<float>(i / 25 % 5) * 2.0f, 20.0f + (i / 125) * 5.0f});
        box->AddComponent<engine::BoxCollider>();
    }
    const engine::GameObject* heroTemplate = engine::Templates::Get("Hero");
    if (!heroTemplate) {
        state.SkipWithError("no Hero template");
        return;
    }
    zorvik::Hero* hero =
        engine::Instantiate(heroTemplate, engine::Vector3::Zero(), engine::Quaternion::Identity())->GetComponent<zorvik::Hero>();
    hero->Spawn();
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::Run, 0.0f, 0.0f);
    // The level's camera rig, which the hero aims through.
    engine::Instantiate(engine::Templates::Get("LevelHeroCamera"));
    engine::GameObject* rifleObject = engine::GameObject::Create("Rifle");
    auto* rifle = rifleObject->AddComponent<zorvik::Weapon>();
    rifle->ammoMax = 30;
    rifle->ammo = 30;
    rifle->automatic = true;
    rifle->bulletsPerSecond = 10.0f;
    hero->ChangeWeapon(rifleObject, false);
    // Aim a little off the grid so that auto-aim has to search.
    const engine::Vector2 at{430.0f, 260.0f};
    // The touch is injected anew for the second frame, so the finger is seen first pressed and
    // then held. No frame runs in the timed loop, so the held touch is the last one the engine was
    // given.
    engine::InputInjector::AddTouch(Finger(engine::TouchPhase::Began, at));
    engine::Engine::RunFrame(1.0f / 60.0f);
    engine::InputInjector::AddTouch(Finger(engine::TouchPhase::Stationary, at));
    engine::Engine::RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        if (steps != 2) hero->Update();
        if (steps != 1) hero->LateUpdate();
        benchmark::DoNotOptimize(hero->aimDirection);
    }
    // Shows whether the hero was still shooting after the loop; a 0 means the figures do not
    // describe a firing hero.
    state.counters["shooting"] = hero->IsShooting() ? 1.0 : 0.0;
    engine::Statics::ResetAll();
}
BENCHMARK(HeroFrameWithAutoAim)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The aim-point search alone: the casts of one touch ray with auto-aim.
void AimPointWithAutoAim(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    zorvik::LayerManager::autoAimLayerMask = MaskOf(1u << kAutoAimLayer);
    zorvik::LayerManager::heroShootableLayerMask = MaskOf((1u << kAutoAimLayer) | (1u << kShootableLayer));
    zorvik::LayerManager::autoAimAlwaysHitLayerMask = MaskOf(0u);
    for (int i = 0; i < kColliders; ++i) {
        engine::GameObject* box = engine::GameObject::Create("Box");
        box->SetLayer(i % 5 == 0 ? kAutoAimLayer : kShootableLayer);
        box->GetTransform()->SetPosition(
            {static_cast<float>(i % 25) * 2.0f - 25.0f, static_cast<float>(i / 25 % 5) * 2.0f, 20.0f + (i / 125) * 5.0f});
        box->AddComponent<engine::BoxCollider>();
    }
    zorvik::Hero* hero = engine::GameObject::Create("Hero")->AddComponent<zorvik::Hero>();
    engine::Engine::RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        // At z = 20, where the boxes begin, this ray has reached x = 1.5 and y = 1.6, while the
        // nearest auto-aim column stands at x = 5. The ray therefore does not point straight at a
        // target.
        engine::Ray ray{{0.0f, 1.0f, -10.0f}, engine::Vector3(0.05f, 0.02f, 1.0f).Normalized()};
        benchmark::DoNotOptimize(hero->GetTargetingInfo(ray, nullptr, true, nullptr));
    }
    engine::Statics::ResetAll();
}
BENCHMARK(AimPointWithAutoAim)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
