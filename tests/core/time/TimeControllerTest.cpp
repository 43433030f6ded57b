/*
 * Drives the time controller frame by frame and reads back its static state: the pause count, the
 * blended scale, the sound pause and the real-time deltas. The fixture gives each test a mixer, a
 * sound manager and one controller with a slow-motion effect, so a blend can be followed through
 * to voices and the low-pass filter. While a pause is in force the engine's scale is zero and the
 * controller keeps its own scale for the return. Two probe components read the input samples
 * before and after the controller within a frame.
 */
#include <vector>

#include "engine/audio/AudioListener.h"
#include "audiofx/AudioMixerController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/InputManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/FrameCounter.h"
#include "core/time/TimeController.h"
#include "core/time/TimeControllerHelper.h"
#include "engine/input/InputInjector.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"

namespace {

using zorvik::TimeController;

// Readers around the time controller: one where the UI router runs, one where gameplay runs.
struct SeenSample {
    // Copied at the moment of reading, because the controller changes the flag later in the same
    // frame.
    bool processed;
};
// The probes are made by the engine and hold no link to the fixture, so they write to these
// globals; SetUp empties them for each test.
std::vector<SeenSample> routerSaw;
std::vector<SeenSample> gameplaySaw;

class RouterProbe : public engine::Behaviour {
public:
    void Update() override {
        for (const zorvik::InputData* s : zorvik::InputManager::inputData()) routerSaw.push_back({s->processed});
    }
};
class GameplayProbe : public engine::Behaviour {
public:
    void Update() override {
        for (const zorvik::InputData* s : zorvik::InputManager::inputData()) gameplaySaw.push_back({s->processed});
    }
};
// The order of -950 makes this probe update ahead of the controller, while the gameplay probe
// keeps the default order and comes after it.
const engine::ClassRegistration<RouterProbe> routerRegistration{"RouterProbe", [](auto& c) { c.Order(-950); }};
const engine::ClassRegistration<GameplayProbe> gameplayRegistration{"GameplayProbe"};

class TimeControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        routerSaw.clear();
        gameplaySaw.clear();
        engine::GameObject* audio = engine::GameObject::Create("Audio");
        mixer = audio->AddComponent<zorvik::AudioMixerController>();
        sounds = audio->AddComponent<zorvik::SoundEffectManager>();
        controller = engine::GameObject::Create("Time")->AddComponent<TimeController>();
        slowMotion = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("SlowMo");
        // At five seconds the clip outlasts the blends in these tests, so a second start would
        // show as two voices.
        slowMotion->clips.emplace_back(engine::AudioClip::Create("SlowMoWhoosh", 5.0f));
        controller->slowMotionSoundEffect = slowMotion;
    }

    int SlowMotionVoices() const { return zorvik::SoundEffectManager::GetVoiceCount(slowMotion); }

    zorvik::AudioMixerController* mixer = nullptr;
    zorvik::SoundEffectManager* sounds = nullptr;
    zorvik::SoundEffectDefinition* slowMotion = nullptr;
    TimeController* controller = nullptr;
};

