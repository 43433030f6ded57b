#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// The one owner of the engine's time scale: real-time deltas that ignore slow motion and pause,
// slow-motion blending with its sound rules, and a counted pause of game time and of sound so that
// nested requests balance. Its state is static; one instance drives the per-frame work, after the
// UI router and before gameplay readers.
class TimeController : public engine::Behaviour {
public:
    static void PauseStatic(bool pause, bool pauseSound);
    static void PauseStatic() { PauseStatic(true, true); }
    static void PauseStatic(bool pauseSound) { PauseStatic(true, pauseSound); }
    static void UnpauseStatic(bool pauseSound) { PauseStatic(false, pauseSound); }
    void Pause(bool pause, bool pauseSound) { PauseStatic(pause, pauseSound); }
    void Pause() { PauseStatic(); }
    void Pause(bool pauseSound) { PauseStatic(pauseSound); }
    void Unpause() { UnpauseStatic(true); }

    static bool Paused() { return pauseCounter > 0; }
    static bool SoundPaused() { return pauseSoundCounter > 0; }
    static void SetTimeScaleWhenPausedStatic(float scale) { timeScaleWhenPaused = scale; }
    void SetTimeScaleWhenPaused(float scale) { SetTimeScaleWhenPausedStatic(scale); }

    // blendSpeed: real seconds for a change of 1.0 of the time scale; must be positive.
    static void BlendToTimeScale(float target, float blendSpeed);
    static float TimeScale() { return timeScale; }
    // No blend; the engine takes the value on the next frame.
    static void TimeScale(float value);
    static float DebugTimeControl();
    static void DebugTimeControl(float factor);
    static float deltaTime();
    static float largestDeltaTime();
    static void SetSleepTimeout();
    static void ResetTargetTimeScale();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // Tuned values.
    float editorDebugTimeScale = 1.0f;
    float defaultTimeScale = 1.0f;
    engine::Ref<SoundEffectDefinition> slowMotionSoundEffect;

    static constexpr float cappedRealtDeltaMax = 0.0333f;
    static constexpr float kSlowMotionThreshold = 0.45f;

    static engine::Ref<TimeController> instance;
    static int32_t sleepTime;
    static float largestTimeSinceStartUp;
    static float deltaRealtime;
    static float deltaRealtimeCapped;
    static float realtimeSinceLevelLoad;
    static float levelLoadedTime;
    static float inverseDeltaRealtime;
    static float inverseDeltaTime;
    static float inverseFixedDeltaTime;
    static int32_t fixedFrameCount;
    static bool wasLongFrame;
    static float timeScaleTarget;
    static float inverseTimeScaleBlendSpeed;
    static float timeScale;
    static float lastTime;
    static int32_t pauseCounter;
    static int32_t pauseSoundCounter;
    static float timeScaleWhenPaused;
    static bool audioPaused;
    static bool regainedFocus;

private:
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    void OnLevelReset();
};

// A slow motion an object puts in force and undoes once, however it ends: its timer, or the object
// deactivated, destroyed or reset inside it.
class SlowMotionHold {
public:
    void Slow(float scale, float blendSpeed, float restoreBlendSpeed) {
        TimeController::BlendToTimeScale(scale, blendSpeed);
        restoreSpeed = restoreBlendSpeed;
        held = true;
    }
    // Blends the game back to full speed when this hold slowed it and has not yet.
    void Release() {
        if (!held) return;
        held = false;
        TimeController::BlendToTimeScale(1.0f, restoreSpeed);
    }

private:
    bool held = false;
    float restoreSpeed = 1.0f;
};

}  // namespace zorvik
