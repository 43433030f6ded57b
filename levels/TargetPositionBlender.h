#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace zorvik {

class SoundEffectInstance;

// Moves its object smoothly to a target offset, each axis blended on its own along a smooth step,
// optionally drifting with the world scroll; a start sound, a looping motion sound while it moves
// and an end sound when every axis has arrived.
class TargetPositionBlender : public engine::Behaviour {
public:
    void SetTargetX(float target, float blendTime, bool relativeToCurrentTarget);
    void SetTargetY(float target, float blendTime, bool relativeToCurrentTarget);
    void SetTargetZ(float target, float blendTime, bool relativeToCurrentTarget);
    void SetTarget(const engine::Vector3& target, float blendTime, bool relativeToCurrentTarget);
    void StartSound();
    // The per-frame step: drift, blends, arrival and the object's place.
    void UpdateBlend();
    // Real time since start-up with realTime, else game time.
    float CurrentTime() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float xStart = 0.0f;
    float yStart = 0.0f;
    float zStart = 0.0f;
    float xTarget = 0.0f;
    float yTarget = 0.0f;
    float zTarget = 0.0f;
    float xBlendTime = 0.0f;
    float yBlendTime = 0.0f;
    float zBlendTime = 0.0f;
    float xBlendStartTime = 0.0f;
    float yBlendStartTime = 0.0f;
    float zBlendStartTime = 0.0f;
    bool globalMovement = false;
    bool relativeToStartPosition = false;
    bool realTime = false;
    // Clips or sound definitions.
    engine::Ref<engine::Object> startSound;
    engine::Ref<engine::Object> endSound;
    engine::Ref<engine::Object> motionSoundLoop;

    // Runtime.
    engine::Ref<SoundEffectInstance> moveSoundInstance;
    engine::Vector3 startOffset;
    engine::Vector3 globalOffset;
    bool moving = false;

private:
    void SetAxis(float& value, float& start, float& targetValue, float& blendTime, float& blendStartTime,
                 float target, float newBlendTime, bool relativeToCurrentTarget);
    void ReleaseMotionSound();
};

}  // namespace zorvik
