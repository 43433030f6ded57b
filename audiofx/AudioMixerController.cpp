#include "audiofx/AudioMixerController.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

engine::Ref<AudioMixerController> AudioMixerController::instance;

namespace {
const engine::ClassRegistration<AudioMixerController> registration{"AudioMixerController"};
}

AudioMixerController* AudioMixerController::GetInstance() { return instance.Get(); }

void AudioMixerController::Awake() {
    if (!instance) instance = this;
    lowPassFrequency = defaultLowPassFrequency;
}

void AudioMixerController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AudioMixerController::StartLowPassFilterEffect(float blendDuration) {
    if (AudioMixerController* mixer = instance.Get()) mixer->BlendLowPass(kLowPassFrequency, blendDuration);
}

void AudioMixerController::StopLowPassFilterEffect(float blendDuration) {
    if (AudioMixerController* mixer = instance.Get()) mixer->BlendLowPass(mixer->defaultLowPassFrequency, blendDuration);
}

void AudioMixerController::BlendLowPass(float target, float duration) {
    blendFrom = lowPassFrequency;
    blendTarget = target;
    blendDuration = duration;
    blendElapsed = 0.0f;
    blending = duration > 0.0f;
    if (!blending) lowPassFrequency = target;
}

// Real time, so the filter moves while the game is slowed or paused.
void AudioMixerController::Update() {
    if (!blending) return;
    blendElapsed += engine::Time::UnscaledDeltaTime();
    const float t = engine::Mathf::Clamp01(blendElapsed / blendDuration);
    lowPassFrequency = engine::Mathf::Lerp(blendFrom, blendTarget, t);
    if (t >= 1.0f) blending = false;
}

}  // namespace zorvik
