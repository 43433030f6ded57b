/*
 * Moves a flame from its launch point to the aim point by interpolating over a countdown.
 * OnProjectileLaunched fixes target, speed, flight time and start; OnProjectileUpdate then counts
 * the time down, derives the position from it, grows the plume and tests the step for collisions.
 * A collision sets off the warhead but leaves the flame flying, so one shot can detonate several
 * times; when the countdown runs out, Detonate fires the warhead and gives the flame back.
 */
#include "combat/FlameParticles.h"

#include <algorithm>

#include "audiofx/SharedParticleEmitter.h"
#include "combat/Warhead.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FlameParticles> registration{"FlameParticles"};

// The launch step is a tenth of a second of travel; the plume starts growing after a fifth of the flight.
constexpr float kLaunchStepSeconds = 0.1f;
constexpr float kPlumeStart = 0.2f;

// Initialises the emitter on first use. Null means there is no emitter or still no system; callers
// then skip the visual and the flight goes on.
engine::ParticleSystem* SystemOf(SharedParticleEmitter* emitter) {
    if (!emitter) return nullptr;
    if (!emitter->ParticleSystemInstance()) emitter->Initialise();
    return emitter->ParticleSystemInstance();
}
}  // namespace

float FlameParticles::GetInterceptionTime() {
    const float distance = engine::Vector3::Distance(GetTransform()->GetPosition(),
                                                     projectileInfo.targetingInfo.GetCurrentTargetPosition());
    return FlightTimeFor(distance);
}

void FlameParticles::OnProjectileLaunched(WeaponProjectileInfo shot) {
    engine::Transform* transform = GetTransform();
    target = shot.targetingInfo.GetCurrentTargetPosition();
    const engine::Vector3 start = transform->GetPosition();
    SetForward(target - start);
    const float distance = engine::Vector3::Distance(start, target);
    const float flight = FlightTimeFor(distance);
    speed = flight > 0.0f ? distance / flight : 0.0f;
    lifeTimeLeft = flight;
    startLifeTime = flight;
    // The step never passes the target: at speed 40 it is 4 units, or the whole distance if that
    // is shorter.
    transform->SetPosition(start + transform->Forward() * std::min(distance, speed * kLaunchStepSeconds));
    // Read after the step, so the interpolation starts where the flame now is and does not pull it
    // back to the muzzle.
    startPosition = transform->GetPosition();
    if (engine::ParticleSystem* jet = SystemOf(jetEmitter.Get())) {
        // Set before Emit so the burst uses them. At speed 40 the jet starts between 32 and 48.
        jet->main.startSpeed = engine::Random::Cosmetic().Range(speed * 0.8f, speed * 1.2f);
        jet->main.startLifetime = lifeTimeLeft;
        jetEmitter->Emit();
    }
}

void FlameParticles::OnProjectileUpdate() {
    lifeTimeLeft -= engine::Time::DeltaTime();
    // The bounds run backwards because the time counts down: with 2 s at launch and 1.5 s left, t
    // is 0.25.
    const float t = engine::Mathf::InverseLerp(startLifeTime, 0.0f, lifeTimeLeft);
    engine::Transform* transform = GetTransform();
    const engine::Vector3 position = transform->GetPosition();
    const engine::Vector3 next = engine::Vector3::Lerp(startPosition, target, t);
    if (t > kPlumeStart) UpdatePlume();
    // Tested before the move, with this frame's whole step; the blast happens at the step's start.
    if (CheckFXCollision(projectileInfo, position, next - position)) {
        if (Warhead* warhead = projectileInfo.warhead.Get())
            warhead->Detonate(projectileInfo, position, transform->GetRotation());
    }
    transform->SetPosition(next);
    // Checked after the move, so the final blast is at the flame's last position.
    if (lifeTimeLeft <= 0.0f) Detonate();
}

void FlameParticles::UpdatePlume() {
    engine::ParticleSystem* plume = SystemOf(jetPlumeEmitter.Get());
    if (!plume) return;
    const float u = engine::Mathf::InverseLerp(kPlumeStart, startLifeTime, startLifeTime - lifeTimeLeft);
    plume->main.startLifetime = engine::Mathf::Lerp(0.3f, 1.0f, u);
    plume->main.startSize = engine::Mathf::Lerp(0.75f, 2.0f, u);
    plume->main.startSpeed = speed * 0.25f;
    jetPlumeEmitter->UpdateEmissionInterval(static_cast<float>(engine::Time::GameTime()));
}

void FlameParticles::Detonate() {
    if (Warhead* warhead = projectileInfo.warhead.Get()) {
        const engine::Transform* transform = GetTransform();
        warhead->Detonate(projectileInfo, transform->GetPosition(), transform->GetRotation());
    }
    DestroyMe();
}

}  // namespace zorvik
