// A busy level frame: the hero running with his rifle, 30 live henchmen, 100 projectiles in flight
// (hero bullets, arcing bullets and enemy bullets, the danger ones among them aimed at the hero),
// looping effects holding about 2,000 live particles, and 200 ground and cover colliders. The time
// is one whole engine frame at 60 frames per second, beside the same frame with the level only.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat/ArcingBullet.h"
#include "combat/Bullet.h"
#include "combat/TargetingInfo.h"
#include "combat/Weapon.h"
#include "combat/WeaponProjectileInfo.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "levels/EnemySpawnParameters.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kEffects = 4;
constexpr float kFrame = 1.0f / 60.0f;

zorvik::ProxyLayerMask* Mask(uint32_t bits) {
    auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = bits;
    return mask;
}

void Box(const engine::Vector3& at, const engine::Vector3& size, int layer) {
    engine::GameObject* object = engine::GameObject::Create("Box");
    object->SetLayer(layer);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
}

zorvik::Hero* SetUpLevel() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    zorvik::LayerManager::Initialise();
    using Layers = zorvik::Constants::Layers;
    const int ground = engine::Layers::NameToLayer(Layers::Ground);
    const int fx = engine::Layers::NameToLayer(Layers::CollisionFX);
    const int hero = engine::Layers::NameToLayer(Layers::Hero);
    zorvik::LayerManager::heroShootableLayerMask = Mask(1u << ground);
    zorvik::LayerManager::autoAimLayerMask = Mask(0u);
    zorvik::LayerManager::autoAimAlwaysHitLayerMask = Mask(0u);
    zorvik::LayerManager::collisionFXLayerMask = Mask(1u << fx);
    zorvik::LayerManager::heroLayerMask = Mask(1u << hero);
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 2.0f, -30.0f});
    cameraObject->AddComponent<engine::Camera>();
    // The ground strip the hero runs along, cover blocks beside it, a few glass panes.
    for (int i = 0; i < 150; ++i) Box({-50.0f + i * 2.0f, -0.5f, 0.0f}, {2.0f, 1.0f, 6.0f}, ground);
    for (int i = 0; i < 40; ++i) Box({-40.0f + i * 5.0f, 0.75f, 3.0f}, {1.0f, 1.5f, 1.0f}, ground);
    for (int i = 0; i < 10; ++i) Box({-20.0f + i * 4.0f, 5.0f, 30.0f}, {1.0f, 1.0f, 1.0f}, fx);

    const engine::GameObject* heroTemplate = engine::Templates::Get("Hero");
    if (!heroTemplate) return nullptr;
    zorvik::Hero* heroComponent =
        engine::Instantiate(heroTemplate, {0.0f, 0.0f, 0.0f}, engine::Quaternion::Identity())->GetComponent<zorvik::Hero>();
    heroComponent->Spawn();
    heroComponent->TriggerAnimationState(zorvik::HeroAnimationStates::Run, 0.0f, 0.0f);
    engine::GameObject* rifleObject = engine::GameObject::Create("Rifle");
    auto* rifle = rifleObject->AddComponent<zorvik::Weapon>();
    rifle->ammoMax = 30;
    rifle->ammo = 30;
    rifle->automatic = true;
    rifle->bulletsPerSecond = 10.0f;
    heroComponent->ChangeWeapon(rifleObject, false);
    return heroComponent;
}

void SpawnEnemies() {
    engine::GameObject* henchmanObject = engine::Templates::Get("Henchman");
    zorvik::Enemy* henchman = henchmanObject ? henchmanObject->GetComponent<zorvik::Enemy>() : nullptr;
    if (!henchman) return;
    for (int i = 0; i < kEnemies; ++i) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->GetTransform()->SetPosition({5.0f + static_cast<float>(i), 0.0f, 8.0f + (i % 3) * 2.0f});
        zorvik::EnemySpawnParameters request;
        request.enemyTemplate = henchman;
        request.SpawnTemplate = henchman;
        request.parentTransform = spot->GetTransform();
        request.parentOffsetRotation = engine::Quaternion::Identity();
        request.heroTracking = zorvik::EnemyTrackHeroType::TrackFlat;
        zorvik::Enemy::Spawn(request)->Begin();
    }
}

