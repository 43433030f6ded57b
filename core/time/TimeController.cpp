/*
 * Measures the real time between frames and drives the engine's time scale from a target, a debug
 * factor and a pause count. Static calls may change these at any moment: a pause acts on the
 * engine at once, while a new target waits for Update. Update handles pause or blending first and
 * measures the frame afterwards. Awake, enabling and scene loads set wasLongFrame, which makes the
 * next Update report a real delta of zero instead of the time spent loading.
 */
#include "core/time/TimeController.h"

#include <algorithm>

#include "audiofx/AudioMixerController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/InputManager.h"
#include "debug/DebugSoakTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"

namespace zorvik {

engine::Ref<TimeController> TimeController::instance;
int32_t TimeController::sleepTime = 300;
float TimeController::largestTimeSinceStartUp = 0.0f;
float TimeController::deltaRealtime = 0.0f;
float TimeController::deltaRealtimeCapped = 0.0f;
float TimeController::realtimeSinceLevelLoad = 0.0f;
float TimeController::levelLoadedTime = 0.0f;
float TimeController::inverseDeltaRealtime = 1.0f;
float TimeController::inverseDeltaTime = 1.0f;
float TimeController::inverseFixedDeltaTime = 1.0f;
int32_t TimeController::fixedFrameCount = 0;
bool TimeController::wasLongFrame = false;
float TimeController::timeScaleTarget = 1.0f;
float TimeController::inverseTimeScaleBlendSpeed = 10.0f;
float TimeController::timeScale = 1.0f;
float TimeController::lastTime = 0.0f;
int32_t TimeController::pauseCounter = 0;
int32_t TimeController::pauseSoundCounter = 0;
float TimeController::timeScaleWhenPaused = 1.0f;
bool TimeController::audioPaused = false;
bool TimeController::regainedFocus = false;

namespace {
// After input capture (-1000) and the UI router (-950), before every gameplay reader.
const engine::ClassRegistration<TimeController> registration{"TimeController", [](auto& c) {
    c.Order(-900)
        .Method("Pause", static_cast<void (TimeController::*)(bool, bool)>(&TimeController::Pause))
        .Method("Pause", static_cast<void (TimeController::*)()>(&TimeController::Pause))
        .Method("Pause", static_cast<void (TimeController::*)(bool)>(&TimeController::Pause))
        .Method("Unpause", &TimeController::Unpause)
        .Method("SetTimeScaleWhenPaused", &TimeController::SetTimeScaleWhenPaused);
}};

// Gives the statics the same values as their definitions above, so the two lists must be changed
// together.
const engine::Statics::Registration reset{"TimeController", [] {
    using T = TimeController;
    T::instance.Reset();
    T::sleepTime = 300;
    T::largestTimeSinceStartUp = T::deltaRealtime = T::deltaRealtimeCapped = 0.0f;
    T::realtimeSinceLevelLoad = T::levelLoadedTime = T::lastTime = 0.0f;
    T::inverseDeltaRealtime = T::inverseDeltaTime = T::inverseFixedDeltaTime = 1.0f;
    T::fixedFrameCount = 0;
    T::wasLongFrame = false;
    T::timeScaleTarget = T::timeScale = T::timeScaleWhenPaused = 1.0f;
    T::inverseTimeScaleBlendSpeed = 10.0f;
    T::pauseCounter = T::pauseSoundCounter = 0;
    T::audioPaused = T::regainedFocus = false;
}};

// Deltas are zero under a pause or on a long frame; the largest value then stands in for a
// division by zero.
float Inverse(float value) { return value == 0.0f ? engine::Mathf::MaxValue : 1.0f / value; }
float RealNow() { return static_cast<float>(engine::Time::RealTime()); }
}  // namespace

// Each pause needs one unpause with the same pauseSound. Pausing with sound, then without, then
// undoing both in reverse takes pauseCounter through 1, 2, 1, 0 and pauseSoundCounter through 1,
// 1, 1, 0; the engine is touched just where a counter leaves or returns to zero.
void TimeController::PauseStatic(bool pause, bool pauseSound) {
    const bool wasPaused = Paused();
    const bool wasSoundPaused = SoundPaused();
    const int32_t step = pause ? 1 : -1;
    pauseCounter += step;
    if (pauseSound) pauseSoundCounter += step;

    if (!wasPaused && pauseCounter > 0) {
        if (!DebugSoakTest::IsEnabled()) engine::Application::SetSleepTimeout(engine::Application::SystemSetting);
        // Read before the scale is zeroed, so a pause during slow motion returns to slow motion.
        // SetTimeScaleWhenPausedStatic can replace the value during the pause.
        timeScaleWhenPaused = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0.0f);
    } else if (wasPaused && pauseCounter <= 0) {
        SetSleepTimeout();
        engine::Time::SetTimeScale(timeScaleWhenPaused);
    }

    if (!wasSoundPaused && pauseSoundCounter > 0) {
        // Remembered besides being passed to the listener, because Update applies it again when
        // focus returns.
        audioPaused = true;
        engine::AudioListener::SetPause(true);
    } else if (wasSoundPaused && pauseSoundCounter <= 0) {
        audioPaused = false;
        engine::AudioListener::SetPause(false);
    }
}

