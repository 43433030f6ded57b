/*
 * Keeps two mute flags and applies each change in a fixed order: flag, scene objects or mixer,
 * preferences, event. Listeners therefore see a state that is already in force. The toggles and
 * the values restored in Awake pass through the same two setters.
 */
#include "audiofx/AudioVolumeControl.h"

#include "core/save/PlayerPrefsKeys.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

engine::Ref<AudioVolumeControl> AudioVolumeControl::instance;
engine::Event<> AudioVolumeControl::onMusicMuteChanged;
engine::Event<> AudioVolumeControl::onSoundMuteChanged;

namespace {
const engine::ClassRegistration<AudioVolumeControl> registration{"AudioVolumeControl", [](auto& c) {
    c.Method("ToggleMusicMute", &AudioVolumeControl::ToggleMusicMute)
        .Method("ToggleSFXMute", &AudioVolumeControl::ToggleSFXMute)
        .Method("MuteMusic", &AudioVolumeControl::MuteMusic)
        .Method("MuteSFX", &AudioVolumeControl::MuteSFX);
}};
const engine::Statics::Registration reset{"AudioVolumeControl", [] {
    AudioVolumeControl::onMusicMuteChanged.Clear();
    AudioVolumeControl::onSoundMuteChanged.Clear();
}};

constexpr float kMutedVolume = -80.0f;

void SetActiveWhenDifferent(engine::GameObject* go, bool active) {
    if (go && go->ActiveSelf() != active) go->SetActive(active);
}
}  // namespace

AudioVolumeControl* AudioVolumeControl::GetInstance() { return instance.Get(); }

void AudioVolumeControl::Awake() {
    instance = this;
    if (!saveToPlayerPrefs) return;
    // A missing key reads as 0, which means not muted. Restoring also writes the value back and
    // raises the event; with saving off, the scene's own state stays untouched.
    MuteMusic(engine::Preferences::GetInt(PlayerPrefsKeys::MUTE_MUSIC, 0) == 1);
    MuteSFX(engine::Preferences::GetInt(PlayerPrefsKeys::MUTE_SFX, 0) == 1);
}

void AudioVolumeControl::OnDestroy() {
    // Only the registered instance clears the reference, so destroying an older object does not
    // drop a newer one that has replaced it in Awake.
    if (instance.Get() == this) instance.Reset();
}

void AudioVolumeControl::MuteMusic(bool mute) {
    muteMusic = mute;
    SetActiveWhenDifferent(musicPlayer.Get(), !mute);
    SetActiveWhenDifferent(ambientSoundPlayer.Get(), mute);
    if (saveToPlayerPrefs) engine::Preferences::SetInt(PlayerPrefsKeys::MUTE_MUSIC, mute ? 1 : 0);
    onMusicMuteChanged.Raise();
}

void AudioVolumeControl::MuteSFX(bool mute) {
    muteSFX = mute;
    if (mixer) mixer->SetFloat("SFXVolume", mute ? kMutedVolume : 0.0f);
    if (saveToPlayerPrefs) engine::Preferences::SetInt(PlayerPrefsKeys::MUTE_SFX, mute ? 1 : 0);
    onSoundMuteChanged.Raise();
}

}  // namespace zorvik
