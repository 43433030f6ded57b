#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace zorvik {

class AudioTheme;

// Drives the mixer's level sounds volume, music volume and low-pass cut-off, each blended toward a
// target: level sounds on game time, music and low-pass on real time. One instance on the audio root.
class AudioMixerController : public engine::Behaviour {
public:
    static constexpr const char* levelSoundVolumeParameter = "LevelSFXVolume";
    static constexpr const char* musicVolumeParameter = "MusicVolume";
    static constexpr const char* lowPassFrequencyParameter = "LowPassFrequency";
    static constexpr float kLowPassFrequency = 800.0f;
    static constexpr float kLevelSoundsOff = -80.0f;

    static AudioMixerController* GetInstance();

    static void SetMusicMixerVolumeStatic(float volume, float blendDuration);
    // Back to the current theme's balance, 0 dB without a theme.
    static void RestoreMusicMixerVolumeStatic(float blendDuration);
    // After `delay` of game time, restores with a 1 s blend; any music volume call cancels it.
    static void RestoreMusicMixerVolumeStaticDelayed(float delay);
    static void StartLowPassFilterEffect(float blendDuration);
    static void StopLowPassFilterEffect(float blendDuration);
    static engine::AudioMixerGroup* DefaultSoundEffectGroup();

    void SetMusicMixerVolume(float volume, float blendDuration);
    void SetLowPassFilterFrequency(float frequency, float blendDuration);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Called by name from the delayed restore.
    void RestoreMusicMixerVolumeDelayed();

    // Scene data.
    engine::Ref<engine::AudioMixer> mixer;
    engine::Ref<engine::AudioMixerGroup> defaultSoundEffectGroup;
    float blendFXDuration = 1.0f;
    float changeFXTime = 0.0f;
    float targetFXVolume = 0.0f;
    float previousFXVolume = 0.0f;
    float currentFXVolume = 0.0f;
    float blendMusicDuration = 1.0f;
    float changeMusicTime = 0.0f;
    float targetMusicVolume = 0.0f;
    float previousMusicVolume = 0.0f;
    float currentMusicVolume = 0.0f;
    float blendLowPassFilterDuration = 1.0f;
    float changeLowPassFilterTime = 0.0f;
    float targetLowPassFilterFrequency = 0.0f;
    float previousLowPassFilterFrequency = 0.0f;
    float currentLowPassFilterFrequency = 0.0f;
    bool setPaused = false;

    static float defaultLowPassFilterFrequency;

private:
    struct Blend {
        float& duration;
        float& changeTime;
        float& target;
        float& previous;
        float& current;
    };
    Blend FXBlend() { return {blendFXDuration, changeFXTime, targetFXVolume, previousFXVolume, currentFXVolume}; }
    Blend MusicBlend() {
        return {blendMusicDuration, changeMusicTime, targetMusicVolume, previousMusicVolume, currentMusicVolume};
    }
    Blend LowPassBlend() {
        return {blendLowPassFilterDuration, changeLowPassFilterTime, targetLowPassFilterFrequency,
                previousLowPassFilterFrequency, currentLowPassFilterFrequency};
    }
    static void StartBlend(Blend blend, float target, float duration, float now);
    void StepBlend(Blend blend, float now, const char* parameter);
    void LevelSoundsOn();
    void LevelSoundsOff();
    void OnAudioThemeChanged(AudioTheme* theme);
};

}  // namespace zorvik
