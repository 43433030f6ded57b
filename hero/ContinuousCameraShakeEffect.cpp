/*
 * Keeps at most one continuous shake under its control, held through the shared record in
 * `reference`. An empty `reference` means there is nothing to update or stop, which makes repeated
 * stops harmless.
 */
#include "hero/ContinuousCameraShakeEffect.h"

#include "engine/reflect/Registration.h"
#include "hero/HeroCamera.h"
#include "levels/SequencedStartPodium.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ContinuousCameraShakeEffect> registration{"ContinuousCameraShakeEffect", [](auto& c) {
    c.Method("StartShake", &ContinuousCameraShakeEffect::StartShake)
        .Method("StopShake", &ContinuousCameraShakeEffect::StopShake)
        .Field("amplitude", &ContinuousCameraShakeEffect::amplitude)
        .Field("frequency", &ContinuousCameraShakeEffect::frequency)
        .Field("fadeDuration", &ContinuousCameraShakeEffect::fadeDuration);
}};
}  // namespace

void ContinuousCameraShakeEffect::StartShake() {
    // Lets go of a running shake first; replacing `reference` without ending it would leave the
    // old shake running with nobody to stop it.
    StopShake();
    reference = HeroCamera::ShakeContinuous(amplitude, frequency);
}

void ContinuousCameraShakeEffect::StopShake() {
    if (!reference) return;
    HeroCamera::StopContinuousShake(reference, fadeDuration);
    reference.reset();
}

void ContinuousCameraShakeEffect::OnEnable() {
    if (startAutomatically) StartShake();
    // The flag prevents a double subscription and lets OnDisable remove exactly what was added,
    // even if endOnLevelEnd changes in between.
    if (endOnLevelEnd && !subscribed) {
        SequencedStartPodium::onEndPodiumSequenceStarted.Add(this, &ContinuousCameraShakeEffect::StopShake);
        subscribed = true;
    }
}

void ContinuousCameraShakeEffect::Update() {
    if (!reference) return;
    // Copied every frame, so changes to the fields act on the shake while it runs.
    reference->amplitude = amplitude;
    reference->frequency = frequency;
    reference->fadeDuration = fadeDuration;
}

void ContinuousCameraShakeEffect::OnDisable() {
    // Unsubscribes so that the podium event does not call a component that is disabled or gone.
    if (subscribed) {
        SequencedStartPodium::onEndPodiumSequenceStarted.Remove(this, &ContinuousCameraShakeEffect::StopShake);
        subscribed = false;
    }
    StopShake();
}

}  // namespace zorvik
