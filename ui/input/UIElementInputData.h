#pragma once

#include "core/runtime/InputData.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// A pointer sample as a UI element receives it: the sample, the camera whose ray hit, and the world
// point of the hit.
class UIElementInputData : public InputData {
public:
    UIElementInputData() = default;
    UIElementInputData(const UIElementInputData& other) = default;
    UIElementInputData& operator=(const UIElementInputData& other) = default;
    UIElementInputData(const InputData& input, engine::Camera* camera, const engine::Vector3& point) {
        Initialise(input, camera, point);
    }

    void Initialise(const UIElementInputData& other) { *this = other; }
    void Initialise(const InputData& input, engine::Camera* camera, const engine::Vector3& point) {
        InputData::Initialise(input);
        cam = camera;
        worldPoint = point;
    }

    engine::Ref<engine::Camera> cam;
    engine::Vector3 worldPoint;
};

}  // namespace zorvik
