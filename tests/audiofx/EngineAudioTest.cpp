/*
 * Tests the engine sound of a vehicle: an optional start sound, then a looping throttle voice
 * reserved from the sound manager, whose pitch climbs through gears under throttle and falls back
 * without it. Each test makes a vehicle, sets its switches, runs a frame so the component can
 * start, and then steps frames while reading gear, pitch and volume. The expected numbers are
 * rates per second turned into frames, so they depend on a fixed frame time.
 */
#include "audiofx/EngineAudio.h"

#include <algorithm>
#include <string>

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "audiofx/VolumeFromSpeed.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::EngineAudio;
using zorvik::SoundEffectDefinition;

// Must equal the time one RunFrame advances, because the expected pitch changes are worked out
// from it.
constexpr float kFrame = 1.0f / 60.0f;

class EngineAudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(3);
        auto* defaults = engine::World::CreateAsset<SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
        engine::GameObject* root = engine::GameObject::Create("AudioRoot");
        root->SetActive(false);
        root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        root->AddComponent<zorvik::SoundEffectManager>()->audioSource2D =
            root->AddComponent<engine::AudioSource>();
        root->SetActive(true);
        // Lets the sound manager run once before a test adds a vehicle that asks it for voices.
        RunFrame();
    }

    static SoundEffectDefinition* Definition(const std::string& name, float length, bool loop) {
        auto* definition = engine::World::CreateAsset<SoundEffectDefinition>(name);
        definition->clips.emplace_back(engine::AudioClip::Create(name + "Clip", length));
        definition->loop = loop;
        // Both ends of the range are 0.8, so the randomly chosen volume is fixed and the tests can
        // compare against it.
        definition->volumeRange.SetMinMax(0.8f, 0.8f);
        return definition;
    }

    // A vehicle's engine with a 1 s start sound and a throttle loop.
    EngineAudio* MakeEngine(bool withStartSound = true) {
        vehicle = engine::GameObject::Create("Vehicle");
        EngineAudio* made = vehicle->AddComponent<EngineAudio>();
        if (withStartSound) made->engineStart = Definition("Start", 1.0f, false);
        made->engineThrottle = Definition("Throttle", 2.0f, true);
        return made;
    }

    // Runs until the engine's gear changes (or the frames run out); the pitch just before.
    static float RunUntilShift(EngineAudio& audio, int maxFrames) {
        // The pitch is saved ahead of each frame, so the result is the last value in the old gear,
        // not the one set by the change. If the frames run out there was no change, so the caller
        // has to check the gear as well.
        const int gear = audio.gear;
        float before = audio.pitch;
        for (int i = 0; i < maxFrames && audio.gear == gear; ++i) {
            before = audio.pitch;
            RunFrame();
        }
        return before;
    }

    engine::GameObject* vehicle = nullptr;
};

TEST_F(EngineAudioTest, StartSoundRunsHalfItsLengthThenTheThrottleVoiceIsReservedAtIdlePitch) {
    EngineAudio* audio = MakeEngine();
    RunFrame();
    audio->StartEngine();
    EXPECT_TRUE(audio->engineStarting);
    audio->StartEngine();  // a second request while starting is ignored
    // The start sound lasts 1 s and the engine takes over at half of it. At 0.4 s it is still
    // starting; another 0.15 s brings it to 0.55 s, just past the 0.5 s mark.
    RunSeconds(0.4);
    EXPECT_FALSE(audio->engineRunning);
    RunSeconds(0.15);
    ASSERT_TRUE(audio->engineRunning);
    EXPECT_FALSE(audio->engineStarting);
    // Kept as a plain pointer, because StopEngine clears throttleSource and the test still has to
    // see that the voice itself was released for others to use.
    zorvik::SoundEffectInstance* voice = audio->throttleSource.Get();
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->reserved);
    EXPECT_FLOAT_EQ(audio->defaultVolume, 0.8f);
    EXPECT_FLOAT_EQ(voice->Pitch(), 1.0f);
    EXPECT_EQ(audio->gear, 1);

    audio->StopEngine();
    EXPECT_FALSE(audio->engineRunning);
    EXPECT_EQ(audio->throttleSource.Get(), nullptr);
    EXPECT_FALSE(voice->reserved);
}

