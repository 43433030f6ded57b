#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class MusicController;

// A scene's or menu's music: a set of tracks one of which becomes the music player's default, an
// ambient clip and the music mixer balance while the theme is current.
class AudioTheme : public engine::Behaviour {
public:
    static void ApplyNewTheme(AudioTheme* theme);
    static void SetNewTheme(AudioTheme* theme) { currentTheme = theme; }
    static void FadeOutMusic(float fadeTime, bool autoRestart);
    static AudioTheme* CurrentTheme() { return currentTheme.Get(); }
    static void CurrentTheme(AudioTheme* theme) { currentTheme = theme; }
    static AudioTheme* DefaultTheme() { return defaultThemeStatic.Get(); }

    // A new random track as default, cut to at the end of the current loop.
    void SwitchMusic();
    bool ContainsTrack(const engine::AudioClip* clip) const;

    static engine::Event<AudioTheme*> onAudioThemeChanged;

    void Awake() override;
    void OnEnable() override;

    // Called by name: the scheduled remix of the theme's tracks.
    void AutoMix();

    // Scene data.
    std::vector<engine::Ref<engine::AudioClip>> musicThemes;
    engine::Ref<engine::AudioClip> ambientSound;
    bool defaultMusicTheme = false;
    bool autoPlay = false;
    bool fadePreviousTheme = true;
    bool autoMixThemes = true;
    float musicBalance = 0.0f;
    bool realTime = false;
    engine::Ref<AudioTheme> defaultTheme;

    static engine::Ref<AudioTheme> currentTheme;
    static engine::Ref<AudioTheme> defaultThemeStatic;

private:
    bool KeepsMusic(const MusicController& music) const;
    engine::AudioClip* PickTrack() const;
    // Cuts to the new default at the loop's end when it differs, plays it now over silence.
    void FollowDefault(MusicController& music, const engine::AudioClip* picked) const;
    void ScheduleAutoMix(const engine::AudioClip* picked);
};

}  // namespace zorvik
