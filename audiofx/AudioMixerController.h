#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The sound mix's blended parameters; one live controller.
class AudioMixerController : public engine::Behaviour {
public:
    static constexpr float kLowPassFrequency = 800.0f;

    // Blends the low-pass cut-off to 800 Hz over blendDuration real seconds (at once for 0 or less).
    static void StartLowPassFilterEffect(float blendDuration);
    // Blends it back to the mixer's default.
    static void StopLowPassFilterEffect(float blendDuration);
    static AudioMixerController* GetInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float defaultLowPassFrequency = 22000.0f;
    float lowPassFrequency = 22000.0f;

private:
    void BlendLowPass(float target, float duration);

    float blendFrom = 0.0f;
    float blendTarget = 0.0f;
    float blendDuration = 0.0f;
    float blendElapsed = 0.0f;
    bool blending = false;

    static engine::Ref<AudioMixerController> instance;
};

}  // namespace zorvik
