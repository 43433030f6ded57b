/*
 * Switches an emitter on and off by health fraction and changes its emission interval after death.
 * Start subscribes to the Health and records the emitter's interval; the handlers then act on the
 * emitter directly, without needing this component enabled. Death notes the time and enables the
 * component, whose Update moves the interval from `startInterval` toward `endInterval`.
 */
#include "combat/DamageParticles.h"

#include <algorithm>

#include "audiofx/SharedParticleEmitter.h"
#include "combat/Health.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DamageParticles> registration{"DamageParticles", [](auto& c) {
    c.Field("health", &DamageParticles::health)
        .Field("particles", &DamageParticles::particles)
        .Field("emitInHealthRange", &DamageParticles::emitInHealthRange)
        .Field("durationAfterDeath", &DamageParticles::durationAfterDeath)
        .Field("endInterval", &DamageParticles::endInterval);
}};

// The slow-down counts as done from here.
constexpr float kRampDone = 0.999f;
}  // namespace

void DamageParticles::Start() {
    zorvik::Health* target = health.Get();
    if (target && !registered) {
        target->onDamaged.Add(this, &DamageParticles::OnHealthChanged);
        target->onReset.Add(this, &DamageParticles::OnReset);
        target->onDeath.Add(this, &DamageParticles::OnDeath);
        registered = true;
    }
    // Recorded before a death can change it: OnReset restores this value and Update ramps from it.
    if (const SharedParticleEmitter* emitter = particles.Get()) startInterval = emitter->emissionInterval;
    SetEnabled(false);
    SetEmitting(false);
}

void DamageParticles::OnEnable() { SetEmitting(false); }

void DamageParticles::OnDisable() {
    SetEmitting(false);
    SetEnabled(false);
}

void DamageParticles::OnHealthChanged() {
    const zorvik::Health* target = health.Get();
    if (!target) return;
    // Clamped so that a fraction slightly outside 0 to 1 cannot miss a range that ends there.
    const float fraction = std::clamp(target->CurrentHealthPercentage(), 0.0f, 1.0f);
    // Both ends count: with a range of 0 to 0.5, exactly half health still emits.
    SetEmitting(emitInHealthRange.min <= fraction && fraction <= emitInHealthRange.max);
}

// A reset object starts its next life with the emission it was built with.
void DamageParticles::OnReset() {
    if (SharedParticleEmitter* emitter = particles.Get()) emitter->emissionInterval = startInterval;
    OnHealthChanged();
}

void DamageParticles::OnDeath() {
    deathTime = static_cast<float>(engine::Time::GameTime());
    SetEmitting(false);
    SetEnabled(true);
}

void DamageParticles::Update() {
    SharedParticleEmitter* emitter = particles.Get();
    const zorvik::Health* target = health.Get();
    // A reset does not disable this component, so the IsAlive test keeps a later update from
    // overwriting the restored interval.
    if (!emitter || !emitter->emitOnUpdate || !target || target->IsAlive() || durationAfterDeath < 0.0f) return;
    const float since = static_cast<float>(engine::Time::GameTime()) - deathTime;
    // A zero duration goes straight to the end value. Otherwise 4 s into 10 gives 0.4, which takes
    // an interval ramping from 0.1 to 1.0 to 0.46.
    const float t = durationAfterDeath == 0.0f ? 1.0f : engine::Mathf::InverseLerp(0.0f, durationAfterDeath, since);
    emitter->emissionInterval = engine::Mathf::Lerp(startInterval, endInterval, t);
    if (t >= kRampDone) SetEmitting(false);
}

void DamageParticles::SetEmitting(bool on) {
    if (SharedParticleEmitter* emitter = particles.Get()) emitter->SetEnabled(on);
}

}  // namespace zorvik
