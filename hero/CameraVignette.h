#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace zorvik {

// Scales its overlay quad after every frame so that a quad of `vignetteSize` covers the camera's view
// edge to edge at the quad's depth.
class CameraVignette : public engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

    std::string vignetteCameraTag = "UICamera";
    // Found by the tag when not set; else the main camera serves.
    engine::Ref<engine::Camera> vignetteCamera;
    engine::Vector2 vignetteSize{1.0f, 1.0f};
    engine::Vector2 vignetteSizeHalfInverse{2.0f, 2.0f};

private:
    void Fit();
    engine::Camera* FitCamera();

    bool cameraLookedUp = false;
};

}  // namespace zorvik
