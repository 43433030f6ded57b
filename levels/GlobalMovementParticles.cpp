/*
 * Feeds the shared scroll vector from GlobalSettings into one particle system's velocity and force
 * modules. Awake settles which emitter is used and applies the values once, then starts the
 * per-frame task if the component updates itself; otherwise UpdateSystem runs when somebody calls
 * it.
 */
#include "levels/GlobalMovementParticles.h"

#include "core/runtime/GlobalSettings.h"
#include "engine/io/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<GlobalMovementParticles> registration{
    "GlobalMovementParticles", [](auto& c) {
        using G = GlobalMovementParticles;
        c.Field("emitter", &G::emitter)
            .Field("globalMovement", &G::globalMovement)
            .Field("airResistance", &G::airResistance)
            .Field("globalMovementAirResistance", &G::globalMovementAirResistance)
            .Field("updateSelf", &G::updateSelf);
    }};
}  // namespace

void GlobalMovementParticles::Awake() {
    if (!emitter) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<ParticleSystem>()", this);
        emitter = GetComponent<engine::ParticleSystem>();
    }
    UpdateSystem();
    if (updateSelf) StartTask(UpdateSelf());
}

// Clearing updateSelf ends the loop at its next check. Setting the flag again does not revive the
// task, because the coroutine has already returned.
engine::Task GlobalMovementParticles::UpdateSelf() {
    while (updateSelf) {
        UpdateSystem();
        co_await engine::NextFrame{};
    }
}

void GlobalMovementParticles::UpdateSystem() {
    engine::ParticleSystem* system = emitter.Get();
    if (!system) return;
    const engine::Vector3 g = GlobalSettings::GlobalMovement;
    // There is no branch that switches a module off, so clearing globalMovement later leaves the
    // last written velocity in place.
    if (globalMovement) {
        system->velocityOverLifetime.enabled = true;
        system->velocityOverLifetime.x = g.x;
        system->velocityOverLifetime.y = g.y;
        system->velocityOverLifetime.z = g.z;
    }
    if (airResistance) {
        // With a scroll z of -10, AirResistance 0.5 and a multiplier of 2, the z force is -10. The
        // y force is not written.
        const engine::Vector3 force = g * (GlobalSettings::AirResistance * globalMovementAirResistance);
        system->forceOverLifetime.enabled = true;
        system->forceOverLifetime.space = engine::ParticleSystemSimulationSpace::World;
        system->forceOverLifetime.x = force.x;
        system->forceOverLifetime.z = force.z;
    }
}

}  // namespace zorvik
