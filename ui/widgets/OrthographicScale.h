#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Scales its object uniformly with a camera's orthographic size.
class OrthographicScale : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    std::string cameraTag = "UICamera";
    engine::Ref<engine::Camera> cam;
};

}  // namespace zorvik
