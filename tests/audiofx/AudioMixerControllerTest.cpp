/*
 * Checks how the mixer controller and the audio themes move the parameters of an audio mixer and
 * choose the music. A test usually builds the audio root and controller with MakeMixerController,
 * starts a change through a static call or a level event, runs for a set time and reads the
 * parameter back. The theme tests use the same setup and also look at the music controller and its
 * source. Some blends follow game time and others real time, so the time scale is changed where
 * the numbers should tell the two apart.
 */
#include "audiofx/AudioMixerController.h"

#include "AudioRootFixture.h"
#include "audiofx/AudioTheme.h"
#include "audiofx/AudioTimeScale.h"
#include "core/time/TimeController.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"

namespace {

using zorvik::AudioMixerController;
using zorvik::AudioTheme;
using zorvik::TimeController;

// Adds an AudioMixerController to what the base fixture provides. It is not made until a test
// calls MakeMixerController; before that mixerController is null.
class AudioMixerControllerTest : public audio_test::AudioRootTest {
protected:
    void MakeMixerController() {
        MakeAudioRoot(Clip("MenuLoop", 60.0f));
        // Must be set before the controller is activated, because the frequency it finds at start
        // becomes the default that the low pass later returns to.
        mixer->SetFloat("LowPassFrequency", 18000.0f);
        engine::GameObject* object = engine::GameObject::Create("Mixer");
        object->SetActive(false);
        mixerController = object->AddComponent<AudioMixerController>();
        mixerController->mixer = mixer;
        object->SetActive(true);
        RunFrame();
    }
    // Gives 0 when GetFloat leaves the value untouched.
    float Parameter(const char* name) const {
        float value = 0.0f;
        mixer->GetFloat(name, value);
        return value;
    }

    AudioMixerController* mixerController = nullptr;
};

TEST_F(AudioMixerControllerTest, LevelSoundsRiseOnGameTimeAndHoldSilentThroughAPause) {
    MakeMixerController();
    zorvik::LevelController::onLevelComplete.Raise();
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Parameter("LevelSFXVolume"), -80.0f);

    zorvik::LevelController::onLevelStart.Raise();
    // The rise from -80 to 0 dB takes 1 s of game time. At half speed, 1 s of running gives 0.5 s
    // of it, so the level is halfway, at -40.
    engine::Time::SetTimeScale(0.5f);
    RunSeconds(1.0);  // 0.5 s of game time
    EXPECT_NEAR(Parameter("LevelSFXVolume"), -40.0f, 1.5f);

    // The pause silences the level sounds but does not lose the rise: after the unpause the level
    // is back near -40, and the 2 s spent paused have added nothing.
    TimeController::PauseStatic(true, false);
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(Parameter("LevelSFXVolume"), -80.0f);
    TimeController::UnpauseStatic(false);
    RunFrame();
    EXPECT_NEAR(Parameter("LevelSFXVolume"), -40.0f, 1.5f);
    engine::Time::SetTimeScale(1.0f);
    // The other 0.5 s of the rise at full speed, with a little to spare.
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(Parameter("LevelSFXVolume"), 0.0f);
}

TEST_F(AudioMixerControllerTest, MusicVolumeBlendsOnRealTimeAndRestoresToTheThemeBalance) {
    MakeMixerController();
    auto* theme = engine::GameObject::Create("Theme")->AddComponent<AudioTheme>();
    theme->musicBalance = -3.0f;
    AudioTheme::SetNewTheme(theme);
    // At a tenth of the speed, 0.5 s of running is only 0.05 s of game time. Finding the blend
    // halfway from 0 to -7, at -3.5, shows that it runs on real time.
    engine::Time::SetTimeScale(0.1f);
    AudioMixerController::SetMusicMixerVolumeStatic(-7.0f, 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(Parameter("MusicVolume"), -3.5f, 0.2f);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -7.0f);
    // The restore goes to the theme's musicBalance of -3, not to 0 dB. With a duration of 0 it is
    // there after one frame.
    AudioMixerController::RestoreMusicMixerVolumeStatic(0.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -3.0f);
}