zorvik::WeaponProjectileInfo Shot(const engine::Vector3& from, const engine::Vector3& at, float speed) {
    zorvik::WeaponProjectileInfo shot;
    shot.Initialise();
    shot.targetingInfo = zorvik::TargetingInfo(at, nullptr, false);
    shot.shotRay = engine::Ray(from, at - from);
    shot.speed = speed;
    return shot;
}

// Shots at points so far away that they stay in flight for the whole run.
void LaunchProjectiles() {
    for (int i = 0; i < 60; ++i) {
        const engine::Vector3 from{-20.0f + (i % 10) * 4.0f, 1.0f + (i / 10) * 0.5f, 0.0f};
        engine::GameObject* object = engine::Instantiate(engine::Templates::Get("Projectiles.Bullet"), from,
                                                         engine::Quaternion::Identity());
        object->GetComponent<zorvik::Projectile>()->Launched(Shot(from, {from.x, from.y, 1e6f}, 50.0f));
    }
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 from{i * 2.0f, 1.0f, 0.0f};
        engine::GameObject* object = engine::Instantiate(engine::Templates::Get("Projectiles.ArcingBullet"), from,
                                                         engine::Quaternion::Identity());
        auto* arc = object->GetComponent<zorvik::ArcingBullet>();
        arc->maxLifeTime = 1e9f;
        arc->Launched(Shot(from, {from.x, 0.0f, 2000.0f}, 40.0f));
    }
    // Enemy bullets on their way to the hero from far off, half of them danger shots.
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* go = engine::GameObject::Create("EnemyBullet");
        go->SetActive(false);
        go->GetTransform()->SetPosition({200.0f + i * 3.0f, 1.0f + (i % 4) * 0.5f, 10.0f});
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        sphere->SetIsTrigger(true);
        auto* bullet = go->AddComponent<zorvik::EnemyBullet>();
        bullet->sphereCollider = sphere;
        bullet->dangerous = i % 2 == 0;
        bullet->speed = 0.5f;
        go->SetActive(true);
        bullet->Launched(Shot(go->GetTransform()->GetPosition(), {0.0f, 1.0f, 0.0f}, 0.5f));
    }
}

// Looping effects that settle at about 2,000 live particles between them.
void StartEffects() {
    for (int i = 0; i < kEffects; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Effect" + std::to_string(i));
        object->GetTransform()->SetPosition({i * 6.0f, 0.5f, 4.0f});
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->main.loop = true;
        system->main.startLifetime = 2.0f;
        system->main.startSpeed = 2.0f;
        system->main.startSize = 0.2f;
        system->main.gravityModifier = 0.2f;
        system->main.maxParticles = 1000;
        system->emission.rateOverTime = 250.0f;
        system->shape.shapeType = engine::ParticleSystemShapeType::Cone;
        system->shape.angle = 25.0f;
        system->shape.radius = 0.2f;
        system->Play();
    }
}

int LiveParticles() {
    int count = 0;
    for (engine::ParticleSystem* system : engine::GameObject::FindObjectsOfType<engine::ParticleSystem>())
        count += system->ParticleCount();
    return count;
}

int LiveProjectiles() {
    int count = 0;
    for (zorvik::Projectile* projectile : engine::GameObject::FindObjectsOfType<zorvik::Projectile>())
        if (!projectile->IsDestroyed()) ++count;
    return count;
}

// 0: the level, the hero and his rifle only; 1: the busy frame.
void BusyLevelFrame(benchmark::State& state) {
    zorvik::Hero* hero = SetUpLevel();
    if (!hero) {
        state.SkipWithError("no Hero template");
        return;
    }
    if (state.range(0) != 0) {
        SpawnEnemies();
        StartEffects();
        engine::Engine::RunFrames(150, kFrame);  // enemies past their entrances, effects settled
        LaunchProjectiles();
        engine::Engine::RunFrames(5, kFrame);
    } else {
        engine::Engine::RunFrames(155, kFrame);
    }
    for (auto _ : state) engine::Engine::RunFrame(kFrame);
    state.counters["enemies"] = static_cast<double>(engine::GameObject::FindObjectsOfType<zorvik::Enemy>().size());
    state.counters["projectiles"] = LiveProjectiles();
    state.counters["particles"] = LiveParticles();
    engine::Statics::ResetAll();
}
// A fixed run of frames, well inside the enemy bullets' 10 s lifetime, so that all 100 stay in flight.
BENCHMARK(BusyLevelFrame)->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
