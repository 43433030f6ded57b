/*
 * Projects a world point into the camera's viewport and compares the result with the unit square,
 * either as a yes or no or as a signed distance from the edge.
 */
#include "core/util/CameraExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace zorvik {

bool CameraExtensions::WorldPointInViewport(const engine::Camera* camera, const engine::Vector3& worldPoint) {
    return WorldPointInViewport(camera, worldPoint, engine::Vector2(0.0f, 0.0f));
}

bool CameraExtensions::WorldPointInViewport(const engine::Camera* camera, const engine::Vector3& worldPoint,
                                            const engine::Vector2& buffer) {
    if (!camera) return false;
    const engine::Vector3 v = camera->WorldToViewportPoint(worldPoint);
    // Depth is the projection's w: at or below 0 the division flips x and y.
    if (!camera->orthographic && v.z <= 0.0f) return false;
    // Edges count as inside. A buffer of 0.1 accepts x from -0.1 to 1.1, and a negative buffer
    // narrows the view.
    return v.x >= -buffer.x && v.x <= 1.0f + buffer.x && v.y >= -buffer.y && v.y <= 1.0f + buffer.y;
}

float CameraExtensions::OutsideViewportFactor(const engine::Camera* camera, const engine::Vector3& worldPoint) {
    if (!camera) return 1.0f;
    const engine::Vector3 v = camera->WorldToViewportPoint(worldPoint);
    // The worse axis decides: (1.2, 0.5) gives 0.7 - 0.5 = 0.2, and the centre gives -0.5.
    return std::max(std::abs(v.x - 0.5f), std::abs(v.y - 0.5f)) - 0.5f;
}

}  // namespace zorvik
