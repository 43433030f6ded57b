#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioMixer;
class GameObject;
}  // namespace engine

namespace zorvik {

// The player's audio switches: music mute and sound-effect mute, kept in the preferences. One live
// instance, reached through GetInstance.
class AudioVolumeControl : public engine::Behaviour {
public:
    static AudioVolumeControl* GetInstance();

    bool GetMuteMusic() const { return muteMusic; }
    bool GetMuteAllSound() const { return muteSFX; }
    void ToggleMusicMute() { MuteMusic(!muteMusic); }
    void ToggleSFXMute() { MuteSFX(!muteSFX); }
    // Muting turns the music player off and the ambient player on; unmuting the reverse.
    void MuteMusic(bool mute);
    // The mixer's "SFXVolume" goes to -80 dB when muted, 0 dB otherwise.
    void MuteSFX(bool mute);

    void Awake() override;
    void OnDestroy() override;

    static engine::Event<> onMusicMuteChanged;
    static engine::Event<> onSoundMuteChanged;

    // Scene data.
    bool saveToPlayerPrefs = true;
    engine::Ref<engine::AudioMixer> mixer;
    engine::Ref<engine::GameObject> musicPlayer;
    engine::Ref<engine::GameObject> ambientSoundPlayer;

private:
    static engine::Ref<AudioVolumeControl> instance;
    bool muteMusic = false;
    bool muteSFX = false;
};

}  // namespace zorvik
