#pragma once

#include "engine/math/Vector3.h"

namespace zorvik {

// The weapon scope zoom. For now only the requests and whether a zoom is held; it narrows no view.
class CameraZoom {
public:
    static void SetZoomTarget(const engine::Vector3& focusPoint, float zoomScale, float zoomInTime, bool scopeCanMove);
    static void StopZoom();

    static bool zooming;
    static engine::Vector3 zoomFocusPointTarget;
};

}  // namespace zorvik
