/*
 * Writes the same value to two mixer parameters on each update: a time scale of 0.2 gives 0.6,
 * while a pause gives 1 whatever the scale.
 */
#include "audiofx/AudioTimeScale.h"

#include "core/time/TimeController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AudioTimeScale> registration{"AudioTimeScale"};
}

void AudioTimeScale::Update() {
    if (!mixer) return;
    const float value = TimeController::Paused() ? 1.0f : (engine::Time::TimeScale() + 1.0f) * 0.5f;
    mixer->SetFloat(timeScaleName, value);
    mixer->SetFloat(heroTimeScaleName, value);
}

}  // namespace zorvik
