// The look of the worlds after the Ocean: each world's background tiles (with the tiles that open
// and close its set), its sky dome, the particles that drift with its scroll and the still scenery
// beside its play lane. The Jungle grows trees and temple ruins by a river; the Alpine rail runs past
// peaks, pine forest and tunnels under falling snow; the Moon has craters and domes in drifting
// dust; the Rocket base has hangars and gantries around its launch pads, under drifting smoke.
#include <string>
#include <vector>

#include "content/ObjectBuilders.h"
#include "content/SceneryBuilders.h"
#include "core/startup/StaticBatch.h"
#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "levels/EnvironmentTile.h"
#include "levels/EnvironmentTileCollision.h"
#include "levels/GlobalMovementParticles.h"
#include "levels/SkyDome.h"

namespace {

using content::BoxMesh;
using content::BuildTile;
using content::SceneryMaterial;
using content::TileEntry;

constexpr TileEntry kTiles[] = {
    {"JungleStart", 30.0f, 8.0f, false},     {"JungleEnd", 30.0f, 8.0f, false},
    {"JungleTrees", 45.0f, 18.0f, false},    {"JungleTemple", 60.0f, 22.0f, true},
    {"JungleRiver", 50.0f, 4.0f, false},     {"AlpineStart", 30.0f, 10.0f, false},
    {"AlpineEnd", 30.0f, 10.0f, false},      {"AlpinePeaks", 80.0f, 40.0f, false},
    {"AlpineForest", 45.0f, 16.0f, false},   {"AlpineTunnel", 35.0f, 14.0f, true},
    {"MoonStart", 30.0f, 6.0f, false},       {"MoonEnd", 30.0f, 6.0f, false},
    {"MoonCraters", 60.0f, 8.0f, false},     {"MoonDomes", 50.0f, 14.0f, true},
    {"RocketbaseStart", 25.0f, 12.0f, true}, {"RocketbaseEnd", 25.0f, 12.0f, true},
    {"RocketbaseHangar", 55.0f, 20.0f, true}, {"RocketbaseGantry", 30.0f, 45.0f, false},
};

struct SkyEntry {
    const char* name;
    float rotationSpeed;
};

// The moon's sky barely turns; the jungle's clouds roll by fastest.
constexpr SkyEntry kSkies[] = {{"JungleDome", 24.0f}, {"AlpineDome", 12.0f}, {"MoonDome", 3.0f}, {"RocketbaseDome", 16.0f}};

struct DriftEntry {
    const char* name;
    float lifetime;
    float size;
    engine::Color color;
    float rate;
    float airResistance;
};

constexpr DriftEntry kDrifts[] = {
    {"JungleMist", 4.0f, 1.2f, {0.78f, 0.9f, 0.8f, 0.3f}, 6.0f, 1.0f},
    {"Snow", 5.0f, 0.15f, {1.0f, 1.0f, 1.0f, 0.8f}, 30.0f, 3.0f},
    {"MoonDust", 3.0f, 0.25f, {0.75f, 0.75f, 0.78f, 0.4f}, 8.0f, 0.2f},
    {"LaunchSmoke", 6.0f, 2.0f, {0.7f, 0.66f, 0.6f, 0.35f}, 5.0f, 1.5f},
};

struct SceneryEntry {
    const char* name;
    // The two kinds of still prop the scenery alternates along the lane.
    const char* near;
    const char* far;
};

constexpr SceneryEntry kSceneries[] = {
    {"JungleScenery", "JungleFern", "JungleTree"},
    {"AlpineScenery", "AlpineBoulder", "AlpinePine"},
    {"MoonScenery", "MoonRock", "MoonAntenna"},
    {"RocketbaseScenery", "RocketbaseFuelTank", "RocketbaseFloodlight"},
};

// Two domes, the outer one twice as deep so that it turns half as fast.
void BuildSkyDome(const SkyEntry& entry, engine::GameObject& root) {
    root.AddComponent<zorvik::SkyDome>()->rotationSpeed = entry.rotationSpeed;
    for (const auto& [layer, radius] : {std::pair{"Clouds", 300.0f}, std::pair{"Stars", 600.0f}}) {
        engine::GameObject* dome = content::Child(root, layer);
        dome->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            BoxMesh(std::string("SkyDome") + layer, {2.0f * radius, radius, 2.0f * radius}));
        dome->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            SceneryMaterial(std::string(entry.name) + layer));
    }
}

// Particles that travel with the world and the wind of its scroll.
void BuildDrift(const DriftEntry& entry, engine::GameObject& root) {
    auto* system = root.AddComponent<engine::ParticleSystem>();
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->main.loop = true;
    system->main.startLifetime = entry.lifetime;
    system->main.startSpeed = 0.5f;
    system->main.startSize = entry.size;
    system->main.startColor = entry.color;
    system->main.maxParticles = 160;
    system->emission.rateOverTime = entry.rate;
    system->shape.shapeType = engine::ParticleSystemShapeType::Box;
    auto* movement = root.AddComponent<zorvik::GlobalMovementParticles>();
    movement->emitter = system;
    movement->airResistance = true;
    movement->globalMovementAirResistance = entry.airResistance;
}

// Still props without colliders, so shots and the hero pass them by; batched when placed.
void BuildScenery(const SceneryEntry& entry, engine::GameObject& root) {
    for (int i = 0; i < 10; ++i) {
        const bool far = i % 2 == 1;
        const char* kind = far ? entry.far : entry.near;
        engine::GameObject* go = content::Child(
            root, std::string(kind) + std::to_string(i / 2 + 1),
            {-6.0f + 11.0f * static_cast<float>(i), 0.0f, far ? 6.0f : 2.0f + static_cast<float>(i % 3)});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            BoxMesh(std::string("Scenery") + kind, far ? engine::Vector3{2.0f, 8.0f, 2.0f} : engine::Vector3{2.0f, 1.5f, 2.0f}));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SceneryMaterial(kind));
    }
    root.AddComponent<zorvik::StaticBatch>();
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{
    "Content.WorldSceneryTemplates",
    [] {
        static bool done = false;
        if (done) return;
        done = true;
        for (const TileEntry& entry : kTiles)
            engine::Templates::Register(std::string("Tiles.") + entry.name,
                                        [entry](engine::GameObject& root) { BuildTile(entry, root); });
        for (const SkyEntry& entry : kSkies)
            engine::Templates::Register(std::string("Sky.") + entry.name,
                                        [entry](engine::GameObject& root) { BuildSkyDome(entry, root); });
        for (const DriftEntry& entry : kDrifts)
            engine::Templates::Register(std::string("Particles.") + entry.name,
                                        [entry](engine::GameObject& root) { BuildDrift(entry, root); });
        for (const SceneryEntry& entry : kSceneries)
            engine::Templates::Register(entry.name, [entry](engine::GameObject& root) { BuildScenery(entry, root); });
    },
    -100};

}  // namespace