TEST_F(EngineAudioTest, SteadyGroundThrottleClimbsThroughTheGearsAndStopsAtTheLast) {
    EngineAudio* audio = MakeEngine(false);
    audio->autoThrottle = true;
    RunFrame();
    audio->StartEngine();
    // Without a start sound there is nothing to wait for, so the engine runs as soon as
    // StartEngine returns.
    ASSERT_TRUE(audio->engineRunning);
    const double startedAt = engine::Time::GameTime();

    // First gear: 0.5 a second, a change once past 90 % of 1..1.5, landing at 1.25.
    const float atShift = RunUntilShift(*audio, 120);
    EXPECT_EQ(audio->gear, 2);
    EXPECT_NEAR(atShift, 1.45f, 0.01f);
    EXPECT_FLOAT_EQ(audio->pitch, 1.25f);
    // From 1 to 1.45 at 0.5 a second takes 0.45 / 0.5 = 0.9 s; the tolerance covers about two
    // frames.
    EXPECT_NEAR(engine::Time::GameTime() - startedAt, 0.9, 0.03);

    const float start = audio->pitch;
    RunFrames(30);
    // Second gear climbs at half the rate of the first: 30 frames at 0.25 a second add 0.125, from
    // 1.25 to 1.375, with no gear change in between.
    EXPECT_NEAR(audio->pitch - start, 0.25f * 30.0f * kFrame, 1e-3f);
    EXPECT_NEAR(audio->throttleSource->Pitch(), audio->pitch, 1e-5f);

    // Long enough to pass every remaining gear. In the last one there is no further change, so the
    // pitch stays at its upper limit.
    RunSeconds(30.0);
    EXPECT_EQ(audio->gear, 5);
    EXPECT_FLOAT_EQ(audio->pitch, 1.5f);
}

