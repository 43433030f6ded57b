// Warhead detonations without effects: a hitscan shot through 3 bodies among 500 colliders, and a
// blast with 30 targets in reach (500 colliders in the scene, most out of reach).
#include <benchmark/benchmark.h>

#include "combat/CameraRayWarhead.h"
#include "combat/ExplosionWarhead.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/runtime/LayerManager.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// A layer index, not a mask: it is passed as it is to SetLayer and shifted into a bit for the
// masks.
constexpr int kEnemyLayer = 10;

// Each call creates its own object to carry the mask, so the masks can be changed independently of
// each other.
zorvik::ProxyLayerMask* Mask(uint32_t bits) {
    auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = bits;
    return mask;
}

// Has to run before any target or warhead is made, since it resets the engine. The masks are
// static pointers to scene components, so they are built anew after every reset.
void SetUpScene() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    // Bits 0 and 10 give the value 1025: the default layer and the targets' layer.
    zorvik::LayerManager::heroShootableLayerMask = Mask(1u | (1u << kEnemyLayer));
    zorvik::LayerManager::autoAimLayerMask = Mask(1u << kEnemyLayer);
    // No target is placed on layer 11, so this mask matches nothing in these scenes.
    zorvik::LayerManager::autoAimAlwaysHitLayerMask = Mask(1u << 11);
    zorvik::LayerManager::explodableLayerMask = Mask(~0u);
    // With every bit set, the targets can both be hit by a blast and stand in the way of it.
    zorvik::LayerManager::explosionBlockingLayerMask = Mask(~0u);
}

void Target(const engine::Vector3& at) {
    engine::GameObject* object = engine::GameObject::Create("Target");
    // The object is activated only after the collider, body and health have been linked, so the
    // components wake up fully wired.
    object->SetActive(false);
    object->SetLayer(kEnemyLayer);
    object->GetTransform()->SetPosition(at);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = object->AddComponent<engine::Rigidbody>();
    // A kinematic body without gravity is not moved by forces, so the layout stays the same
    // however many detonations hit it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* shootable = object->AddComponent<zorvik::Shootable>();
    shootable->Collider = collider;
    shootable->Rigidbody = body;
    auto* health = object->AddComponent<zorvik::Health>();
    // At this size a float does not change when 1 is subtracted, so damage of 1 per hit cannot
    // wear a target down over the run.
    health->maxHealth = 1e30f;
    shootable->Health = health;
    object->SetActive(true);
}

zorvik::WeaponProjectileInfo Shot(int32_t power) {
    zorvik::WeaponProjectileInfo shot;
    shot.shotRay = engine::Ray({0, 0, 0}, {0, 0, 1});
    shot.shotPower = power;
    shot.damage = 1.0f;
    shot.impactForce = 1.0f;
    return shot;
}

void CameraRayThroughThreeBodies(benchmark::State& state) {
    SetUpScene();
    // The three bodies stand on the ray at depths 3, 6 and 9, matching the shot power of 3.
    for (int i = 0; i < 3; ++i) Target({0, 0, 3.0f + 3.0f * i});
    // The rest fill a grid 25 wide that starts at x 5, clear of the ray along z; with the three
    // above they make 500.
    for (int i = 0; i < 497; ++i) Target({5.0f + (i % 25) * 2.0f, (i / 25) * 2.0f, 5.0f});
    auto* warhead = engine::GameObject::Create("Warhead")->AddComponent<zorvik::CameraRayWarhead>();
    zorvik::WeaponProjectileInfo shot = Shot(3);
    for (auto _ : state) {
        // A new id for each detonation, so no iteration repeats the shot of the one before.
        ++shot.projectileId;
        warhead->Detonate(shot, {0, 0, 1}, engine::Quaternion::Identity());
    }
    benchmark::DoNotOptimize(zorvik::CameraRayWarhead::shootablesHitCount);
    engine::Statics::ResetAll();
}
BENCHMARK(CameraRayThroughThreeBodies)->Unit(benchmark::kMicrosecond);

void ExplosionWithThirtyCandidates(benchmark::State& state) {
    SetUpScene();
    // Six columns by five rows, from (-4, -3, 2) to (3.5, 3, 2); the farthest is about 5.4 units
    // from the blast at the origin.
    for (int i = 0; i < 30; ++i) Target({(i % 6) * 1.5f - 4.0f, (i / 6) * 1.5f - 3.0f, 2.0f});
    // The other 470 begin at x 30, more than 30 units away, and load the scene query without being
    // candidates.
    for (int i = 0; i < 470; ++i) Target({30.0f + (i % 25) * 2.0f, (i / 25) * 2.0f, 5.0f});
    auto* warhead = engine::GameObject::Create("Warhead")->AddComponent<zorvik::ExplosionWarhead>();
    zorvik::WeaponProjectileInfo shot = Shot(1);
    for (auto _ : state) {
        ++shot.projectileId;
        warhead->Detonate(shot, {0, 0, 0}, engine::Quaternion::Identity());
    }
    engine::Statics::ResetAll();
}
BENCHMARK(ExplosionWithThirtyCandidates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
