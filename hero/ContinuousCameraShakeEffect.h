#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "hero/CameraShake.h"

namespace zorvik {

// A continuous camera shake while the component is enabled. Its amplitude, frequency and fade are
// copied into the running shake every frame, so animating the component animates the shake.
class ContinuousCameraShakeEffect : public engine::Behaviour {
public:
    // Stops a running shake first.
    void StartShake();
    void StopShake();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    float amplitude = 0.0f;
    float frequency = 0.0f;
    float fadeDuration = 1.0f;
    bool endOnLevelEnd = false;
    bool startAutomatically = true;
    std::shared_ptr<CameraShake::OneshotShake> reference;

private:
    bool subscribed = false;
};

}  // namespace zorvik
