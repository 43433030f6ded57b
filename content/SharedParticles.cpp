// The "SharedParticles" folder: one particle-system template per burst kind that the game fires
// often. Each is a world-space system that never emits by itself, so bursts moved in and out of
// it keep their particles where they were emitted. The dust cloud drifts with the world scroll.
#include <string>

#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "levels/GlobalMovementParticles.h"

namespace {

using engine::ParticleSystemShapeType;

struct SharedSystem {
    const char* name;
    ParticleSystemShapeType shape;
    float radius;
    float angle;
    float lifetime;
    float speed;
    float size;
    engine::Color colour;
    float gravity;
    int maxParticles;
    bool globalMovement;
};

const SharedSystem kSystems[] = {
    {"MuzzleSmoke", ParticleSystemShapeType::Cone, 0.05f, 15.0f, 0.8f, 1.5f, 0.4f, {0.6f, 0.6f, 0.6f, 0.5f}, -0.05f, 200, false},
    {"Sparks", ParticleSystemShapeType::Cone, 0.05f, 35.0f, 0.35f, 9.0f, 0.05f, {1.0f, 0.8f, 0.3f, 1.0f}, 1.0f, 300, false},
    {"Blood", ParticleSystemShapeType::Cone, 0.1f, 30.0f, 0.6f, 4.0f, 0.15f, {0.6f, 0.0f, 0.0f, 1.0f}, 1.0f, 300, false},
    {"Debris", ParticleSystemShapeType::Hemisphere, 0.3f, 0.0f, 1.5f, 7.0f, 0.2f, {0.35f, 0.3f, 0.25f, 1.0f}, 1.5f, 300, false},
    // A ring of dust kicked up around an impact on the ground.
    {"Dust", ParticleSystemShapeType::Circle, 0.5f, 0.0f, 1.2f, 1.2f, 0.8f, {0.7f, 0.65f, 0.55f, 0.6f}, 0.0f, 200, true},
    {"Glass", ParticleSystemShapeType::Cone, 0.2f, 40.0f, 1.0f, 5.0f, 0.1f, {0.8f, 0.9f, 1.0f, 0.8f}, 1.2f, 200, false},
    {"FlameJet", ParticleSystemShapeType::Cone, 0.05f, 8.0f, 0.5f, 12.0f, 0.3f, {1.0f, 0.55f, 0.1f, 1.0f}, -0.1f, 400, false},
    {"FlamePlume", ParticleSystemShapeType::Sphere, 0.6f, 0.0f, 1.0f, 2.0f, 1.2f, {1.0f, 0.45f, 0.05f, 0.9f}, -0.3f, 200, false},
};

void Build(const SharedSystem& entry, engine::GameObject& root) {
    auto* system = root.AddComponent<engine::ParticleSystem>();
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->main.loop = true;
    system->main.startLifetime = entry.lifetime;
    system->main.startSpeed = entry.speed;
    system->main.startSize = entry.size;
    system->main.startColor = entry.colour;
    system->main.gravityModifier = entry.gravity;
    system->main.maxParticles = entry.maxParticles;
    system->emission.rateOverTime = 0.0f;
    system->shape.shapeType = entry.shape;
    system->shape.radius = entry.radius;
    system->shape.angle = entry.angle;
    if (entry.globalMovement) root.AddComponent<zorvik::GlobalMovementParticles>()->emitter = system;
}

// Registered before the template and resource tables take their baselines, so resets keep them.
const engine::Statics::Registration content{"Content.SharedParticles", [] {
    static bool done = false;
    if (done) return;
    done = true;
    for (const SharedSystem& entry : kSystems) {
        const std::string templateName = std::string("SharedParticles.") + entry.name;
        engine::Templates::Register(templateName, [entry](engine::GameObject& root) { Build(entry, root); });
        engine::Resources::RegisterTemplate("SharedParticles", entry.name, templateName);
    }
}, -100};

}  // namespace
