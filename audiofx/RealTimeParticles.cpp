#include "audiofx/RealTimeParticles.h"

#include <algorithm>

#include "core/time/TimeController.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RealTimeParticles> registration{
    "RealTimeParticles", [](auto& c) { c.Field("particles", &RealTimeParticles::particles); }};
}  // namespace

void RealTimeParticles::Awake() {
    particles = GetComponent<engine::ParticleSystem>();
    if (!particles) SetEnabled(false);
}

void RealTimeParticles::Update() {
    engine::ParticleSystem* system = particles.Get();
    if (!system) return;
    const float extra = std::max(0.0f, TimeController::deltaRealtimeCapped - engine::Time::DeltaTime());
    // The engine's simulate would start a stopped system, and holds a playing one for hand stepping:
    // only a playing system is advanced, and it goes on with game time as well.
    if (!system->IsPlaying()) return;
    system->Simulate(extra, true, true, true);
    system->Play(true);
}

}  // namespace zorvik
