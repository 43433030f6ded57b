/*
 * Checks AudioSource playback by running engine frames for a given time and comparing the reported
 * position, playing flag and one-shot count. Clips are created with just a name and a length, and
 * expected positions follow from elapsed real time, pitch, pauses and delay. Listener volume and
 * pause are static and act on every source that does not ignore them.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

// Gives each test one object named "Speaker", a name the disabled-source warning repeats, with a
// source that has no clip yet.
class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("Speaker");
        source = go->AddComponent<engine::AudioSource>();
    }

    // Puts a new clip on the fixture's one source and returns that source for chaining; it does
    // not create another.
    engine::AudioSource* Source(float clipLength) {
        source->clip = engine::AudioClip::Create("Clip", clipLength);
        return source;
    }

    engine::GameObject* go = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, DefaultsAreQuietAndFarReaching) {
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->minDistance, 30.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 500.0f);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Logarithmic);
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

TEST_F(AudioSourceTest, PositionAdvancesOnRealTimeTimesPitch) {
    Source(2.0f)->pitch = 2.0f;
    engine::Time::SetTimeScale(0.25f);  // the game clock does not slow sound
    source->Play();
    RunSeconds(0.9);
    EXPECT_TRUE(source->IsPlaying());
    // 0.9 s at pitch 2 is 1.8 s into the clip; the 0.25 time scale plays no part.
    EXPECT_NEAR(source->GetTime(), 1.8f, 1e-3f);
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying()) << "a 2 s clip at pitch 2 ends after 1 s";
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingWrapsAndSeeksClamp) {
    Source(1.0f)->loop = true;
    source->Play();
    RunSeconds(2.5);
    EXPECT_TRUE(source->IsPlaying());
    // 2.5 s over a 1 s loop is two full passes and a half.
    EXPECT_NEAR(source->GetTime(), 0.5f, 1e-3f);

    source->SetTime(0.25f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.25f);
    // Seeking beyond the clip stops at its length, 1 s, even on a looping source; a negative time
    // becomes 0.
    source->SetTime(7.0f);
    EXPECT_FLOAT_EQ(source->GetTime(), 1.0f);
    source->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    RunFrames(3);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

// Pausing a source holds only that source, while pausing the listener holds those that do not set
// ignoreListenerPause.
TEST_F(AudioSourceTest, PauseAndListenerPauseHoldTime) {
    Source(10.0f)->Play();
    engine::GameObject* other = engine::GameObject::Create("Music");
    auto* music = other->AddComponent<engine::AudioSource>();
    music->clip = source->clip;
    music->ignoreListenerPause = true;
    music->Play();

    RunSeconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.5);
    EXPECT_NEAR(source->GetTime(), 0.5f, 1e-3f);
    source->UnPause();
    RunSeconds(0.5);
    // 0.5 s before the pause and 0.5 s after it; the paused half second adds nothing.
    EXPECT_NEAR(source->GetTime(), 1.0f, 1e-3f);

    engine::AudioListener::SetPause(true);
    RunSeconds(1.0);
    EXPECT_NEAR(source->GetTime(), 1.0f, 1e-3f) << "held by the listener";
    // Music ran through all of it: three steps of 0.5 s plus the 1 s listener pause.
    EXPECT_NEAR(music->GetTime(), 2.5f, 1e-3f) << "ignores the listener pause";
    engine::AudioListener::SetPause(false);
    RunSeconds(0.5);
    EXPECT_NEAR(source->GetTime(), 1.5f, 1e-3f);
}

TEST_F(AudioSourceTest, DelayedPlayStartsLater) {
    Source(5.0f)->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, though its time stays at 0.
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    RunSeconds(0.35);
    // 0.4 + 0.35 = 0.75 s elapsed, less the 0.5 s delay.
    EXPECT_NEAR(source->GetTime(), 0.25f, 0.02f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipUntilTheirOwnEnd) {
    Source(10.0f)->Play();
    engine::AudioClip* blip = engine::AudioClip::Create("Blip", 0.5f);
    engine::AudioClip* const music = source->clip.Get();
    source->PlayOneShot(blip, 0.5f);
    // One-shots stack: a second of the same clip does not replace the first.
    source->PlayOneShot(blip);
    EXPECT_EQ(source->ActiveOneShotCount(), 2);
    RunSeconds(0.45);
    EXPECT_EQ(source->ActiveOneShotCount(), 2);
    // 0.55 s in total, past the 0.5 s blip, so both are dropped while the main clip plays on from
    // its own position.
    RunSeconds(0.1);
    EXPECT_EQ(source->ActiveOneShotCount(), 0);
    EXPECT_EQ(source->clip.Get(), music);
    EXPECT_NEAR(source->GetTime(), 0.55f, 1e-3f);

    // On a stopped source the one-shot alone keeps it playing.
    source->Stop();
    source->PlayOneShot(blip);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(nullptr);
    EXPECT_TRUE(Logged("no clip", engine::LogLevel::Warning));
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingStops) {
    Source(10.0f)->Play();
    RunSeconds(0.5);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Play on a disabled source only logs a warning.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Logged("disabled audio source of 'Speaker'", engine::LogLevel::Warning));

    // Play on wake starts a clone as it is enabled; the clone does not take the original's playback.
    source->SetEnabled(true);
    source->Play();
    // Moves the original to a position other than 0, so the clone's 0 shows it began afresh.
    RunSeconds(0.5);
    source->playOnAwake = true;
    engine::GameObject* copy = engine::Instantiate(go);
    auto* cloned = copy->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(cloned->IsPlaying());
    EXPECT_FLOAT_EQ(cloned->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, VolumeFollowsListenerMuteAndIgnore) {
    source->volume = 0.8f;
    engine::AudioListener::SetVolume(0.5f);
    // Source volume times listener volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.4f);
    source->ignoreListenerVolume = true;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.8f);
    // Mute wins over everything, including the ignore flag still set here.
    source->mute = true;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
}

}  // namespace
