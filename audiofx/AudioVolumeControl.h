#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioMixer;
}

namespace zorvik {

class AudioController;

// The player's audio settings: the music switch, the sound effects switch and the master volume,
// applied to the music player, the mixer and the listener and kept in the preferences store.
class AudioVolumeControl : public engine::Behaviour {
public:
    static constexpr const char* sfxVolumeParameter = "SFXVolume";
    static constexpr const char* MUTE_MUSIC = "MUTE_MUSIC";
    static constexpr const char* MUTE_SFX = "MUTE_SFX";
    static constexpr const char* VOLUME = "VOLUME";

    static AudioVolumeControl* GetInstance();

    void MuteMusic(bool mute);
    void MuteSFX(bool mute);
    void SetVolume(float value);
    void ToggleMusicMute() { MuteMusic(!muteMusic); }
    void ToggleSFXMute() { MuteSFX(!muteSFX); }
    // Without an instance: music on, sound effects on, full volume.
    static bool GetMuteMusic();
    static bool GetMuteAllSound();
    static float GetVolume();

    static engine::Event<> onMusicMuteChanged;
    static engine::Event<> onSoundMuteChanged;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene data.
    bool saveSettings = true;
    bool muteSFX = false;
    bool muteMusic = false;
    float volume = 1.0f;
    engine::Ref<engine::AudioMixer> mixer;
    engine::Ref<AudioController> audioController;
};

}  // namespace zorvik