TEST_F(AudioMixerControllerTest, AMusicVolumeCallCancelsAPendingRestore) {
    MakeMixerController();
    AudioMixerController::SetMusicMixerVolumeStatic(-10.0f, 0.0f);
    AudioMixerController::RestoreMusicMixerVolumeStaticDelayed(3.0f);
    RunSeconds(1.0);
    // Comes 1 s into the 3 s wait. Had the restore stayed pending, it would have started 2 s
    // later, well within the 4 s run below, and moved the volume off -12.
    AudioMixerController::SetMusicMixerVolumeStatic(-12.0f, 0.0f);
    RunSeconds(4.0);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -12.0f);

    AudioMixerController::RestoreMusicMixerVolumeStaticDelayed(1.0f);
    RunSeconds(2.1);  // the restore blends over 1 s back to 0 dB without a theme
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.0f);
}

TEST_F(AudioMixerControllerTest, TheLowPassClosesAndReturnsToTheFrequencyAtStart) {
    MakeMixerController();
    EXPECT_FLOAT_EQ(AudioMixerController::defaultLowPassFilterFrequency, 18000.0f);
    AudioMixerController::StartLowPassFilterEffect(0.5f);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(Parameter("LowPassFrequency"), 800.0f);
    AudioMixerController::StopLowPassFilterEffect(0.5f);
    // Half of the 0.5 s blend. The middle of 800 and 18000 is 9400, so the frequency moves in a
    // straight line.
    RunSeconds(0.25);
    EXPECT_NEAR(Parameter("LowPassFrequency"), 9400.0f, 400.0f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Parameter("LowPassFrequency"), 18000.0f);
}

TEST_F(AudioMixerControllerTest, StaticEntryPointsDoNothingWithoutTheirInstanceOrRoot) {
    // MakeMixerController is not called here, so neither a controller nor an audio root exists,
    // and each of these calls has to return without doing anything.
    AudioMixerController::SetMusicMixerVolumeStatic(-7.0f, 1.0f);
    AudioMixerController::RestoreMusicMixerVolumeStatic(1.0f);
    AudioMixerController::RestoreMusicMixerVolumeStaticDelayed(1.0f);
    AudioMixerController::StartLowPassFilterEffect(1.0f);
    AudioMixerController::StopLowPassFilterEffect(1.0f);
    EXPECT_EQ(AudioMixerController::DefaultSoundEffectGroup(), nullptr);
    auto* theme = engine::GameObject::Create("Theme")->AddComponent<AudioTheme>();
    theme->musicThemes.emplace_back(Clip("Loop", 10.0f));
    int raised = 0;
    AudioTheme::onAudioThemeChanged.Add(nullptr, [&raised](AudioTheme*) { ++raised; });
    AudioTheme::ApplyNewTheme(theme);
    AudioTheme::ApplyNewTheme(nullptr);
    AudioTheme::FadeOutMusic(1.0f, false);
    theme->SwitchMusic();
    RunFrame();
    // Even a theme with a track of its own raises no change event while there is no audio root to
    // apply it to.
    EXPECT_EQ(raised, 0);
}

TEST_F(AudioMixerControllerTest, TimeScaleReachesTheMixerHalfwayTowardOne) {
    MakeMixerController();
    // Both parameters start at 0, which no case expects, so the first check cannot pass unless
    // AudioTimeScale has written to them.
    mixer->ExposeParameter("TimeScale", 0.0f);
    mixer->ExposeParameter("HeroTimeScale", 0.0f);
    auto* scale = root->AddComponent<zorvik::AudioTimeScale>();
    scale->mixer = mixer;
    struct Case {
        float timeScale;
        bool paused;
        float expected;
    };
    // The expected value is the middle of the time scale and 1: (0.2 + 1) / 2 = 0.6 and (0 + 1) /
    // 2 = 0.5. While paused it is 1, not the 0.65 that a scale of 0.3 would give. The paused case
    // is last because the loop never unpauses.
    for (const Case c : {Case{1.0f, false, 1.0f}, Case{0.2f, false, 0.6f}, Case{0.0f, false, 0.5f}, Case{0.3f, true, 1.0f}}) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        if (c.paused) TimeController::PauseStatic(true, false);
        RunFrame();
        EXPECT_FLOAT_EQ(Parameter("TimeScale"), c.expected);
        EXPECT_FLOAT_EQ(Parameter("HeroTimeScale"), c.expected);
    }
}

