// A busy level frame: the hero running with the game's rifle and firing it at a target dummy through
// a held touch (his bullets, their impacts and the impact effects in the frame), 30 live henchmen,
// 100 more projectiles in flight (hero bullets, arcing bullets and enemy bullets, the danger ones
// among them aimed at the hero), looping effects holding about 2,000 live particles, and 200 ground
// and cover colliders. The time is one whole engine frame at 60 frames per second, beside the same
// frame with the level only.
// The argument scales the counts of henchmen, projectiles and particles (the level, the hero and his
// target stay); each of five runs times the level alone and then the scaled frame, in processor time, and the
// summary at the end gives how the cost above the level grows with the scale, from the median frames
// and again from each run's fastest tenth, the steadier figure when other work loads the machine.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "audiofx/SharedParticleManager.h"
#include "combat/ArcingBullet.h"
#include "combat/Bullet.h"
#include "combat/Health.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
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
#include "engine/input/InputInjector.h"
#include "engine/input/Touch.h"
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
#include "hero/HeroCamera.h"
#include "levels/EnemySpawnParameters.h"
#include "missions/Objective.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kEffects = 4;
constexpr float kFrame = 1.0f / 60.0f;
// Well inside the enemy bullets' 10 s lifetime, so that all of them stay in flight.
constexpr int kTimedFrames = 500;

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
    // The hero's muzzle flashes and the tracers' impacts come from the shared systems, as in a level.
    engine::GameObject::Create("SharedParticles")->AddComponent<zorvik::SharedParticleManager>();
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
    // The level's camera rig, as every level holds it: the hero aims through it.
    engine::Instantiate(engine::Templates::Get("LevelHeroCamera"));
    const engine::GameObject* rifle = engine::Templates::Get("Weapons.Rifle");
    if (!rifle) return nullptr;
    heroComponent->ChangeWeaponFromTemplate(rifle->GetComponent<zorvik::Weapon>(), false);
    // The clip never empties, so the run fires throughout rather than reloading.
    if (zorvik::Weapon* held = heroComponent->Weapon()) held->infiniteAmmo = true;
    return heroComponent;
}