TEST_F(EngineAudioTest, WithoutThrottleThePitchFallsBackToIdle) {
    EngineAudio* audio = MakeEngine(false);
    audio->autoThrottle = true;
    RunFrame();
    audio->StartEngine();
    // 40 frames at 0.5 a second raise the pitch to about 1.33, still below the first change at
    // 1.45, so no gear change disturbs the fall measured next.
    RunFrames(40);
    audio->autoThrottle = false;
    const float revved = audio->pitch;
    RunFrame();  // the throttle of the frame before still counts
    EXPECT_GE(audio->pitch, revved);
    const float held = audio->pitch;
    RunFrames(3);
    // The pitch falls by 2 a second, so three frames take off 0.1. That is still above the idle
    // pitch, where the lower limit would cut the difference short.
    EXPECT_NEAR(held - audio->pitch, 2.0f * 3.0f * kFrame, 1e-4f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(audio->pitch, 1.0f);
}

TEST_F(EngineAudioTest, AirborneThrottleCapsTheGearAtThreeAndWobblesTenTimesASecond) {
    EngineAudio* audio = MakeEngine(false);
    audio->autoThrottle = true;
    RunFrame();
    audio->StartEngine();
    RunSeconds(30.0);
    ASSERT_EQ(audio->gear, 5);
    // Leaving the ground in fifth gear shows the cap working at once: the loop expects gear 3 from
    // its very first frame.
    audio->Grounded = false;
    float low = 10.0f;
    float high = 0.0f;
    int rises = 0;
    float last = 0.0f;
    bool rising = false;
    for (int i = 0; i < 60; ++i) {
        RunFrame();
        EXPECT_EQ(audio->gear, 3);
        low = std::min(low, audio->pitch);
        high = std::max(high, audio->pitch);
        // Counts the starts of climbs, not the climbing frames, by looking for a rise after a
        // frame without one. Frame 0 is left out because last holds no real pitch yet.
        if (i > 0 && audio->pitch > last && !rising) ++rises;
        rising = i > 0 && audio->pitch > last;
        last = audio->pitch;
    }
    EXPECT_GE(low, 1.6f - 1e-4f);
    EXPECT_LE(high, 1.7f + 1e-4f);
    EXPECT_GT(high - low, 0.08f);
    // The loop covers 60 frames, or one second, so ten wobbles give ten climbs. One more or less
    // depends on where in a wobble the window begins.
    EXPECT_NEAR(rises, 10, 1);
}

TEST_F(EngineAudioTest, ThrottleStartsAStoppedEngineOnlyWithAutoStart) {
    EngineAudio* audio = MakeEngine(false);
    RunFrame();
    // With autoStart off, throttle on a stopped engine must neither start it nor leave a start
    // pending.
    audio->Throttle();
    RunFrames(2);
    EXPECT_FALSE(audio->engineRunning);
    EXPECT_FALSE(audio->engineStarting);

    audio->autoStart = true;
    audio->Throttle();
    EXPECT_TRUE(audio->engineRunning);
}

TEST_F(EngineAudioTest, OffScreenTheVolumeFadesToSilenceFourTenthsBeyondTheEdge) {
    EngineAudio* audio = MakeEngine(false);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    audio->cam = camera;
    audio->screenSpaceVolume = true;
    RunFrame();
    audio->StartEngine();

    struct Case {
        float viewportX;
        float volume;
    };
    // The viewport ends at x = 1. At 1.2 the vehicle is 0.2 beyond it, half of the 0.4 fade, so
    // 0.8 drops to 0.4; at 1.5 it is past the whole fade and silent.
    for (const Case c : {Case{0.5f, 0.8f}, Case{1.2f, 0.4f}, Case{1.5f, 0.0f}}) {
        vehicle->GetTransform()->SetPosition(camera->ViewportToWorldPoint({c.viewportX, 0.5f, 20.0f}));
        RunFrame();
        EXPECT_NEAR(audio->throttleSource->Volume(), c.volume, 1e-3f) << "at viewport x " << c.viewportX;
    }
}

TEST_F(EngineAudioTest, DisablingReleasesTheVoiceAndEnablingRunsTheEngineAgain) {
    EngineAudio* audio = MakeEngine(false);
    audio->engineRunning = true;  // marked running in the scene
    RunFrame();
    ASSERT_NE(audio->throttleSource.Get(), nullptr);
    zorvik::SoundEffectInstance* first = audio->throttleSource.Get();
    // Moved off its starting value so that the reset to first gear on disabling can be seen.
    audio->gear = 3;

    audio->SetEnabled(false);
    EXPECT_EQ(audio->throttleSource.Get(), nullptr);
    EXPECT_FALSE(first->reserved);
    EXPECT_EQ(audio->gear, 1);
    // The flag outlives disabling, and that is how enabling knows to reserve a voice and go on
    // without a call to StartEngine.
    EXPECT_TRUE(audio->engineRunning);

    audio->SetEnabled(true);
    ASSERT_NE(audio->throttleSource.Get(), nullptr);
    EXPECT_TRUE(audio->throttleSource->reserved);
}

TEST_F(EngineAudioTest, VolumeFromSpeedWarnsAndFollowsTheDistanceMovedEachFrame) {
    engine::GameObject* mover = engine::GameObject::Create("Mover");
    auto* source = mover->AddComponent<engine::AudioSource>();
    auto* speed = mover->AddComponent<zorvik::VolumeFromSpeed>();
    speed->minVolume = 0.2f;
    speed->maxVolume = 1.0f;
    speed->maxVolumeSpeed = 2.0f;
    // The first frame gives the component a starting position, so the next one measures only the
    // move made below.
    RunFrame();
    EXPECT_TRUE(Logged("component obsolete.", engine::LogLevel::Warning));
    mover->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    RunFrame();
    // A move of 1 in one frame is half of maxVolumeSpeed 2, so the volume lies halfway between 0.2
    // and 1.0, at 0.6. The distance is taken per frame, not per second; with no move in the next
    // frame it returns to the minimum.
    EXPECT_NEAR(source->volume, 0.6f, 1e-5f);
    RunFrame();
    EXPECT_NEAR(source->volume, 0.2f, 1e-5f);
}

}  // namespace