class AudioThemeTest : public AudioMixerControllerTest {
protected:
    // Fills the theme while it is inactive, so activation sees its tracks and balance. Every theme
    // made here has an ambient clip, even when the track list is empty.
    AudioTheme* MakeTheme(std::initializer_list<engine::AudioClip*> tracks, float balance) {
        engine::GameObject* object = engine::GameObject::Create("Theme");
        object->SetActive(false);
        auto* theme = object->AddComponent<AudioTheme>();
        for (engine::AudioClip* track : tracks) theme->musicThemes.emplace_back(track);
        theme->ambientSound = Clip("Wind", 8.0f);
        theme->musicBalance = balance;
        object->SetActive(true);
        return theme;
    }
};

TEST_F(AudioThemeTest, AThemeThatListsThePlayingTrackKeepsTheMusicAndFollowsAtTheLoopEnd) {
    MakeMixerController();
    engine::AudioClip* menuLoop = music->CurrentTrack();
    engine::AudioClip* other = Clip("OtherLoop", 30.0f);
    AudioTheme* theme = MakeTheme({menuLoop, other}, -2.0f);
    // Without automatic mixing, the track picked below stays the default until the playing one
    // ends.
    theme->autoMixThemes = false;
    // Pick until the other track is chosen; the random pick is the theme's own.
    for (int i = 0; i < 20 && music->defaultTrack.Get() != other; ++i) AudioTheme::ApplyNewTheme(theme);
    ASSERT_EQ(music->defaultTrack.Get(), other);
    // The pick changed only the default track. MenuLoop is in the theme's list too, so it goes on
    // playing with no fade.
    EXPECT_EQ(music->CurrentTrack(), menuLoop);
    EXPECT_EQ(music->GetFadeState(), zorvik::MusicController::FadeState::None);
    // MenuLoop lasts 60 s, so 1 s is left: after 0.9 s it still plays, and after 1.1 s the new
    // default has taken over.
    musicSource->SetTime(59.0f);
    RunSeconds(0.9);
    EXPECT_EQ(music->CurrentTrack(), menuLoop);
    RunSeconds(0.2);
    EXPECT_EQ(music->CurrentTrack(), other);
}

TEST_F(AudioThemeTest, AThemeWithoutThePlayingTrackFadesItOutAndStartsItsOwn) {
    MakeMixerController();
    engine::AudioClip* menuLoop = music->CurrentTrack();
    engine::AudioClip* levelLoop = Clip("LevelLoop", 30.0f);
    AudioTheme* theme = MakeTheme({levelLoop}, -4.0f);
    AudioTheme* changed = nullptr;
    AudioTheme::onAudioThemeChanged.Add(nullptr, [&changed](AudioTheme* t) { changed = t; });
    AudioTheme::ApplyNewTheme(theme);
    EXPECT_EQ(changed, theme);
    EXPECT_EQ(music->GetFadeState(), zorvik::MusicController::FadeState::FadeOutIn);
    // MenuLoop is not in this theme, so it fades out first and is still the current track after 1
    // s. By 2.6 s LevelLoop has replaced it.
    RunSeconds(1.0);
    EXPECT_EQ(music->CurrentTrack(), menuLoop);
    RunSeconds(1.6);
    EXPECT_EQ(music->CurrentTrack(), levelLoop);
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -4.0f);  // the theme change blends over 2 s
}

