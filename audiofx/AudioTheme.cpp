/*
 * Draws a random track from a theme's list, makes it the music controller's default, and then
 * either follows on or changes over, depending on whether the music already belongs to the theme.
 * That test has to run before the new default is set, because it reads the old one. AutoMix
 * repeats the cycle by scheduling itself again for as long as the theme keeps the music. Ambient
 * sound and the change event do not depend on the theme having tracks.
 */
#include "audiofx/AudioTheme.h"

#include "audiofx/AmbientSoundController.h"
#include "audiofx/AudioController.h"
#include "audiofx/MusicController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

engine::Ref<AudioTheme> AudioTheme::currentTheme;
engine::Ref<AudioTheme> AudioTheme::defaultThemeStatic;
engine::Event<AudioTheme*> AudioTheme::onAudioThemeChanged;

namespace {
const engine::Statics::Registration reset{"AudioTheme", [] {
    AudioTheme::currentTheme.Reset();
    AudioTheme::defaultThemeStatic.Reset();
    AudioTheme::onAudioThemeChanged.Clear();
}};
const engine::ClassRegistration<AudioTheme> registration{"AudioTheme", [](auto& c) {
    c.Method("AutoMix", &AudioTheme::AutoMix)
        .Method("SwitchMusic", &AudioTheme::SwitchMusic)
        .Field("musicThemes", &AudioTheme::musicThemes)
        .Field("ambientSound", &AudioTheme::ambientSound)
        .Field("defaultMusicTheme", &AudioTheme::defaultMusicTheme)
        .Field("autoPlay", &AudioTheme::autoPlay)
        .Field("musicBalance", &AudioTheme::musicBalance);
}};

constexpr const char* kAutoMix = "AutoMix";

MusicController* Music() {
    AudioController* root = AudioController::GetInstance();
    return root ? root->musicSource.Get() : nullptr;
}

bool MusicPlays(const MusicController& music) { return music.musicSource && music.musicSource->IsPlaying(); }
}  // namespace

void AudioTheme::ApplyNewTheme(AudioTheme* theme) {
    if (!theme || !AudioController::InstanceExists()) return;
    MusicController* music = Music();
    if (music && !theme->musicThemes.empty()) {
        // Tested before SetDefaultTrack: afterwards the default would be this theme's own pick,
        // and a non-looping source would pass as keeping the music.
        const bool keeps = theme->KeepsMusic(*music);
        engine::AudioClip* picked = theme->PickTrack();
        music->SetDefaultTrack(picked);
        if (keeps) {
            theme->FollowDefault(*music, picked);
        } else {
            music->AutoStartDefaultTrack(true);
            if (theme->fadePreviousTheme)
                music->FadeInDefaultTrack();
            else
                music->CutToNewTrack(picked, true, true, 0.0f, nullptr);
        }
        theme->ScheduleAutoMix(picked);
    }
    // Also reached with an empty track list, so such a theme changes the ambience and leaves the
    // music as it is.
    AmbientSoundController::ChangeAmbientClip(theme->ambientSound.Get());
    if (music) music->realTime = theme->realTime;
    onAudioThemeChanged.Raise(theme);
}

void AudioTheme::FadeOutMusic(float fadeTime, bool autoRestart) {
    MusicController* music = Music();
    if (!music) return;
    music->AutoStartDefaultTrack(autoRestart);
    music->FadeOut(fadeTime);
}

void AudioTheme::SwitchMusic() {
    MusicController* music = Music();
    if (musicThemes.empty() || !music) return;
    music->SetDefaultTrack(PickTrack());
    music->CutToDefaultTrackEndOfLoop();
}

// Null never counts as contained, even when the list holds an empty reference.
bool AudioTheme::ContainsTrack(const engine::AudioClip* clip) const {
    if (!clip) return false;
    for (const auto& track : musicThemes)
        if (track.Get() == clip) return true;
    return false;
}

void AudioTheme::Awake() {
    if (defaultTheme) defaultThemeStatic = defaultTheme;
}

void AudioTheme::OnEnable() {
    // Set before the theme is applied, so listeners of the change event already find it in
    // currentTheme.
    if (defaultMusicTheme) currentTheme = this;
    if (autoPlay) ApplyNewTheme(this);
}

void AudioTheme::AutoMix() {
    MusicController* music = Music();
    if (!music || musicThemes.empty()) return;
    const bool keeps = KeepsMusic(*music);
    engine::AudioClip* picked = PickTrack();
    music->SetDefaultTrack(picked);
    // Another theme's music has taken over: the mixing ends.
    if (!keeps) return;
    FollowDefault(*music, picked);
    ScheduleAutoMix(picked);
}

// A lead-in or a single play of the default track also counts as this theme's music.
bool AudioTheme::KeepsMusic(const MusicController& music) const {
    if (ContainsTrack(music.CurrentTrack())) return true;
    return ContainsTrack(music.defaultTrack.Get()) && music.musicSource && !music.musicSource->loop;
}

// The list must not be empty, since its size is the divisor; callers check this first. With 3
// tracks a draw of 7 gives index 1. The same track may come up twice running.
engine::AudioClip* AudioTheme::PickTrack() const {
    const auto index = static_cast<size_t>(engine::Random::Cosmetic().NonNegative31()) % musicThemes.size();
    return musicThemes[index].Get();
}

void AudioTheme::FollowDefault(MusicController& music, const engine::AudioClip* picked) const {
    // A pick that is already the current track is left to play on without a cut.
    if (music.CurrentTrack() != picked) music.CutToDefaultTrackEndOfLoop();
    if (!MusicPlays(music)) music.PlayDefaultTrack();
}

void AudioTheme::ScheduleAutoMix(const engine::AudioClip* picked) {
    if (!autoMixThemes || musicThemes.size() <= 1) return;
    // Drops the pending call first, so that applying a theme again leaves one chain of mixes, not
    // two. A 180 second pick brings the next mix 180 seconds later; an empty pick uses a delay of
    // 0.
    CancelInvoke(kAutoMix);
    Invoke(kAutoMix, picked ? picked->GetLength() : 0.0f);
}

}  // namespace zorvik
