#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Scales its object uniformly along the straight line through a 4:3 scale and a 16:9 scale,
// re-applied only when the camera's aspect changes.
class CameraAspectScaleController : public engine::Behaviour {
public:
    float GetScaleAtAspect(float aspect) const;
    void SetScale();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Event<> onAspectScaleChanged;

    float scale_16_9 = 1.0f;
    float scale_4_3 = 1.0f;
    float aspect_16_9 = 16.0f / 9.0f;
    float aspect_4_3 = 4.0f / 3.0f;
    std::string cameraTag = "UICamera";
    engine::Ref<engine::Camera> cam;

private:
    float lastAspect = -1.0f;
};

}  // namespace zorvik
