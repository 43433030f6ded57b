/*
 * Drives the pitch and volume of one reserved voice from repeated throttle calls. StartEngine
 * plays an optional start sound and then SetEngineRunning takes the voice; Update does nothing
 * until both the running flag and the voice are there. Each update moves the pitch by one of three
 * rules: falling to idle, climbing through the gears, or swinging in the air. Stopping, disabling
 * and destroying all give the voice back through ReleaseThrottleVoice.
 */
#include "audiofx/EngineAudio.h"

#include <algorithm>

#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/util/CameraExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EngineAudio> registration{
    "EngineAudio", [](auto& c) {
        using E = EngineAudio;
        c.Method("StartEngine", &E::StartEngine)
            .Method("StopEngine", &E::StopEngine)
            .Method("SetEngineRunning", &E::SetEngineRunning)
            .Method("Throttle", &E::Throttle)
            .Method("SetGear", &E::SetGear)
            .Field("engineRunning", &E::engineRunning)
            .Field("autoStart", &E::autoStart)
            .Field("autoThrottle", &E::autoThrottle)
            .Field("gears", &E::gears)
            .Field("gearSpeed", &E::gearSpeed)
            .Field("enginePitch", &E::enginePitch)
            .Field("idlePitch", &E::idlePitch)
            .Field("airbournePitchAddition", &E::airbournePitchAddition)
            .Field("airbourneRevInterval", &E::airbourneRevInterval)
            .Field("animatedPitch", &E::animatedPitch)
            .Field("animatedPitchBlend", &E::animatedPitchBlend)
            .Field("pitch", &E::pitch)
            .Field("changeUpPitchShift", &E::changeUpPitchShift)
            .Field("gear", &E::gear)
            .Field("engineStart", &E::engineStart)
            .Field("engineThrottle", &E::engineThrottle)
            .Field("screenSpaceVolume", &E::screenSpaceVolume)
            .Field("cam", &E::cam);
    }};

// Idle falls back at this many pitch units per second.
constexpr float kIdleReturnSpeed = 2.0f;
// A gear change comes once the pitch has passed this much of the gear's range.
constexpr float kChangeUpAt = 0.9f;
// Since the climb rate is gearSpeed divided by the gear, this cap keeps the rate after landing at
// no less than a third of gearSpeed.
constexpr int kAirborneGearCap = 3;
// Silent this many viewport units beyond the screen edge.
constexpr float kOffScreenFade = 0.4f;
}  // namespace

void EngineAudio::StartEngine() {
    // Throttle calls this on every use while the engine is not yet running, so the flag stops a
    // second start sound during the wait.
    if (engineStarting) return;
    StartTask(StartEngineRoutine());
}

engine::Task EngineAudio::StartEngineRoutine() {
    SoundEffectInstance* voice = nullptr;
    if (engineStart) {
        engineStarting = true;
        voice = SoundEffectManager::Play(engineStart.Get(), GetGameObject());
    }
    // With no start sound, or no voice to play it, the engine runs at once.
    if (!voice) {
        engineStarting = false;
        SetEngineRunning();
        co_return;
    }
    // Hands over halfway: a 2 second start sound brings in the throttle voice after 1 second, over
    // its second half. The wait counts game time.
    float wait = SoundEffectManager::GetLength(voice) * 0.5f;
    while (wait > 0.0f) {
        co_await engine::NextFrame{};
        wait -= engine::Time::DeltaTime();
    }
    engineStarting = false;
    SetEngineRunning();
}

void EngineAudio::SetEngineRunning() {
    if (engineRunning) return;
    ReleaseThrottleVoice();
    if (engineThrottle) {
        if (SoundEffectInstance* voice = SoundEffectManager::Play(engineThrottle.Get(), GetGameObject())) {
            voice->Reserve();
            throttleSource = voice;
            // Read before Update scales the volume; a later reading would include the screen
            // factor and apply it twice.
            defaultVolume = voice->Volume();
            voice->Pitch(idlePitch);
        }
    }
    gear = 1;
    // Set even when no voice was obtained; Update then stays idle.
    engineRunning = true;
}

