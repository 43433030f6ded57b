#pragma once

#include <cstdint>

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace zorvik {

class SoundEffectInstance;

// A vehicle's engine sound: an optional start sound, then one looping throttle voice held from the
// voice pool, whose pitch follows a small gearbox. It idles, climbs through the gears while the
// vehicle pulls on the ground, revs with a wobble in the air and fades off screen. The vehicle
// throttles it every frame it should pull and tells it whether it is on the ground.
class EngineAudio : public engine::Behaviour {
public:
    // Starts the start task unless a start is under way.
    void StartEngine();
    // Takes and reserves the throttle voice; nothing while running.
    void SetEngineRunning();
    void StopEngine();
    // A throttle request for this frame; starts a stopped engine only with autoStart.
    void Throttle();
    void SetGear(int newGear) { gear = newGear; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Scene data.
    bool engineRunning = false;
    bool autoStart = false;
    bool autoThrottle = false;
    int gears = 5;
    // Pitch rise per second in first gear; divided by the gear number.
    float gearSpeed = 0.5f;
    MinMaxValue enginePitch{1.0f, 1.5f};
    float idlePitch = 1.0f;
    MinMaxValue airbournePitchAddition{0.1f, 0.2f};
    // Cycles per second of the airborne wobble.
    float airbourneRevInterval = 10.0f;
    MinMaxValue animatedPitch{0.0f, 0.1f};
    float animatedPitchBlend = 0.0f;
    float pitch = 1.0f;
    // Where in enginePitch a gear change lands.
    float changeUpPitchShift = 0.5f;
    int gear = 1;
    // Clips or sound definitions.
    engine::Ref<engine::Object> engineStart;
    engine::Ref<engine::Object> engineThrottle;
    bool screenSpaceVolume = false;
    // The hero camera's view camera when unset.
    engine::Ref<engine::Camera> cam;
    bool Grounded = true;

    // Runtime.
    engine::Ref<SoundEffectInstance> throttleSource;
    bool hasStarted = false;
    bool engineStarting = false;
    float defaultVolume = 1.0f;
    int64_t throttleFrame = -10;

private:
    engine::Task StartEngineRoutine();
    void ReleaseThrottleVoice();
    float ScreenVolumeFactor();
};

}  // namespace zorvik