void SpawnEnemies(int scale) {
    engine::GameObject* henchmanObject = engine::Templates::Get("Henchman");
    zorvik::Enemy* henchman = henchmanObject ? henchmanObject->GetComponent<zorvik::Enemy>() : nullptr;
    if (!henchman) return;
    for (int i = 0; i < kEnemies * scale; ++i) {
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
void LaunchProjectiles(int scale) {
    for (int i = 0; i < 60 * scale; ++i) {
        const engine::Vector3 from{-20.0f + (i % 10) * 4.0f, 1.0f + (i / 10) * 0.5f, 0.0f};
        engine::GameObject* object = engine::Instantiate(engine::Templates::Get("Projectiles.Bullet"), from,
                                                         engine::Quaternion::Identity());
        object->GetComponent<zorvik::Projectile>()->Launched(Shot(from, {from.x, from.y, 1e6f}, 50.0f));
    }
    for (int i = 0; i < 20 * scale; ++i) {
        const engine::Vector3 from{i * 2.0f, 1.0f, 0.0f};
        engine::GameObject* object = engine::Instantiate(engine::Templates::Get("Projectiles.ArcingBullet"), from,
                                                         engine::Quaternion::Identity());
        auto* arc = object->GetComponent<zorvik::ArcingBullet>();
        arc->maxLifeTime = 1e9f;
        arc->Launched(Shot(from, {from.x, 0.0f, 2000.0f}, 40.0f));
    }
    // Enemy bullets on their way to the hero from far off, half of them danger shots.
    for (int i = 0; i < 20 * scale; ++i) {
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
void StartEffects(int scale) {
    for (int i = 0; i < kEffects * scale; ++i) {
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

// A dummy that takes every shot and never falls, in the hero's line of fire.
zorvik::Shootable* PlaceTarget(int& impacts) {
    engine::GameObject* dummy =
        engine::Instantiate(engine::Templates::Get("TargetDummy"), {6.0f, 1.0f, 2.0f}, engine::Quaternion::Identity());
    if (!dummy) return nullptr;
    // On the layer the hero's shots test in this level.
    dummy->SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Ground));
    auto* target = dummy->GetComponent<zorvik::Shootable>();
    if (zorvik::Health* health = target ? target->Health.Get() : nullptr) health->Invincible = true;
    if (target) target->onImpact.Add(nullptr, [&impacts](const zorvik::ImpactResult&) { ++impacts; });
    return target;
}

// The finger held on the target, as a player keeps it pressed on an enemy.
void HoldOn(const zorvik::Shootable* target, engine::TouchPhase phase) {
    const zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance();
    if (!target || !rig || !rig->cameraNode) return;
    const engine::Vector3 at = rig->cameraNode->WorldToScreenPoint(target->TargetingPosition());
    engine::Touch touch;
    touch.fingerId = 0;
    touch.position = {at.x, at.y};
    touch.phase = phase;
    engine::InputInjector::AddTouch(touch);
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

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The value that a share `q` of the samples lies below.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    const size_t at = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}

double Median(std::vector<double> v) { return Quantile(std::move(v), 0.5); }

// A frame's cost in µs: the median, and the fastest tenth's bound, which other work on a shared
// machine (its caches taken, its cores busy) inflates far less.
struct FrameCost {
    double median = -1.0;
    double fast = -1.0;
};

// Apart, so that a profiler can be told to look at the timed frames alone. The finger stays on the
// target between frames, outside the timed part.
[[gnu::noinline]] void RunTimedFrames(const zorvik::Shootable* target, std::vector<double>& frames) {
    frames.reserve(kTimedFrames);
    for (int i = 0; i < kTimedFrames; ++i) {
        if (target) HoldOn(target, engine::TouchPhase::Stationary);
        const double start = ThreadSeconds();
        engine::Engine::RunFrame(kFrame);
        frames.push_back(ThreadSeconds() - start);
    }
}

// The level with `scale` times the content (0: the level, the hero and his rifle only), settled; the
// processor time of a frame over the timed run.
FrameCost TimedFrames(int scale, benchmark::State* state) {
    if (!SetUpLevel()) return {};
    int impacts = 0;
    int shots = 0;
    const zorvik::Shootable* target = nullptr;
    if (scale > 0) {
        target = PlaceTarget(impacts);
        SpawnEnemies(scale);
        StartEffects(scale);
        engine::Engine::RunFrames(150, kFrame);  // enemies past their entrances, effects settled
        LaunchProjectiles(scale);
        HoldOn(target, engine::TouchPhase::Began);
        engine::Engine::RunFrames(5, kFrame);
        zorvik::Objective::onObjectEvent.Add(nullptr, [&shots](const std::string& id, float) {
            if (id == "ShotFired") ++shots;
        });
        impacts = 0;
    } else {
        engine::Engine::RunFrames(155, kFrame);
    }
    std::vector<double> frames;
    RunTimedFrames(target, frames);
    if (state) {
        state->counters["shots"] = shots;
        state->counters["impacts"] = impacts;
        state->counters["enemies"] = static_cast<double>(engine::GameObject::FindObjectsOfType<zorvik::Enemy>().size());
        state->counters["projectiles"] = LiveProjectiles();
        state->counters["particles"] = LiveParticles();
    }
    engine::Statics::ResetAll();
    return {Median(frames) * 1e6, Quantile(frames, 0.1) * 1e6};
}

// By scale: the frame above the empty level's, for the summary.
std::map<int, double>& AboveEmpty() {
    static std::map<int, double> above;
    return above;
}
std::map<int, double>& FastAboveEmpty() {
    static std::map<int, double> above;
    return above;
}

// Each iteration times the level alone and then the scaled frame; the counters and the summary take
// the medians over the iterations, as one run on a shared machine can be far off.
void BusyLevelFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    std::vector<double> empties, busies, aboves, fastAboves;
    for (auto _ : state) {
        const FrameCost emptyCost = TimedFrames(0, nullptr);
        const FrameCost busyCost = TimedFrames(scale, &state);
        const double empty = emptyCost.median, busy = busyCost.median;
        if (empty < 0.0 || busy < 0.0) {
            state.SkipWithError("no Hero template or rifle");
            return;
        }
        empties.push_back(empty);
        busies.push_back(busy);
        aboves.push_back(busy - empty);
        fastAboves.push_back(busyCost.fast - emptyCost.fast);
        state.SetIterationTime(busy * 1e-6);
    }
    const double empty = Median(empties), busy = Median(busies);
    state.counters["empty_us"] = empty;
    state.counters["frame_us"] = busy;
    state.counters["over_empty"] = empty > 0.0 ? busy / empty : 0.0;
    AboveEmpty()[scale] = Median(aboves);
    FastAboveEmpty()[scale] = Median(fastAboves);
}
BENCHMARK(BusyLevelFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto summary = [](const char* title, const std::map<int, double>& above) {
        const auto one = above.find(1);
        if (one == above.end() || one->second <= 0.0) return;
        std::printf("%s", title);
        for (const auto& [scale, us] : above) std::printf("  %dx: %.2f", scale, us / one->second);
        std::printf("\n");
    };
    summary("Cost above the empty level, as a multiple of the 1x frame's:", AboveEmpty());
    summary("The same from each run's fastest tenth of frames:        ", FastAboveEmpty());
    return 0;
}