void EngineAudio::StopEngine() {
    if (!engineRunning) return;
    ReleaseThrottleVoice();
    engineRunning = false;
}

void EngineAudio::ReleaseThrottleVoice() {
    gear = 1;
    SoundEffectInstance* voice = throttleSource.Get();
    throttleSource.Reset();
    if (!voice) return;
    // Released first, so that the stop also lets the pool reuse it.
    voice->Release();
    voice->Stop();
}

// Has to be called again each frame to hold the throttle. The pitch is lifted to the bottom of the
// engine range at once, so leaving idle does not wait for a climb.
void EngineAudio::Throttle() {
    if (!engineRunning && autoStart) StartEngine();
    throttleFrame = engine::Time::FrameCount();
    pitch = std::max(pitch, enginePitch.Min());
}

void EngineAudio::Start() {
    hasStarted = true;
    if (engineRunning) {
        // The flag may already be set by scene data, and SetEngineRunning would return early
        // without taking a voice, so it is cleared first.
        engineRunning = false;
        SetEngineRunning();
    }
}

void EngineAudio::OnEnable() {
    // Before Start has run, Start does this work. Later, OnDisable has released the voice but left
    // the running flag set, which tells this method to take a new one.
    if (!hasStarted || !engineRunning) return;
    engineRunning = false;
    SetEngineRunning();
}

void EngineAudio::OnDisable() {
    ReleaseThrottleVoice();
}

void EngineAudio::OnDestroy() {
    ReleaseThrottleVoice();
}

void EngineAudio::Update() {
    if (!engineRunning || !throttleSource) return;
    if (autoThrottle) Throttle();
    const float dt = engine::Time::DeltaTime();
    // One frame of slack lets Throttle be called before or after this update: a call in frame 100
    // still holds in 101 and lapses in 102.
    if (throttleFrame < engine::Time::FrameCount() - 1) {
        pitch = engine::Mathf::MoveTowards(pitch, idlePitch, kIdleReturnSpeed * dt);
    } else if (Grounded) {
        // Higher gears climb more slowly: a gearSpeed of 1 adds 1 per second in first gear and 0.5
        // in second.
        pitch = enginePitch.Clamp(
            engine::Mathf::MoveTowards(pitch, enginePitch.Max(), gearSpeed / static_cast<float>(gear) * dt));
        if (gear < gears && enginePitch.GetT(pitch) > kChangeUpAt) {
            ++gear;
            // Drops the pitch back into the range for the next climb: with a range of 1 to 2 and a
            // shift of 0.3, it restarts at 1.3.
            pitch = enginePitch.Lerp(changeUpPitchShift);
        }
    } else {
        gear = std::min(gear, kAirborneGearCap);
        // The angle makes airbourneRevInterval full turns per second of game time, so 0.5 gives
        // one swing every 2 seconds.
        const float cycles =
            static_cast<float>(engine::Time::GameTime()) * airbourneRevInterval * 2.0f * engine::Mathf::PI;
        pitch = enginePitch.Max() + airbournePitchAddition.Sin(cycles);
    }
    SoundEffectInstance* voice = throttleSource.Get();
    voice->Volume(ScreenVolumeFactor() * defaultVolume);
    // The animated part is added only to the output, so it does not affect the stored pitch or the
    // gear changes.
    voice->Pitch(pitch + animatedPitch.Lerp(animatedPitchBlend));
}

float EngineAudio::ScreenVolumeFactor() {
    // The hero camera is looked up only while none is set, then kept. With no camera at all the
    // volume stays full.
    if (!cam)
        if (const HeroCamera* heroCamera = HeroCamera::Instance()) cam = heroCamera->cameraNode;
    const engine::Camera* camera = cam.Get();
    if (!screenSpaceVolume || !camera) return 1.0f;
    // The reversed ends make the volume fall with distance: 0 outside gives 1, 0.1 gives 0.75 and
    // 0.4 gives 0.
    return engine::Mathf::InverseLerp(
        kOffScreenFade, 0.0f, CameraExtensions::OutsideViewportFactor(camera, GetTransform()->GetPosition()));
}

}  // namespace zorvik
