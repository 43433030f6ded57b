/*
 * Moves an object by blending its three axes independently, each with its own start, target,
 * duration and start time. A setter records a new blend and starts the sounds; Update then works
 * out each axis afresh from the clock and writes the local position. A shared moving flag joins
 * the axes into one movement for the sounds, which ends when the slowest axis arrives.
 */
#include "levels/TargetPositionBlender.h"

#include <algorithm>

#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/GlobalSettings.h"
#include "core/time/TimeController.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TargetPositionBlender> registration{
    "TargetPositionBlender", [](auto& c) {
        using T = TargetPositionBlender;
        c.Method("StartSound", &T::StartSound)
            .Method("SetTargetX", &T::SetTargetX)
            .Method("SetTargetY", &T::SetTargetY)
            .Method("SetTargetZ", &T::SetTargetZ)
            .Field("globalMovement", &T::globalMovement)
            .Field("relativeToStartPosition", &T::relativeToStartPosition)
            .Field("realTime", &T::realTime)
            .Field("startSound", &T::startSound)
            .Field("endSound", &T::endSound)
            .Field("motionSoundLoop", &T::motionSoundLoop);
    }};

// How far a blend has come: 1 for an instant blend.
float Progress(float now, float startTime, float blendTime) {
    // At time 12, a blend of 4 seconds begun at 10 stands at 0.5. Zero is tested first because it
    // would divide by zero.
    return blendTime == 0.0f ? 1.0f : engine::Mathf::Clamp01((now - startTime) / blendTime);
}

float SmoothStep(float from, float to, float p) {
    // Eases in and out, with no speed at either end: from 0 to 10, a quarter of the time covers
    // only about 1.56.
    return from + (to - from) * (3.0f * p * p - 2.0f * p * p * p);
}
}  // namespace

// Start times and progress must come from the same clock, so changing realTime during a blend
// would compare two unrelated times.
float TargetPositionBlender::CurrentTime() const {
    return static_cast<float>(realTime ? engine::Time::RealTime() : engine::Time::GameTime());
}

void TargetPositionBlender::SetAxis(float& value, float& start, float& targetValue, float& blendTime,
                                    float& blendStartTime, const float target, const float newBlendTime,
                                    const bool relativeToCurrentTarget) {
    blendStartTime = CurrentTime();
    // Starting from the current value lets a new target take over in mid-blend without a jump.
    start = value;
    blendTime = newBlendTime;
    // A relative target adds to the old target, not to the position reached: at 3 on the way to 5,
    // adding 2 aims for 7.
    targetValue = relativeToCurrentTarget ? targetValue + target : target;
    StartSound();
}

void TargetPositionBlender::SetTargetX(float target, float blendTime, bool relative) {
    SetAxis(x, xStart, xTarget, xBlendTime, xBlendStartTime, target, blendTime, relative);
}

void TargetPositionBlender::SetTargetY(float target, float blendTime, bool relative) {
    SetAxis(y, yStart, yTarget, yBlendTime, yBlendStartTime, target, blendTime, relative);
}

void TargetPositionBlender::SetTargetZ(float target, float blendTime, bool relative) {
    SetAxis(z, zStart, zTarget, zBlendTime, zBlendStartTime, target, blendTime, relative);
}

void TargetPositionBlender::SetTarget(const engine::Vector3& target, float blendTime, bool relative) {
    SetTargetX(target.x, blendTime, relative);
    SetTargetY(target.y, blendTime, relative);
    SetTargetZ(target.z, blendTime, relative);
    StartSound();
}

void TargetPositionBlender::StartSound() {
    // Setting several axes, or retargeting during a movement, therefore doesn't restart the
    // sounds.
    if (moving) return;
    moving = true;
    if (startSound) SoundEffectManager::Play(startSound.Get(), GetGameObject());
    ReleaseMotionSound();
    if (motionSoundLoop)
        if (SoundEffectInstance* voice = SoundEffectManager::Play(motionSoundLoop.Get(), GetGameObject())) {
            // The voice is reserved for as long as moveSoundInstance refers to it;
            // ReleaseMotionSound gives it back.
            voice->Reserve();
            moveSoundInstance = voice;
        }
}

void TargetPositionBlender::ReleaseMotionSound() {
    SoundEffectInstance* voice = moveSoundInstance.Get();
    // Forgotten before the null test, so calling this again, or without a loop playing, does
    // nothing.
    moveSoundInstance.Reset();
    if (!voice) return;
    voice->Release();
    voice->Stop();
}

void TargetPositionBlender::UpdateBlend() {
    if (globalMovement)
        globalOffset += GlobalSettings::GlobalMovement *
                        (realTime ? TimeController::deltaRealtime : engine::Time::DeltaTime());
    const float now = CurrentTime();
    const float px = Progress(now, xBlendStartTime, xBlendTime);
    const float py = Progress(now, yBlendStartTime, yBlendTime);
    const float pz = Progress(now, zBlendStartTime, zBlendTime);
    x = SmoothStep(xStart, xTarget, px);
    y = SmoothStep(yStart, yTarget, py);
    z = SmoothStep(zStart, zTarget, pz);
    // The smallest progress belongs to the axis furthest from done, so the end sound waits for all
    // three and plays once.
    if (moving && std::min({px, py, pz}) >= 1.0f) {
        moving = false;
        ReleaseMotionSound();
        if (endSound) SoundEffectManager::Play(endSound.Get(), GetGameObject());
    }
    GetTransform()->SetLocalPosition(startOffset + globalOffset + engine::Vector3(x, y, z));
}

void TargetPositionBlender::Start() {
    // Without the flag the offset is zero, and targets are plain local coordinates.
    startOffset = relativeToStartPosition ? GetTransform()->GetLocalPosition() : engine::Vector3::Zero();
}

void TargetPositionBlender::Update() {
    UpdateBlend();
}

void TargetPositionBlender::OnDestroy() {
    // A looping voice would otherwise stay reserved after its object is gone.
    ReleaseMotionSound();
}

}  // namespace zorvik
