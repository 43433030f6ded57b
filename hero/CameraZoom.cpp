#include "hero/CameraZoom.h"

#include "engine/core/Statics.h"

namespace zorvik {

bool CameraZoom::zooming = false;
engine::Vector3 CameraZoom::zoomFocusPointTarget;

namespace {
const engine::Statics::Registration reset{"CameraZoom", [] {
                                              CameraZoom::zooming = false;
                                              CameraZoom::zoomFocusPointTarget = engine::Vector3::Zero();
                                          }};
}  // namespace

void CameraZoom::SetZoomTarget(const engine::Vector3& focusPoint, float /*zoomScale*/, float /*zoomInTime*/,
                               bool scopeCanMove) {
    if (!zooming || scopeCanMove) zoomFocusPointTarget = focusPoint;
    zooming = true;
}

void CameraZoom::StopZoom() { zooming = false; }

}  // namespace zorvik