TEST_F(TimeControllerTest, NestedPausesBalanceAndRestoreTheEarlierScale) {
    engine::Time::SetTimeScale(0.5f);
    TimeController::PauseStatic();
    TimeController::PauseStatic();
    // Two pauses need two unpauses; after the first the count is still 1 and the engine stays at
    // zero.
    TimeController::UnpauseStatic(true);
    EXPECT_TRUE(TimeController::Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    TimeController::UnpauseStatic(true);
    EXPECT_FALSE(TimeController::Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);

    TimeController::PauseStatic();
    // Replaces the scale that the last unpause will restore, so 0.25 comes back and not the 0.5
    // from before the pause.
    TimeController::SetTimeScaleWhenPausedStatic(0.25f);
    TimeController::UnpauseStatic(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.25f);
}

TEST_F(TimeControllerTest, ExtraUnpausesMustBeMatchedBeforeAPauseTakesEffect) {
    // An unpause with nothing paused takes the counter to -1. The next pause only brings it to 0,
    // and the one after that, at 1, is the first to stop time.
    TimeController::UnpauseStatic(true);
    TimeController::PauseStatic();
    EXPECT_FALSE(TimeController::Paused());
    EXPECT_EQ(TimeController::pauseCounter, 0);
    TimeController::PauseStatic();
    EXPECT_TRUE(TimeController::Paused());
}

TEST_F(TimeControllerTest, SoundPausesOnlyWithPausesThatAskForIt) {
    TimeController::PauseStatic(false);
    EXPECT_TRUE(TimeController::Paused());
    EXPECT_FALSE(TimeController::audioPaused);
    TimeController::PauseStatic(true);
    EXPECT_TRUE(TimeController::audioPaused);
    EXPECT_TRUE(engine::AudioListener::IsPaused());
    // This lowers the pause count from 2 to 1 but leaves the sound paused; the last unpause, which
    // asks for sound, releases both.
    TimeController::UnpauseStatic(false);
    EXPECT_TRUE(TimeController::SoundPaused());
    TimeController::UnpauseStatic(true);
    EXPECT_FALSE(TimeController::Paused());
    EXPECT_FALSE(TimeController::audioPaused);
    EXPECT_FALSE(engine::AudioListener::IsPaused());
}

TEST_F(TimeControllerTest, SlowMotionBlendTakesItsRealTimeAndStartsTheLowPassOnce) {
    RunFrames(2, 0.01f);  // the frame after creation counts no real time
    TimeController::BlendToTimeScale(0.2f, 0.1f);
    EXPECT_EQ(SlowMotionVoices(), 1);
    // The duration is the time for a change of 1.0, not for this blend's distance. With 0.1 s,
    // each 0.01 s frame moves the scale by 0.1, so seven frames lead from 1.0 to 0.3 and the
    // eighth reaches 0.2.
    RunFrames(7, 0.01f);
    EXPECT_GT(TimeController::TimeScale(), 0.25f);
    RunFrame(0.01f);
    EXPECT_NEAR(TimeController::TimeScale(), 0.2f, 1e-4f);
    EXPECT_NEAR(engine::Time::TimeScale(), 0.2f, 1e-4f);

    TimeController::BlendToTimeScale(0.1f, 0.1f);  // deeper, still slow motion
    EXPECT_EQ(SlowMotionVoices(), 1);
    // The filter moves gradually, so it gets half a second to arrive at the low-pass frequency.
    RunSeconds(0.5, 0.01f);
    EXPECT_FLOAT_EQ(mixer->currentLowPassFilterFrequency, zorvik::AudioMixerController::kLowPassFrequency);

    TimeController::BlendToTimeScale(1.0f, 0.1f);  // leaving slow motion drops the filter at once
    EXPECT_FLOAT_EQ(mixer->targetLowPassFilterFrequency, zorvik::AudioMixerController::defaultLowPassFilterFrequency);
}

TEST_F(TimeControllerTest, ThresholdTargetsNeitherStartNorStopTheEffect) {
    // Neither 0.45 nor 0 counts as slow motion, unlike the 0.2 and 0.1 used above.
    for (const float target : {0.45f, 0.0f}) {
        TimeController::BlendToTimeScale(target, 1.0f);
        // Sets the scale back directly, so the second target is also approached from 1.0.
        TimeController::TimeScale(1.0f);
    }
    EXPECT_EQ(SlowMotionVoices(), 0);
    EXPECT_FLOAT_EQ(mixer->targetLowPassFilterFrequency, zorvik::AudioMixerController::defaultLowPassFilterFrequency);
}

TEST_F(TimeControllerTest, PauseMarksSamplesProcessedAfterTheRouterAndBeforeGameplay) {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<GameplayProbe>();
    // The components are added in a different order from the one they must run in; the registered
    // order decides, not the order of creation.
    managers->AddComponent<RouterProbe>();
    managers->AddComponent<zorvik::InputManager>();
    TimeController::PauseStatic();
    engine::Touch touch;
    touch.fingerId = 4;
    engine::InputInjector::AddTouch(touch);
    RunFrame();
    ASSERT_EQ(routerSaw.size(), 1u);
    ASSERT_EQ(gameplaySaw.size(), 1u);
    // The pause leaves samples open for the UI router, so menus still respond, and marks them
    // processed before gameplay reads them.
    EXPECT_FALSE(routerSaw[0].processed);
    EXPECT_TRUE(gameplaySaw[0].processed);

    TimeController::UnpauseStatic(true);
    engine::InputInjector::AddTouch(touch);
    RunFrame();
    EXPECT_FALSE(gameplaySaw.back().processed);
}

TEST_F(TimeControllerTest, PausedScaleHoldsAndTheBlendResumesFromIt) {
    RunFrames(2, 0.01f);
    TimeController::BlendToTimeScale(0.5f, 1.0f);
    RunFrames(3, 0.01f);
    // Three frames at 0.01 each have brought the scale from 1.0 to about 0.97.
    const float held = TimeController::TimeScale();
    TimeController::PauseStatic();
    // Unpaused, these 20 frames would have taken a further 0.2 off the scale; the blend must stand
    // still and then go on with a single step of 0.01.
    RunFrames(20, 0.01f);
    EXPECT_EQ(TimeController::TimeScale(), held);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    TimeController::UnpauseStatic(true);
    RunFrame(0.01f);
    EXPECT_NEAR(TimeController::TimeScale(), held - 0.01f, 1e-4f);
}

TEST_F(TimeControllerTest, RealDeltasIgnoreTheScaleAndSceneLoadsZeroTheNextOne) {
    // Keeps the controller alive through the scene load below, as the deltas are compared across
    // it.
    engine::SceneManager::DontDestroyOnLoad(controller->GetGameObject());
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    RunFrames(2, 0.02f);
    TimeController::PauseStatic();
    RunFrame(0.02f);
    EXPECT_NEAR(TimeController::deltaRealtime, 0.02f, 1e-5f);
    // The scaled delta is zero during a pause, so its inverse is given as the largest float
    // instead of a division by zero.
    EXPECT_FLOAT_EQ(TimeController::inverseDeltaTime, 3.4028235e38f);
    TimeController::UnpauseStatic(true);

    engine::SceneManager::LoadScene("Next");
    RunFrame(0.5f);  // the load happens at the end of this long frame
    EXPECT_FLOAT_EQ(TimeController::deltaRealtimeCapped, TimeController::cappedRealtDeltaMax);
    // The first frame after the load reports no real time, however long it was, so loading doesn't
    // show up as a jump. The capped delta is not zeroed and stays at its maximum.
    RunFrame(0.5f);
    EXPECT_EQ(TimeController::deltaRealtime, 0.0f);
    EXPECT_FLOAT_EQ(TimeController::deltaRealtimeCapped, TimeController::cappedRealtDeltaMax);
    RunFrame(0.02f);
    EXPECT_NEAR(TimeController::deltaRealtime, 0.02f, 1e-5f);
    // The time since the load does include the frame whose delta was zeroed: 0.5 + 0.02 = 0.52.
    EXPECT_NEAR(TimeController::realtimeSinceLevelLoad, 0.52f, 1e-4f);
}

TEST_F(TimeControllerTest, LevelResetPutsTheScaleBackToNormal) {
    TimeController::BlendToTimeScale(0.2f, 0.1f);
    // Raised in the middle of a blend; the target must be reset along with the scale, or the blend
    // would carry on towards 0.2.
    zorvik::LevelController::onLevelReset.Raise();
    EXPECT_EQ(TimeController::TimeScale(), 1.0f);
    EXPECT_EQ(TimeController::timeScaleTarget, 1.0f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(mixer->targetLowPassFilterFrequency, zorvik::AudioMixerController::defaultLowPassFilterFrequency);
}

TEST_F(TimeControllerTest, HelperPausesWhileEnabled) {
    engine::GameObject* go = engine::GameObject::Create("Popup");
    // Kept inactive until the flag is set, because the helper acts on it at the moment it is
    // enabled.
    go->SetActive(false);
    auto* helper = go->AddComponent<zorvik::TimeControllerHelper>();
    helper->pauseWhenEnabled = true;
    go->SetActive(true);
    EXPECT_TRUE(TimeController::Paused());
    // The helper's pause stops time but does not ask for the sound to stop.
    EXPECT_FALSE(TimeController::SoundPaused());
    go->SetActive(false);
    EXPECT_FALSE(TimeController::Paused());
}

// The frame-rate label of debug builds takes the colour of each second's lowest rate; release builds
// remove it.
TEST_F(TimeControllerTest, TheFrameCounterColoursItsLabelByTheSlowestFrameOfEachSecond) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    engine::GameObject* go = engine::GameObject::Create("FrameCounter");
    // Inactive for the same reason as in the helper test: the label must be assigned before the
    // counter is enabled.
    go->SetActive(false);
    auto* counter = go->AddComponent<zorvik::FrameCounter>();
    counter->text = go->AddComponent<engine::RichText>();
    go->SetActive(true);
    EXPECT_EQ(counter->text->GetText(), "...");
    struct Case {
        float fps;
        engine::Color colour;
    } cases[] = {{60.0f, engine::Color::Green()}, {40.0f, engine::Color::White()}, {20.0f, engine::Color::Red()}};
    for (const Case& c : cases) {
        // Two and a half seconds contain at least one whole second at the new rate, wherever the
        // counter's current second began.
        RunSeconds(2.5, 1.0f / c.fps);
        EXPECT_EQ(counter->text->GetColor(), c.colour) << c.fps;
    }
    // One slow frame in a fast second is enough.
    RunSeconds(1.5);
    // A single frame of 0.04 s is a rate of 25; the second that follows lets the counter close the
    // interval holding it.
    RunFrame(1.0f / 25.0f);
    RunSeconds(1.0);
    EXPECT_EQ(counter->text->GetColor(), engine::Color::Red());

    zorvik::DebugTarloZorvik::SetForceDebug(false);
    if (zorvik::DebugTarloZorvik::IsDebugBuild()) return;  // a development build keeps the label
    engine::GameObject* release = engine::GameObject::Create("Release");
    release->AddComponent<zorvik::FrameCounter>();
    // The reference turns false once its object is destroyed, which a plain pointer would not
    // show.
    const engine::Ref<engine::GameObject> held = release;
    RunFrame();
    EXPECT_FALSE(held) << "outside debug builds the label goes";
}

TEST_F(TimeControllerTest, SlowMotionWithoutControllerWarnsInsteadOfPlaying) {
    // The static calls must still work with no controller alive: the blend logs a message in place
    // of the sound, and the debug control returns 0.
    engine::Object::DestroyImmediate(controller->GetGameObject());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    TimeController::BlendToTimeScale(0.2f, 0.1f);
    EXPECT_TRUE(Logged("Cannot play sound, TimeController instance is null"));
    EXPECT_EQ(SlowMotionVoices(), 0);
    EXPECT_EQ(TimeController::DebugTimeControl(), 0.0f);
}

}  // namespace