void TimeController::BlendToTimeScale(float target, float blendSpeed) {
    // Compares the old and new targets, not the current scale, so the effects start once on
    // entering slow motion: going from 1.0 to 0.3 starts them, 0.3 to 0.2 does not, and a target
    // of 0 never does.
    if (target > 0.0f && target < kSlowMotionThreshold && timeScaleTarget >= kSlowMotionThreshold) {
        AudioMixerController::StartLowPassFilterEffect(0.5f);
        if (TimeController* live = instance.Get())
            SoundEffectManager::Play(live->slowMotionSoundEffect.Get(), nullptr, 0.0f, 0.0f);
        else
            engine::Log::Warning("Cannot play sound, TimeController instance is null");
    } else if (target > kSlowMotionThreshold && timeScaleTarget < kSlowMotionThreshold) {
        AudioMixerController::StopLowPassFilterEffect(0.0f);
    }
    // Turns seconds per unit of scale into units per second: a blendSpeed of 0.5 gives 2, so going
    // from 1.0 to 0.3 takes 0.35 s.
    inverseTimeScaleBlendSpeed = 1.0f / blendSpeed;
    timeScaleTarget = target;
}

// Moves target and current value together, so at a debug factor of 1 Update has nothing left to
// blend. The low-pass filter is not touched.
void TimeController::TimeScale(float value) { timeScaleTarget = timeScale = value; }

float TimeController::DebugTimeControl() {
    const TimeController* live = instance.Get();
    return live ? live->editorDebugTimeScale : 0.0f;
}

void TimeController::DebugTimeControl(float factor) {
    TimeController* live = instance.Get();
    if (!live) return;
    live->editorDebugTimeScale = factor;
    // Jumps to the product without a blend: a target of 0.5 and a factor of 2 give 1.0. The target
    // itself stays unscaled.
    timeScale = timeScaleTarget * factor;
}

float TimeController::deltaTime() { return engine::Time::DeltaTime(); }

// The real delta is larger in slow motion or pause; the engine's can be larger at a scale above 1
// or on a long frame.
float TimeController::largestDeltaTime() { return std::max(deltaRealtime, engine::Time::DeltaTime()); }

void TimeController::SetSleepTimeout() {
    engine::Application::SetSleepTimeout(DebugSoakTest::IsEnabled() ? engine::Application::NeverSleep : sleepTime);
}

void TimeController::ResetTargetTimeScale() {
    AudioMixerController::StopLowPassFilterEffect(1.0f);
    timeScale = timeScaleTarget = 1.0f;
}

void TimeController::Awake() {
    instance = this;
    timeScale = defaultTimeScale * editorDebugTimeScale;
    engine::Time::SetTimeScale(timeScale);
    engine::SceneManager::sceneLoaded.Add(this, &TimeController::OnSceneLoaded);
    LevelController::onLevelReset.Add(this, &TimeController::OnLevelReset);
    lastTime = deltaRealtime = largestTimeSinceStartUp = 0.0f;
    fixedFrameCount = 0;
    // With lastTime at 0, the first Update would otherwise report the whole running time as one
    // delta.
    wasLongFrame = true;
}

void TimeController::OnEnable() {
    // Keeps the time spent disabled out of the next delta.
    wasLongFrame = true;
    deltaRealtime = 0.0f;
}

void TimeController::Update() {
    // The focus callback just raises the flag; the listener gets its state back here, on the next
    // frame.
    if (regainedFocus) {
        regainedFocus = false;
        engine::AudioListener::SetPause(audioPaused);
    }

    if (Paused()) {
        // No physics step runs while paused, so objects moved under the pause would leave their
        // colliders behind for queries and the first step after it.
        engine::Physics::SyncTransforms();
        // Gameplay readers skip processed samples, so nothing under the pause menu reacts.
        for (InputData* sample : InputManager::inputData()) sample->processed = true;
    } else {
        // The delta used is still the previous frame's, as it is measured below. At speed 10 and
        // 0.016 s the scale moves by at most 0.16.
        timeScale = engine::Mathf::MoveTowards(timeScale, timeScaleTarget * editorDebugTimeScale,
                                               inverseTimeScaleBlendSpeed * deltaRealtime);
        engine::Time::SetTimeScale(timeScale);
    }

    const float now = RealNow();
    if (wasLongFrame) {
        wasLongFrame = false;
        deltaRealtime = 0.0f;
    } else {
        deltaRealtime = now - lastTime;
        // A frame of 0.1 s leaves deltaRealtime at 0.1 but the capped value at 0.0333.
        deltaRealtimeCapped = std::min(deltaRealtime, cappedRealtDeltaMax);
    }
    // Stamped on long frames too, so the following delta starts from this frame.
    lastTime = now;
    realtimeSinceLevelLoad = now - levelLoadedTime;
    inverseDeltaTime = Inverse(engine::Time::DeltaTime());
    inverseDeltaRealtime = Inverse(deltaRealtime);
    largestTimeSinceStartUp += largestDeltaTime();
}

void TimeController::FixedUpdate() {
    inverseFixedDeltaTime = Inverse(engine::Time::FixedDeltaTime());
    fixedFrameCount += 1;
}

void TimeController::OnApplicationFocus(bool focused) { regainedFocus = focused; }

void TimeController::OnDestroy() {
    // The engine's scale outlives this object, so a pause or slow motion still in force must not
    // stay behind.
    engine::Time::SetTimeScale(defaultTimeScale);
    engine::SceneManager::sceneLoaded.Remove(this, &TimeController::OnSceneLoaded);
    LevelController::onLevelReset.Remove(this, &TimeController::OnLevelReset);
    // A later Awake may have put another instance here, which must keep its place.
    if (instance.Get() == this) instance.Reset();
}

void TimeController::OnSceneLoaded(engine::Scene* /*scene*/, engine::LoadSceneMode /*mode*/) {
    wasLongFrame = true;
    deltaRealtime = 0.0f;
    levelLoadedTime = RealNow();
}

void TimeController::OnLevelReset() { ResetTargetTimeScale(); }

}  // namespace zorvik
