/*
 * Fills one particle system to its cap in a single burst, then times fixed steps over that
 * unchanging population.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace {

// One frame's step of a system holding 10,000 live particles under gravity, a force and an added
// velocity: the per-frame particle cost the game's busiest scenes reach.
void SimulateTenThousandParticles(benchmark::State& state) {
    engine::Statics::ResetAll();
    auto* system = engine::GameObject::Create("Fx")->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.maxParticles = 10000;
    // At a sixtieth of a second per step, a million seconds lasts about 60 million steps, so no
    // particle should expire during the run.
    system->main.startLifetime = 1.0e6f;
    system->main.gravityModifier = 0.5f;
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->forceOverLifetime.enabled = true;
    system->forceOverLifetime.x = 1.0f;
    system->velocityOverLifetime.enabled = true;
    system->velocityOverLifetime.z = 2.0f;
    // With no emission over time, the burst below is the only source of particles.
    system->emission.rateOverTime = 0.0f;
    system->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    system->Emit(10000);
    system->Simulate(0.0f);
    for (auto _ : state) {
        system->Simulate(1.0f / 60.0f, false, true, false);
        benchmark::DoNotOptimize(system->ParticleCount());
    }
    // The item count below assumes 10000 particles in every step, so a run that ends with a
    // different number is reported as an error.
    if (system->ParticleCount() != 10000) state.SkipWithError("particles died");
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::Statics::ResetAll();
}
BENCHMARK(SimulateTenThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
