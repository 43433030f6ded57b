/*
 * Moves three mixer values toward targets over time: level sounds, music and the low-pass cut-off.
 * Each has its own set of duration, start time, target, previous and current fields, which a Blend
 * bundles as references; StartBlend fills them and Update calls StepBlend until current equals
 * target. The static functions reach the instance set in Awake and do nothing without one. Level
 * events and theme changes start blends too, and a pause mutes the level sounds and holds all
 * three blends.
 */
#include "audiofx/AudioMixerController.h"

#include "audiofx/AudioTheme.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"

namespace zorvik {

float AudioMixerController::defaultLowPassFilterFrequency = 0.0f;

namespace {
engine::Ref<AudioMixerController> instance;

const engine::Statics::Registration reset{"AudioMixerController", [] {
    instance.Reset();
    AudioMixerController::defaultLowPassFilterFrequency = 0.0f;
}};
const engine::ClassRegistration<AudioMixerController> registration{"AudioMixerController", [](auto& c) {
    c.Method("RestoreMusicMixerVolumeDelayed", &AudioMixerController::RestoreMusicMixerVolumeDelayed);
}};

constexpr const char* kDelayedRestore = "RestoreMusicMixerVolumeDelayed";

float GameNow() { return static_cast<float>(engine::Time::GameTime()); }
float RealNow() { return static_cast<float>(engine::Time::RealTime()); }
}  // namespace

AudioMixerController* AudioMixerController::GetInstance() { return instance.Get(); }

void AudioMixerController::SetMusicMixerVolumeStatic(float volume, float blendDuration) {
    AudioMixerController* controller = instance.Get();
    if (!controller) return;
    // The cancel sits here and not in the member function, so a blend started by Awake or by a
    // theme change leaves a pending restore in place.
    controller->CancelInvoke(kDelayedRestore);
    controller->SetMusicMixerVolume(volume, blendDuration);
}

void AudioMixerController::RestoreMusicMixerVolumeStatic(float blendDuration) {
    AudioMixerController* controller = instance.Get();
    if (!controller) return;
    controller->CancelInvoke(kDelayedRestore);
    const AudioTheme* theme = AudioTheme::CurrentTheme();
    controller->SetMusicMixerVolume(theme ? theme->musicBalance : 0.0f, blendDuration);
}

void AudioMixerController::RestoreMusicMixerVolumeStaticDelayed(float delay) {
    AudioMixerController* controller = instance.Get();
    if (!controller) return;
    // Only the latest request counts: a second call restarts the wait.
    controller->CancelInvoke(kDelayedRestore);
    controller->Invoke(kDelayedRestore, delay);
}

void AudioMixerController::RestoreMusicMixerVolumeDelayed() { RestoreMusicMixerVolumeStatic(1.0f); }

void AudioMixerController::StartLowPassFilterEffect(float blendDuration) {
    if (AudioMixerController* controller = instance.Get())
        controller->SetLowPassFilterFrequency(kLowPassFrequency, blendDuration);
}

void AudioMixerController::StopLowPassFilterEffect(float blendDuration) {
    // Returns to the cut-off that Awake read from the mixer, not to a fixed value.
    if (AudioMixerController* controller = instance.Get())
        controller->SetLowPassFilterFrequency(defaultLowPassFilterFrequency, blendDuration);
}

engine::AudioMixerGroup* AudioMixerController::DefaultSoundEffectGroup() {
    AudioMixerController* controller = instance.Get();
    return controller ? controller->defaultSoundEffectGroup.Get() : nullptr;
}

void AudioMixerController::SetMusicMixerVolume(float volume, float blendDuration) {
    StartBlend(MusicBlend(), volume, blendDuration, RealNow());
}

void AudioMixerController::SetLowPassFilterFrequency(float frequency, float blendDuration) {
    StartBlend(LowPassBlend(), frequency, blendDuration, RealNow());
}

void AudioMixerController::Awake() {
    instance = this;
    if (const AudioTheme* theme = AudioTheme::CurrentTheme()) SetMusicMixerVolume(theme->musicBalance, 0.5f);
    AudioTheme::onAudioThemeChanged.Add(this, &AudioMixerController::OnAudioThemeChanged);
    float frequency = 0.0f;
    if (mixer) mixer->GetFloat(lowPassFrequencyParameter, frequency);
    // With all three equal, Update sees no blend to run and leaves the mixer's own cut-off alone
    // until someone asks for a change.
    targetLowPassFilterFrequency = previousLowPassFilterFrequency = currentLowPassFilterFrequency = frequency;
    defaultLowPassFilterFrequency = frequency;
}

// Lives as long as the audio root, so it never unsubscribes.
void AudioMixerController::Start() {
    LevelController::onLevelStart.Add(this, &AudioMixerController::LevelSoundsOn);
    LevelController::onLevelComplete.Add(this, &AudioMixerController::LevelSoundsOff);
}

void AudioMixerController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AudioMixerController::Update() {
    if (TimeController::Paused()) {
        // Written once per pause and without a blend. currentFXVolume is left as it was, so the
        // level to return to is not lost.
        if (!setPaused) {
            setPaused = true;
            if (mixer) mixer->SetFloat(levelSoundVolumeParameter, kLevelSoundsOff);
        }
        // Blends on real time still age while paused. A 2 s music blend begun at 10 s and paused
        // from 11 s to 15 s lands on its target in the first step afterwards.
        return;
    }
    // The first frame after a pause must write even if current equals target, since the mixer
    // still holds the muted value. That is why setPaused is cleared only at the end.
    if (setPaused || currentFXVolume != targetFXVolume) StepBlend(FXBlend(), GameNow(), levelSoundVolumeParameter);
    if (currentMusicVolume != targetMusicVolume) StepBlend(MusicBlend(), RealNow(), musicVolumeParameter);
    if (currentLowPassFilterFrequency != targetLowPassFilterFrequency)
        StepBlend(LowPassBlend(), RealNow(), lowPassFrequencyParameter);
    setPaused = false;
}

// The Blend is passed by value, but its members are references, so these writes land in the
// controller's fields.
void AudioMixerController::StartBlend(Blend blend, float target, float duration, float now) {
    blend.duration = duration;
    // Starting from the current value lets a new target interrupt a running blend without a jump.
    blend.previous = blend.current;
    blend.changeTime = now;
    blend.target = target;
    // No duration: the next frame jumps to the target.
    if (duration <= 0.0f) blend.previous = target;
}

void AudioMixerController::StepBlend(Blend blend, float now, const char* parameter) {
    // The test avoids dividing by a zero duration. Going from 0 to -80 over 1 s, a step at 0.25 s
    // gives -20.
    const float t = blend.duration > 0.0f ? engine::Mathf::Clamp01((now - blend.changeTime) / blend.duration) : 1.0f;
    // At the end the target is assigned as it is, because a rounding difference would keep
    // Update's comparison unequal.
    blend.current = t >= 1.0f ? blend.target : blend.previous + (blend.target - blend.previous) * t;
    if (mixer) mixer->SetFloat(parameter, blend.current);
}

void AudioMixerController::LevelSoundsOn() { StartBlend(FXBlend(), 0.0f, blendFXDuration, GameNow()); }

void AudioMixerController::LevelSoundsOff() { StartBlend(FXBlend(), kLevelSoundsOff, blendFXDuration, GameNow()); }

// Without a theme the music keeps its present target.
void AudioMixerController::OnAudioThemeChanged(AudioTheme* theme) {
    if (theme) SetMusicMixerVolume(theme->musicBalance, 2.0f);
}

}  // namespace zorvik
