// The scenery of the Ocean levels and what lights it: the background tiles of the open sea and of
// the oil rig (each set with the tiles that open and close it), the sky dome, the sea spray that
// drifts with the world, the splash of things falling into the water, the orange flash of the rig's
// machinery, its crates, and the rim-light textures every level's lighting names ("Textures" folder).
#include <memory>
#include <string>
#include <vector>

#include "audiofx/EffectDefinition.h"
#include "audiofx/SoundEffectDefinition.h"
#include "content/ObjectBuilders.h"
#include "content/SceneryBuilders.h"
#include "core/util/MinMaxValue.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "levels/EnvironmentTile.h"
#include "levels/EnvironmentTileCollision.h"
#include "levels/GlobalMovementParticles.h"
#include "levels/InteriorLightingEffect.h"
#include "levels/SkyDome.h"

namespace {

using content::BoxMesh;
using content::BuildTile;
using content::SceneryMaterial;
using content::TileEntry;

constexpr TileEntry kTiles[] = {
    {"OceanRocks", 40.0f, 6.0f, false},      {"OceanIsland", 70.0f, 12.0f, false},
    {"OceanShoreStart", 30.0f, 4.0f, false}, {"OceanShoreEnd", 30.0f, 4.0f, false},
    {"RigPlatform", 50.0f, 20.0f, true},     {"RigCrane", 35.0f, 30.0f, false},
    {"RigStart", 25.0f, 18.0f, true},        {"RigEnd", 25.0f, 18.0f, true},
};

}  // namespace

namespace content {

engine::Material* SceneryMaterial(const std::string& name) {
    return content::Shared<engine::Material>(
        "SceneryMaterial" + name, [&name] { return engine::World::CreateAsset<engine::Material>(name); });
}

engine::Mesh* BoxMesh(const std::string& key, const engine::Vector3& size) {
    return content::Shared<engine::Mesh>(key, [&key, &size] {
        engine::Mesh* mesh = engine::World::CreateAsset<engine::Mesh>(key);
        const engine::Vector3 h = size * 0.5f;
        std::vector<engine::Vector3> corners;
        for (const float x : {-h.x, h.x})
            for (const float y : {0.0f, size.y})
                for (const float z : {-h.z, h.z}) corners.push_back({x, y, z});
        mesh->SetVertices(corners);
        return mesh;
    });
}

void BuildTile(const TileEntry& entry, engine::GameObject& root) {
    root.AddComponent<zorvik::EnvironmentTile>()->width = entry.width;
    const engine::Vector3 size{entry.width, entry.height, 10.0f};
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(BoxMesh(std::string("Tile") + entry.name, size));
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SceneryMaterial(entry.name));
    if (!entry.deck) return;
    engine::GameObject* deck = content::Child(root, "Deck", {0.0f, entry.height, 0.0f});
    auto* box = deck->AddComponent<engine::BoxCollider>();
    box->SetSize({entry.width, 1.0f, 10.0f});
    box->SetCenter({0.0f, -0.5f, 0.0f});
    deck->AddComponent<zorvik::EnvironmentTileCollision>();
}

}  // namespace content

namespace {

// Two domes, the outer one twice as deep so that it turns half as fast.
void BuildSkyDome(engine::GameObject& root) {
    root.AddComponent<zorvik::SkyDome>()->rotationSpeed = 20.0f;
    for (const auto& [name, radius] : {std::pair{"Clouds", 300.0f}, std::pair{"Stars", 600.0f}}) {
        engine::GameObject* dome = content::Child(root, name);
        dome->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            BoxMesh(std::string("SkyDome") + name, {2.0f * radius, radius, 2.0f * radius}));
        dome->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            SceneryMaterial(std::string("Sky") + name));
    }
}

// Spray blown off the waves: it travels with the world and the wind of its scroll.
void BuildSeaSpray(engine::GameObject& root) {
    auto* system = root.AddComponent<engine::ParticleSystem>();
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->main.loop = true;
    system->main.startLifetime = 2.5f;
    system->main.startSpeed = 1.0f;
    system->main.startSize = 0.3f;
    system->main.startColor = engine::Color{0.85f, 0.92f, 1.0f, 0.5f};
    system->main.maxParticles = 120;
    system->emission.rateOverTime = 12.0f;
    system->shape.shapeType = engine::ParticleSystemShapeType::Box;
    auto* movement = root.AddComponent<zorvik::GlobalMovementParticles>();
    movement->emitter = system;
    movement->airResistance = true;
    movement->globalMovementAirResistance = 2.0f;
}

zorvik::ParticleSpawnParameters Burst(const char* system, float min, float max) {
    zorvik::ParticleSpawnParameters burst;
    if (engine::GameObject* shared = engine::Templates::Get(std::string("SharedParticles.") + system))
        burst.sharedParticleSystem = shared->GetComponent<engine::ParticleSystem>();
    burst.emitCount = zorvik::MinMaxValue(min, max);
    return burst;
}

void BuildSplash(engine::GameObject& root) {
    auto* effect = root.AddComponent<zorvik::EffectDefinition>();
    effect->soundEffects.emplace_back(
        engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/ImpactBullet"));
    effect->particleEffects.push_back(Burst("Glass", 12.0f, 18.0f));
}

// A crate stacked on the rig: it rests until something blows it off.
void BuildCrate(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(20.0f);
    root.AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SceneryMaterial("Crate"));
}

// The rig's sparks light the interior orange for half a second.
void BuildRigFlash(engine::GameObject& root) {
    auto* flash = root.AddComponent<zorvik::InteriorLightingEffect>();
    flash->color = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    flash->brightness = engine::AnimationCurve({engine::Keyframe(0.0f, 1.0f), engine::Keyframe(0.5f, 0.0f)});
}

void RegisterTextures() {
    for (const char* name : {"RimLight", "HeroRimLight", "RimLightInterior"})
        engine::Resources::Register("Textures", name, [name]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::Texture2D>(name, 64, 64);
        });
}

// Registered at the first reset, after the shared particles and sounds they use (the template and
// resource tables keep what is registered then across later resets).
const engine::Statics::Registration content{
    "Content.EnvironmentTemplates",
    [] {
        static bool done = false;
        if (done) return;
        done = true;
        RegisterTextures();
        for (const TileEntry& entry : kTiles)
            engine::Templates::Register(std::string("Tiles.") + entry.name,
                                        [entry](engine::GameObject& root) { BuildTile(entry, root); });
        engine::Templates::Register("Sky.OceanDome", BuildSkyDome);
        engine::Templates::Register("Particles.SeaSpray", BuildSeaSpray);
        engine::Templates::Register("WaterSplashEffect", BuildSplash);
        engine::Templates::Register("Effects.RigFlash", BuildRigFlash);
        engine::Templates::Register("Props.Crate", BuildCrate);
    },
    -100};

}  // namespace
