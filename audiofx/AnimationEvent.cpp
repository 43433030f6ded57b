/*
 * Turns calls made by name into particles and sounds. The registration exposes Emit, PlaySound and
 * OnFootstep; Emit draws its count from the particle system's first burst, while the other two
 * hand a definition and this object to SoundEffectManager.
 */
#include "audiofx/AnimationEvent.h"

#include <algorithm>

#include "audiofx/SoundEffectManager.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AnimationEvent> registration{
    "AnimationEvent", [](engine::ClassBuilder<AnimationEvent>& c) {
        c.Method("Emit", &AnimationEvent::Emit)
            .Method("PlaySound", &AnimationEvent::PlaySound)
            .Method("OnFootstep", &AnimationEvent::OnFootstep);
    }};
}  // namespace

void AnimationEvent::Awake() { bursts.assign(1, engine::ParticleBurst()); }

void AnimationEvent::Emit() {
    engine::ParticleSystem* system = particles.Get();
    if (!system) return;
    if (bursts.empty()) bursts.resize(1);
    // Copies no more bursts than both sides hold. If the system has none, the front entry keeps
    // its earlier value.
    const int count = std::min(system->emission.BurstCount(), static_cast<int>(bursts.size()));
    for (int i = 0; i < count; ++i) bursts[static_cast<size_t>(i)] = system->emission.GetBurst(i);
    const engine::ParticleBurst& first = bursts.front();
    // A burst of 3 to 6 emits 3, 4 or 5 particles.
    system->Emit(engine::Random::Cosmetic().Range(first.minCount, first.maxCount));
}

void AnimationEvent::PlaySound() { SoundEffectManager::Play(soundEffect.Get(), GetGameObject(), 0.0f, 0); }

void AnimationEvent::OnFootstep(int /*index*/) {
    if (footstepSound) SoundEffectManager::Play(footstepSound.Get(), GetGameObject(), 0.0f, 0);
}

}  // namespace zorvik
