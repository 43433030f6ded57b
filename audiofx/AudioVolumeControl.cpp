#include "audiofx/AudioVolumeControl.h"

#include <cmath>
#include <limits>
#include <string>

#include "audiofx/AmbientSoundController.h"
#include "audiofx/AudioController.h"
#include "audiofx/MusicController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

engine::Event<> AudioVolumeControl::onMusicMuteChanged;
engine::Event<> AudioVolumeControl::onSoundMuteChanged;

namespace {
engine::Ref<AudioVolumeControl> instance;

const engine::Statics::Registration reset{"AudioVolumeControl", [] {
    instance.Reset();
    AudioVolumeControl::onMusicMuteChanged.Clear();
    AudioVolumeControl::onSoundMuteChanged.Clear();
}};
const engine::ClassRegistration<AudioVolumeControl> registration{"AudioVolumeControl", [](auto& c) {
    c.Method("ToggleMusicMute", &AudioVolumeControl::ToggleMusicMute)
        .Method("ToggleSFXMute", &AudioVolumeControl::ToggleSFXMute);
}};

// A stored volume comes from a file the player can edit: keep it a level the listener can take.
float StoredVolume() {
    // A key of another kind reads as the NaN default.
    const float stored = engine::Preferences::GetFloat(AudioVolumeControl::VOLUME, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(stored)) {
        engine::Log::Warning("AudioVolumeControl: the stored VOLUME is not a number, using 1.");
        return 1.0f;
    }
    if (stored < 0.0f || stored > 1.0f) {
        const float clamped = stored < 0.0f ? 0.0f : 1.0f;
        engine::Log::Warning("AudioVolumeControl: the stored VOLUME " + std::to_string(stored) + " is outside 0..1, using " +
                             std::to_string(clamped) + ".");
        return clamped;
    }
    return stored;
}
}  // namespace

AudioVolumeControl* AudioVolumeControl::GetInstance() { return instance.Get(); }

bool AudioVolumeControl::GetMuteMusic() { return instance && instance->muteMusic; }
bool AudioVolumeControl::GetMuteAllSound() { return instance && instance->muteSFX; }
float AudioVolumeControl::GetVolume() { return instance ? instance->volume : 1.0f; }

void AudioVolumeControl::Awake() { instance = this; }

void AudioVolumeControl::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AudioVolumeControl::Start() {
    if (!audioController) audioController = AudioController::GetInstance();
    if (AudioController* root = audioController.Get()) {
        if (MusicController* music = root->musicSource.Get())
            if (auto* source = music->GetComponent<engine::AudioSource>()) source->ignoreListenerVolume = true;
    }
    if (!saveSettings) return;
    if (engine::Preferences::HasKey(MUTE_MUSIC)) MuteMusic(engine::Preferences::GetInt(MUTE_MUSIC) == 1);
    if (engine::Preferences::HasKey(MUTE_SFX)) MuteSFX(engine::Preferences::GetInt(MUTE_SFX) == 1);
    if (engine::Preferences::HasKey(VOLUME)) SetVolume(StoredVolume());
}

void AudioVolumeControl::MuteMusic(bool mute) {
    AudioController* root = audioController ? audioController.Get() : AudioController::GetInstance();
    if (MusicController* music = root ? root->musicSource.Get() : nullptr) {
        AmbientSoundController* ambient = root->ambientSource.Get();
        if (mute && music->Activated()) {
            music->Activated(false);
            if (ambient) ambient->Activated(true);
        } else if (!mute && !music->Activated()) {
            music->Activated(true);
            if (ambient) ambient->Activated(false);
        }
    }
    muteMusic = mute;
    if (saveSettings) engine::Preferences::SetInt(MUTE_MUSIC, mute ? 1 : 0);
    onMusicMuteChanged.Raise();
}

void AudioVolumeControl::MuteSFX(bool mute) {
    muteSFX = mute;
    if (mixer) mixer->SetFloat(sfxVolumeParameter, mute ? -80.0f : 0.0f);
    if (saveSettings) engine::Preferences::SetInt(MUTE_SFX, mute ? 1 : 0);
    onSoundMuteChanged.Raise();
}

void AudioVolumeControl::SetVolume(float value) {
    volume = value;
    engine::AudioListener::SetVolume(value);
    if (saveSettings) engine::Preferences::SetFloat(VOLUME, value);
}

}  // namespace zorvik
