/*
 * Turns the clip events Open and Death into particle bursts, plus a sound on Death. Both go
 * through Burst, which skips an unset system or one with no bursts, so a case model may leave refs
 * empty.
 */
#include "items/CaseAnimationEvents.h"

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
using E = CaseAnimationEvents;
const engine::ClassRegistration<CaseAnimationEvents> registration{"CaseAnimationEvents", [](auto& c) {
    c.Field("open", &E::open)
        .Field("death", &E::death)
        .Field("death2", &E::death2)
        .Field("unlock_crate_explode", &E::unlock_crate_explode)
        .Method("Open", &E::Open)
        .Method("Death", &E::Death);
}};
}  // namespace

void CaseAnimationEvents::Awake() { bursts.assign(1, engine::ParticleBurst()); }

void CaseAnimationEvents::Burst(engine::ParticleSystem* system) {
    if (!system || system->emission.BurstCount() == 0) return;
    // Awake normally makes this entry; the check keeps front() valid if an event comes first.
    if (bursts.empty()) bursts.resize(1);
    bursts.front() = system->emission.GetBurst(0);
    const engine::ParticleBurst& first = bursts.front();
    // With a burst of 10 to 20, the count is 10 up to 19.
    system->Emit(engine::Random::Range(first.minCount, first.maxCount));
}

void CaseAnimationEvents::Open() { Burst(open.Get()); }

void CaseAnimationEvents::Death() {
    Burst(death.Get());
    Burst(death2.Get());
    if (unlock_crate_explode) SoundEffectManager::Play(unlock_crate_explode.Get(), GetGameObject(), 0.0f, 0);
}

}  // namespace zorvik