TEST_F(AudioThemeTest, WithoutFadingTheNewDefaultCutsInAtOnce) {
    MakeMixerController();
    engine::AudioClip* levelLoop = Clip("LevelLoop", 30.0f);
    AudioTheme* theme = MakeTheme({levelLoop}, 0.0f);
    theme->fadePreviousTheme = false;
    // The checks follow without a frame in between, so the cut has to happen inside this call.
    AudioTheme::ApplyNewTheme(theme);
    EXPECT_EQ(music->CurrentTrack(), levelLoop);
    EXPECT_FLOAT_EQ(musicSource->GetTime(), 0.0f);
}

TEST_F(AudioThemeTest, AThemeWithoutTracksStillChangesTheAmbientClipAndTells) {
    MakeMixerController();
    engine::AudioClip* menuLoop = music->CurrentTrack();
    AudioTheme* theme = MakeTheme({}, 0.0f);
    theme->realTime = true;
    int raised = 0;
    AudioTheme::onAudioThemeChanged.Add(nullptr, [&raised](AudioTheme*) { ++raised; });
    ambient->Activated(true);
    AudioTheme::ApplyNewTheme(theme);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(music->realTime);
    RunSeconds(0.1);
    EXPECT_EQ(ambientSource->clip.Get(), theme->ambientSound.Get());
    // With no track to offer, the theme leaves MenuLoop playing, though the event, the ambient
    // clip and the realTime flag have all gone through.
    EXPECT_EQ(music->CurrentTrack(), menuLoop);
}

TEST_F(AudioThemeTest, AutoMixKeepsPickingTracksWhileTheThemeOwnsTheMusic) {
    MakeMixerController();
    engine::AudioClip* a = Clip("LoopA", 2.0f);
    engine::AudioClip* b = Clip("LoopB", 2.0f);
    AudioTheme* theme = MakeTheme({a, b}, 0.0f);
    theme->fadePreviousTheme = false;
    AudioTheme::ApplyNewTheme(theme);
    EXPECT_TRUE(theme->IsInvoking("AutoMix"));
    // Long enough for three plays of a 2 s track. The picks are random, so the test asks only that
    // the current track is one of the theme's and that a further AutoMix call is pending.
    RunSeconds(6.0);
    EXPECT_TRUE(theme->ContainsTrack(music->CurrentTrack()));
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_TRUE(theme->IsInvoking("AutoMix"));
}

TEST_F(AudioThemeTest, AutoMixEndsOnceAnotherTrackHasTakenOver) {
    MakeMixerController();
    AudioTheme* theme = MakeTheme({Clip("LoopA", 2.0f), Clip("LoopB", 2.0f)}, 0.0f);
    theme->fadePreviousTheme = false;
    AudioTheme::ApplyNewTheme(theme);
    engine::AudioClip* boss = Clip("BossLoop", 60.0f);
    music->CutToNewTrack(boss, true, 0.0f, nullptr);
    // Longer than one of the theme's 2 s tracks. BossLoop is not in the theme, so automatic mixing
    // must leave it playing and have no further call pending.
    RunSeconds(2.1);
    EXPECT_EQ(music->CurrentTrack(), boss);
    EXPECT_FALSE(theme->IsInvoking("AutoMix"));
}

TEST_F(AudioThemeTest, ADefaultMusicThemeBecomesCurrentAndRemembersTheAbortTheme) {
    MakeMixerController();
    auto* fallback = MakeTheme({Clip("MenuLoop2", 10.0f)}, 0.0f);
    engine::GameObject* object = engine::GameObject::Create("LevelTheme");
    object->SetActive(false);
    auto* theme = object->AddComponent<AudioTheme>();
    theme->defaultMusicTheme = true;
    theme->defaultTheme = fallback;
    theme->musicBalance = -6.0f;
    // Activation alone makes this the current theme, with no ApplyNewTheme call, so both theme
    // fields must be set before it. DefaultTheme then gives the fallback it names rather than the
    // theme itself.
    object->SetActive(true);
    EXPECT_EQ(AudioTheme::CurrentTheme(), theme);
    EXPECT_EQ(AudioTheme::DefaultTheme(), fallback);
    // Shows that the theme is really in use: the restore takes its balance of -6.
    AudioMixerController::RestoreMusicMixerVolumeStatic(0.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -6.0f);
}

}  // namespace
