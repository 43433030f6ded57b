#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Widens a perspective camera's view on screens narrower than 16:9 so that the same horizontal
// extent stays visible.
class AdjustCameraFovForAspect : public engine::Behaviour {
public:
    void Adjust();

    void Awake() override;
    void OnEnable() override;

    bool clampTo16By9 = true;
    float adjustmentPercent = 1.0f;
    engine::Ref<engine::Camera> cam;
    float initialFov = 23.0f;

private:
    float lastAspect = 0.0f;
};

}  // namespace zorvik
