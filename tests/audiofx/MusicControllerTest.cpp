/*
 * Drives the music and ambient controllers through fades, cuts, lead-ins and stings, and checks
 * the audio sources behind them. Tests start by building an audio root with a default track and
 * running a frame so that playback begins; then they make a request and step the clock to just
 * before or just after the moment a change is due. Small extras such as 0.05 s carry a check past
 * a boundary, so the numbers in the steps depend on the clip and fade lengths. Some waits follow
 * game time and others real time, which the tests with a changed time scale tell apart.
 */
#include "audiofx/MusicController.h"

#include "AudioRootFixture.h"
#include "engine/time/Time.h"

namespace {

using Fade = zorvik::MusicController::FadeState;

class MusicControllerTest : public audio_test::AudioRootTest {
protected:
    // Builds the root with a default clip of the given length and runs one frame, after which the
    // track is playing. The length matters to tests that work near the end of the loop.
    void StartWithDefault(float length = 60.0f) {
        track = Clip("LevelLoop", length);
        MakeAudioRoot(track);
        RunFrame();
    }

    // The default clip. It is null until StartWithDefault, or a test that builds its own root,
    // sets it.
    engine::AudioClip* track = nullptr;
};

TEST_F(MusicControllerTest, CreationPutsTheDefaultTrackOnAndASecondControllerGoes) {
    StartWithDefault();
    EXPECT_EQ(music->CurrentTrack(), track);
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_EQ(zorvik::MusicController::GetInstance(), music);

    engine::GameObject* other = engine::GameObject::Create("SecondMusic");
    other->AddComponent<engine::AudioSource>();
    // Held in a Ref, which turns false once the component is destroyed; a raw pointer would be
    // left dangling after the next frame.
    const engine::Ref<zorvik::MusicController> second = other->AddComponent<zorvik::MusicController>();
    RunFrame();
    EXPECT_EQ(zorvik::MusicController::GetInstance(), music);
    EXPECT_FALSE(second);
}

TEST_F(MusicControllerTest, FadeToAnotherTrackFadesOutAtMostTheFadeLengthThenStartsAtFullVolume) {
    struct Case {
        float clipTime;
        float expectedFadeOut;
    };
    // The clip is 60 s long. From 1.0 s there are 59 s left, so the full 2.5 s fade fits; from
    // 59.0 s only 1 s is left, and the fade is cut to that so it ends with the clip.
    for (const Case c : {Case{1.0f, 2.5f}, Case{59.0f, 1.0f}}) {
        SCOPED_TRACE(c.clipTime);
        // The root is built anew for each case, so the second does not start with the boss track
        // left by the first.
        Restart();
        StartWithDefault();
        musicSource->SetTime(c.clipTime);
        engine::AudioClip* boss = Clip("BossLoop", 30.0f);
        music->FadeInNewTrack(boss, true);
        EXPECT_EQ(music->GetFadeState(), Fade::FadeOutIn);
        EXPECT_NEAR(music->internalFadeOutLength, c.expectedFadeOut, 0.02f);
        // The fade-out is linear: half its length gives half the volume, and the old track is
        // still the current one.
        RunSeconds(c.expectedFadeOut * 0.5f);
        EXPECT_EQ(music->CurrentTrack(), track);
        EXPECT_NEAR(music->MusicVolume(), 0.5f, 0.05f);
        RunSeconds(c.expectedFadeOut * 0.5f + 0.05f);
        EXPECT_EQ(music->CurrentTrack(), boss);
        EXPECT_TRUE(musicSource->IsPlaying());
        EXPECT_TRUE(musicSource->loop);
        // In spite of the state's name, the new track comes in at full volume with the lengths
        // used here, and the state is already back to None.
        EXPECT_FLOAT_EQ(music->MusicVolume(), 1.0f);
        EXPECT_EQ(music->GetFadeState(), Fade::None);
    }
}

TEST_F(MusicControllerTest, FadeToThePlayingTrackOnlyFollowsTheLoopFlag) {
    StartWithDefault();
    RunSeconds(1.0);
    const float before = musicSource->GetTime();
    // Asking for the track that is already on must not restart it. Only the loop flag is taken
    // over, and the play position keeps growing from where it was.
    music->FadeInNewTrack(track, false);
    EXPECT_EQ(music->GetFadeState(), Fade::None);
    EXPECT_FALSE(musicSource->loop);
    RunFrame();
    EXPECT_GT(musicSource->GetTime(), before);
    EXPECT_FLOAT_EQ(music->MusicVolume(), 1.0f);
}

TEST_F(MusicControllerTest, CutWithALeadInPlaysItOnceThenTheTrackFromTheSameStartTime) {
    StartWithDefault();
    engine::AudioClip* leadin = Clip("BossIntro", 2.0f);
    engine::AudioClip* boss = Clip("BossLoop", 30.0f);
    // The 0.5 s start time applies to both clips. The 2 s lead-in therefore lasts 1.5 s: at 1.4 s
    // it is still on, and at 1.6 s the boss track has run 0.1 s from its own 0.5 s.
    music->CutToNewTrack(boss, true, 0.5f, leadin);
    EXPECT_EQ(music->CurrentTrack(), leadin);
    // A looping lead-in would never end and the track would never follow, so the asked loop flag
    // waits for the track itself.
    EXPECT_FALSE(musicSource->loop);
    EXPECT_FLOAT_EQ(musicSource->GetTime(), 0.5f);
    RunSeconds(1.4);
    EXPECT_EQ(music->CurrentTrack(), leadin);
    RunSeconds(0.2);
    EXPECT_EQ(music->CurrentTrack(), boss);
    EXPECT_TRUE(musicSource->loop);
    EXPECT_NEAR(musicSource->GetTime(), 0.6f, 0.03f);  // 0.1 s past the start time
}

TEST_F(MusicControllerTest, FadeFromSilenceWithALeadInPlaysTheAskedTrackAfterIt) {
    StartWithDefault();
    // Auto-start is turned off first; otherwise the default track could come back into the silence
    // this test needs.
    music->AutoStartDefaultTrack(false);
    music->FadeOut(0.0f);
    RunFrame();
    ASSERT_FALSE(musicSource->IsPlaying());
    engine::AudioClip* leadin = Clip("PowerUpIntro", 1.0f);
    engine::AudioClip* powerUp = Clip("PowerUpLoop", 10.0f);
    // Nothing is playing, so there is nothing to fade out and the lead-in starts within the call.
    music->FadeInNewTrack(powerUp, true, leadin);
    EXPECT_EQ(music->CurrentTrack(), leadin);
    RunSeconds(1.1);
    EXPECT_EQ(music->CurrentTrack(), powerUp);
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_TRUE(musicSource->loop);
}

TEST_F(MusicControllerTest, AfterAFadeOutTheDefaultComesBackOnlyWithAutoStart) {
    for (const bool autoStart : {true, false}) {
        SCOPED_TRACE(autoStart);
        Restart();
        StartWithDefault();
        music->AutoStartDefaultTrack(autoStart);
        // Both lengths are set, so the returning default track fades in over 1 s whichever of them
        // the controller takes.
        music->fadeInLength = 1.0f;
        music->nextInternalFadeInLength = 1.0f;
        music->FadeOut();
        // The fade-out takes 2.5 s, so this stops about 0.05 s into the fade-in. Another 0.45 s
        // makes 0.5 s and half volume, and 0.55 s more passes the end.
        RunSeconds(2.55);
        EXPECT_EQ(musicSource->IsPlaying(), autoStart);
        if (!autoStart) {
            // A further second shows that the silence lasts and the default track is not merely
            // late.
            RunSeconds(1.0);
            EXPECT_FALSE(musicSource->IsPlaying());
            continue;
        }
        EXPECT_EQ(music->CurrentTrack(), track);
        EXPECT_EQ(music->GetFadeState(), Fade::FadeIn);
        RunSeconds(0.45);  // 0.5 s into the fade-in
        EXPECT_NEAR(music->MusicVolume(), 0.5f, 0.03f);
        RunSeconds(0.55);
        EXPECT_FLOAT_EQ(music->MusicVolume(), 1.0f);
        EXPECT_EQ(music->GetFadeState(), Fade::None);
    }
}

TEST_F(MusicControllerTest, WhenEverythingFallsSilentTheDefaultFadesInOverTwoSeconds) {
    StartWithDefault();
    engine::AudioClip* jingle = Clip("Jingle", 1.0f);
    // The jingle does not loop, so after 1 s the source runs dry without any fade having been
    // asked for.
    music->CutToNewTrack(jingle, false, 0.0f, nullptr);
    RunSeconds(1.05);
    EXPECT_EQ(music->CurrentTrack(), track);
    EXPECT_TRUE(musicSource->IsPlaying());
    // About 1.05 s into the 2 s fade-in the volume is near 0.525, within the tolerance of 0.5.
    RunSeconds(1.0);
    EXPECT_NEAR(music->MusicVolume(), 0.5f, 0.05f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(music->MusicVolume(), 1.0f);
}

TEST_F(MusicControllerTest, AStingMutesTheTrackOnGameTimeThenFadesItInFromWhereItGot) {
    StartWithDefault();
    engine::Time::SetTimeScale(0.5f);
    // One frame lets the new scale take hold before the sting starts to count its time.
    RunFrame();
    engine::AudioClip* sting = Clip("Sting", 3.0f);
    const float before = musicSource->GetTime();
    music->StopAndPlayOneShot(sting, 2.0f);
    EXPECT_TRUE(musicSource->mute);
    EXPECT_EQ(oneShotSource->clip.Get(), sting);
    EXPECT_TRUE(oneShotSource->IsPlaying());
    RunSeconds(5.9);  // 2.95 s of game time
    EXPECT_TRUE(musicSource->mute);
    // The total is 6.1 s, or 3.05 s of game time at half speed, just past the 3 s sting.
    RunSeconds(0.2);
    EXPECT_FALSE(musicSource->mute);
    EXPECT_EQ(music->GetFadeState(), Fade::FadeIn);
    // More than 5 s of progress can't come from 3.05 s of game time; the muted source moves on
    // real time.
    EXPECT_GT(musicSource->GetTime(), before + 5.0f);  // the source runs on while muted
    RunSeconds(2.0);  // 1 s of game time: half way
    EXPECT_NEAR(music->MusicVolume(), 0.5f, 0.05f);
    RunSeconds(2.1);
    EXPECT_FLOAT_EQ(music->MusicVolume(), 1.0f);
    EXPECT_EQ(music->CurrentTrack(), track);
}

TEST_F(MusicControllerTest, SwitchedOffOnlyExemptStingsPlayAtTheMasterVolumeUnlessEffectsAreMuted) {
    track = Clip("LevelLoop", 60.0f);
    engine::AudioClip* exempt = Clip("GameCompleteSting", 4.0f);
    engine::AudioClip* other = Clip("OtherSting", 4.0f);
    // The exempt clip is handed over when the root is built, and it is the one sting that still
    // plays once music is off.
    MakeAudioRoot(track, true, exempt);
    RunFrame();
    volume->SetVolume(0.6f);
    volume->MuteMusic(true);
    EXPECT_FALSE(music->Activated());
    EXPECT_FALSE(musicSource->IsPlaying());

    music->PlayOneShot(other);
    EXPECT_FALSE(oneShotSource->IsPlaying());
    music->PlayOneShot(exempt);
    // The source's volume is checked only after a frame, so that the controller has had its turn
    // to apply the master volume.
    RunFrame();
    EXPECT_TRUE(oneShotSource->IsPlaying());
    EXPECT_FLOAT_EQ(oneShotSource->volume, 0.6f);
    volume->MuteSFX(true);
    RunFrame();
    EXPECT_FLOAT_EQ(oneShotSource->volume, 0.0f);
}

TEST_F(MusicControllerTest, TheDefaultTrackWaitForTheLoopEndRunsOnRealTime) {
    StartWithDefault(4.0f);
    // One second is left of the 4 s loop. On game time at a scale of 0.25 the wait would take 4 s,
    // so a change between 0.9 s and 1.1 s proves it counts real time.
    musicSource->SetTime(3.0f);
    engine::AudioClip* next = Clip("NextLoop", 20.0f);
    // Naming a new default does not touch what is playing; the old track is still current 0.9 s
    // later.
    music->SetDefaultTrack(next);
    engine::Time::SetTimeScale(0.25f);
    music->CutToDefaultTrackEndOfLoop();
    RunSeconds(0.9);
    EXPECT_EQ(music->CurrentTrack(), track);
    RunSeconds(0.2);
    EXPECT_EQ(music->CurrentTrack(), next);
    EXPECT_TRUE(musicSource->IsPlaying());
}

TEST_F(MusicControllerTest, TheLastRequestWins) {
    StartWithDefault();
    engine::AudioClip* first = Clip("First", 10.0f);
    engine::AudioClip* second = Clip("Second", 10.0f);
    // The fade is still waiting out its 1 s delay when the cut arrives in the same frame.
    music->FadeInNewTrackDelayed(first, 1.0f, true);
    music->CutToNewTrack(second, true, 0.0f, nullptr);
    RunSeconds(3.0);
    EXPECT_EQ(music->CurrentTrack(), second);
}

TEST_F(MusicControllerTest, AmbientClipChangeFadesOutSwapsAndFadesIn) {
    StartWithDefault();
    engine::AudioClip* wind = Clip("Wind", 8.0f);
    engine::AudioClip* rain = Clip("Rain", 8.0f);
    ambient->Activated(true);
    // No clip was playing, so only the 1 s fade-in is needed.
    zorvik::AmbientSoundController::ChangeAmbientClip(wind);
    RunSeconds(1.1);
    ASSERT_EQ(ambient->GetFadeState(), zorvik::AmbientSoundController::FadeState::None);
    EXPECT_FLOAT_EQ(ambientSource->volume, 1.0f);
    EXPECT_TRUE(ambientSource->IsPlaying());

    zorvik::AmbientSoundController::ChangeAmbientClip(rain);
    // A change between two clips takes two seconds, one out and one in. Half way out the old clip
    // is still on; the swap comes at the silent point, after 1 s.
    RunSeconds(0.5);
    EXPECT_NEAR(ambientSource->volume, 0.5f, 0.05f);
    EXPECT_EQ(ambientSource->clip.Get(), wind);
    RunSeconds(0.55);
    EXPECT_EQ(ambientSource->clip.Get(), rain);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(ambientSource->volume, 1.0f);
    EXPECT_EQ(ambient->GetFadeState(), zorvik::AmbientSoundController::FadeState::None);

    ambient->Activated(false);
    EXPECT_FALSE(ambientSource->IsPlaying());
}

}  // namespace
