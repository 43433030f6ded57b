// One frame with 100 bullets and 20 arcing bullets in flight, each bullet sweeping for
// collision-effect surfaces along its step (200 colliders in the scene, 10 of them glass), beside the
// same frame without projectiles.
#include <benchmark/benchmark.h>

#include <type_traits>

#include "combat/ArcingBullet.h"
#include "combat/Bullet.h"
#include "core/runtime/LayerManager.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Transform.h"

namespace {

zorvik::ProxyLayerMask* Mask(uint32_t bits) {
    auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = bits;
    return mask;
}

void Box(const engine::Vector3& at, int layer) {
    engine::GameObject* object = engine::GameObject::Create("Box");
    object->SetLayer(layer);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
}

void SetUpScene() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    zorvik::LayerManager::Initialise();
    const int ground = engine::Layers::NameToLayer(zorvik::Constants::Layers::Ground);
    const int fx = engine::Layers::NameToLayer(zorvik::Constants::Layers::CollisionFX);
    zorvik::LayerManager::heroShootableLayerMask = Mask(1u << ground);
    zorvik::LayerManager::collisionFXLayerMask = Mask(1u << fx);
    for (int i = 0; i < 190; ++i) Box({-50.0f + (i % 19) * 5.0f, -20.0f, (i / 19) * 5.0f}, ground);
    for (int i = 0; i < 10; ++i) Box({-20.0f + i * 4.0f, 5.0f, 30.0f}, fx);
}

// Shots at points so far away that they stay in flight for the whole run; arcs past their flight
// time fly on and sweep their path.
template <class P>
void Launch(const engine::Vector3& from, const engine::Vector3& at, float speed) {
    engine::GameObject* object = engine::GameObject::Create("Shot");
    object->GetTransform()->SetPosition(from);
    P* projectile = object->AddComponent<P>();
    if constexpr (std::is_same_v<P, zorvik::ArcingBullet>) projectile->maxLifeTime = 1e9f;
    zorvik::WeaponProjectileInfo shot;
    shot.Initialise();
    shot.targetingInfo = zorvik::TargetingInfo(at, nullptr, false);
    shot.shotRay = engine::Ray(from, at - from);
    shot.speed = speed;
    projectile->Launched(shot);
}

void Frame(benchmark::State& state) {
    SetUpScene();
    const bool withProjectiles = state.range(0) != 0;
    if (withProjectiles) {
        for (int i = 0; i < 100; ++i)
            Launch<zorvik::Bullet>({-20.0f + (i % 10) * 4.0f, (i / 10) * 1.0f, 0.0f},
                                   {-20.0f + (i % 10) * 4.0f, (i / 10) * 1.0f, 1e6f}, 50.0f);
        for (int i = 0; i < 20; ++i) Launch<zorvik::ArcingBullet>({i * 2.0f, 0.0f, 0.0f}, {i * 2.0f, 0.0f, 2000.0f}, 40.0f);
    }
    engine::Engine::RunFrames(5, 1.0f / 60.0f);
    for (auto _ : state) engine::Engine::RunFrame(1.0f / 60.0f);
    engine::Statics::ResetAll();
}
BENCHMARK(Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
