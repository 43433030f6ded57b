#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// Plays a clip. Headless, the source keeps its play position: it advances on real time times pitch
// (the game time scale does not slow it), holds while paused or while the listener is paused
// (unless it ignores that), and a non-looping source stops at the clip's end while a looping one
// wraps. One-shots play over the current clip, each until its own end. Nothing reaches a device.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;

    // From the start of the clip; a disabled source does not play.
    void Play();
    // Starts after `seconds` of real time; playing from then on.
    void PlayDelayed(float seconds);
    // Mixes `clip` over whatever plays, without changing the current clip or its position.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Ends the clip and every one-shot; the position returns to 0.
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip (or a one-shot) plays or waits out its delay, and not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return state.paused; }
    int ActiveOneShotCount() const { return static_cast<int>(state.oneShots.size()); }

    // Play position in seconds, within the clip's length.
    float GetTime() const { return static_cast<float>(state.position); }
    void SetTime(float seconds);

    // What the source would be heard at, before distance: 0 when muted, the listener volume unless
    // ignored.
    float EffectiveVolume() const;

    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;
    float spread = 0.0f;
    float dopplerLevel = 1.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 30.0f;
    float maxDistance = 500.0f;
    int priority = 128;
    bool loop = false;
    bool playOnAwake = false;
    // A muted source keeps running silently.
    bool mute = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: advances every playing source by the frame's real delta.
    static void UpdateAll();

private:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        double remaining = 0.0;
    };

    // Playback; a copy (as Instantiate makes) starts silent.
    struct Playback {
        bool playing = false;
        bool paused = false;
        bool registered = false;
        double position = 0.0;
        double delay = 0.0;
        std::vector<OneShot> oneShots;

        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    };

    void Advance(float realDelta);
    void Register();
    bool CanPlay(const char* action);

    Playback state;
};

}  // namespace engine
