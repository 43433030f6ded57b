#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Turns every shake of a frame (one-frame impulses, timed one-shot shakes and open-ended continuous
// shakes) into one local offset of its node, on game time. The two axes run at frequencies in the
// ratio 1 : 1.7674; there is never a depth component.
class CameraShake : public engine::Behaviour {
public:
    // A running timed shake, shared with whoever started it: the starter may change `amplitude`,
    // `frequency` and `fadeDuration` while it runs.
    class OneshotShake {
    public:
        float startTime = 0.0f;
        float endTime = -1.0f;  // -1 for a continuous shake not yet ended
        float fadeDuration = 0.0f;
        float frequency = 0.0f;  // cycles per second
        float amplitude = 0.0f;
        float sample = 0.0f;  // running phase, in cycles
    };

    CameraShake();
    CameraShake(const CameraShake& other);

    void Shake(float amplitude, float sample);
    void ShakeOneshot(float amplitude, float frequency, float duration);
    std::shared_ptr<OneshotShake> StartShakeContinuous(float amplitude, float frequency);
    // Only a record still in the continuous list is ended.
    void EndContinuousShake(const std::shared_ptr<OneshotShake>& shake, float fadeDuration);

    void Update() override;

    float blendScale = 1.0f;
    engine::Vector3 scale = engine::Vector3::One();
    float blendUpOneshotDuration = 0.05f;

    const engine::Vector3& CurrentScale() const { return currentScale; }
    int OneshotCount() const { return static_cast<int>(oneshotShakeList.size()); }
    int ContinuousCount() const { return static_cast<int>(continuousShakeList.size()); }

private:
    void Reserve();

    std::vector<float> amplitudeList;
    std::vector<float> sampleList;
    std::vector<std::shared_ptr<OneshotShake>> oneshotShakeList;
    std::vector<std::shared_ptr<OneshotShake>> continuousShakeList;
    engine::Vector3 currentScale = engine::Vector3::Zero();
};

}  // namespace zorvik
