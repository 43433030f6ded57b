#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Stretches its object with a camera's aspect, each axis by its share in scaleAxies.
class AspectScale : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    std::string cameraTag = "UICamera";
    engine::Ref<engine::Camera> cam;
    engine::Vector3 scaleAxies{1.0f, 0.0f, 0.0f};
};

}  // namespace zorvik
