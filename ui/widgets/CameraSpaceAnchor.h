#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Pins its object to a viewport point of a camera at a depth, after every frame. Whether anything
// changed is checked once per frame for all anchors together.
class CameraSpaceAnchor : public engine::Behaviour {
public:
    bool RequiresUpdate(const engine::Vector3& useAnchorPoint);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // x and y in viewport units, z the local depth of the object.
    engine::Vector3 anchorPoint;
    std::string cameraTag = "UICamera";
    engine::Ref<engine::Camera> cam;

    static int64_t lastCheckFrame;
    static bool cachedCheck;

private:
    void UpdateAnchor();

    bool forceUpdate = false;
    engine::Vector3 lastAnchorPoint;
    float aspect = 1.0f;
    float fov = 1.0f;
    engine::Ref<engine::Camera> lastCam;
};

}  // namespace zorvik
