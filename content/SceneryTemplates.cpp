// The shore scenery behind the Ocean missions' play lane: rocks and palm trunks that never move,
// without colliders, so shots and the hero pass them by. Their meshes are combined into static
// batches when a level places the template.
#include <string>

#include "core/startup/StaticBatch.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

struct Prop {
    const char* name;
    engine::Vector3 at;
    bool palm;
};

constexpr Prop kShore[] = {
    {"Rock1", {-6.0f, 0.0f, 2.0f}, false},   {"Palm1", {-2.0f, 0.0f, 6.0f}, true},
    {"Rock2", {5.0f, 0.0f, 1.0f}, false},    {"Palm2", {12.0f, 0.0f, 5.0f}, true},
    {"Rock3", {24.0f, 0.0f, 3.0f}, false},   {"Palm3", {36.0f, 0.0f, 6.0f}, true},
    {"Rock4", {52.0f, 0.0f, 2.0f}, false},   {"Palm4", {66.0f, 0.0f, 5.0f}, true},
    {"Rock5", {80.0f, 0.0f, 1.0f}, false},   {"Palm5", {96.0f, 0.0f, 6.0f}, true},
};

void BuildOceanScenery(engine::GameObject& root) {
    engine::Mesh* rock = engine::World::CreateAsset<engine::Mesh>("ShoreRock");
    engine::Mesh* palm = engine::World::CreateAsset<engine::Mesh>("ShorePalm");
    engine::Material* rocks = engine::World::CreateAsset<engine::Material>("ShoreRocks");
    engine::Material* palms = engine::World::CreateAsset<engine::Material>("ShorePalms");
    for (const Prop& prop : kShore) {
        engine::GameObject* go = engine::GameObject::Create(prop.name);
        go->GetTransform()->SetParent(root.GetTransform(), false);
        go->GetTransform()->SetLocalPosition(prop.at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(prop.palm ? palm : rock);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(prop.palm ? palms : rocks);
    }
    root.AddComponent<zorvik::StaticBatch>();
}

// Registered before the template table takes its baseline, so resets keep it.
const engine::Statics::Registration content{"Content.SceneryTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("OceanScenery", BuildOceanScenery);
}, -100};

}  // namespace
