#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace zorvik {

// Viewport tests of world points against a camera. Depth is ignored except that a perspective camera
// never sees a point behind it: such a point would project mirrored into the view.
class CameraExtensions {
public:
    // Viewport x and y both in [0, 1]; false without a camera, or behind a perspective camera.
    static bool WorldPointInViewport(const engine::Camera* camera, const engine::Vector3& worldPoint);
    // The viewport widened by buffer on each side: x in [-buffer.x, 1 + buffer.x], likewise y.
    static bool WorldPointInViewport(const engine::Camera* camera, const engine::Vector3& worldPoint,
                                     const engine::Vector2& buffer);
    // max(|x - 0.5|, |y - 0.5|) - 0.5 in viewport units: negative inside, 0 on the edge, the distance
    // past the edge outside; 1 without a camera.
    static float OutsideViewportFactor(const engine::Camera* camera, const engine::Vector3& worldPoint);
};

}  // namespace zorvik
