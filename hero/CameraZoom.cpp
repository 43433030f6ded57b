/*
 * Runs the scope zoom as a blend between stored start values and a target. SetZoomTarget and
 * StopZoom are called repeatedly, yet each records a new blend start just when `zooming` flips;
 * Update then moves the percent and focus point along that blend and turns the node. Starting from
 * the current values lets a zoom reverse halfway without a jump.
 */
#include "hero/CameraZoom.h"

#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

float CameraZoom::currentZoomPercent = 0.0f;
engine::Vector3 CameraZoom::zoomFocusPointTarget;
engine::Ref<CameraZoom> CameraZoom::instance;
bool CameraZoom::zooming = false;

namespace {

using engine::Mathf;

const engine::ClassRegistration<CameraZoom> registration{"CameraZoom"};
const engine::Statics::Registration reset{"CameraZoom", [] {
    CameraZoom::currentZoomPercent = 0.0f;
    CameraZoom::zoomFocusPointTarget = engine::Vector3::Zero();
    CameraZoom::instance.Reset();
    CameraZoom::zooming = false;
}};

float Now() { return static_cast<float>(engine::Time::GameTime()); }

}  // namespace

float CameraZoom::FOVScale() {
    const CameraZoom* zoom = instance.Get();
    // At a zoom scale of 2, maxFovScale is 0.5; with the blend half done the field of view is
    // scaled by 0.75.
    return zoom ? Mathf::Lerp(1.0f, zoom->maxFovScale, currentZoomPercent) : 1.0f;
}

void CameraZoom::SetZoomTarget(const engine::Vector3& focusPoint, const float zoomScale, const float zoomInTime,
                               const bool scopeCanMove) {
    CameraZoom* zoom = instance.Get();
    // A scope that cannot move keeps the focus point from the call that began the zoom.
    if (!zooming || scopeCanMove) zoomFocusPointTarget = focusPoint;
    if (zoom) {
        // With practically no zoom showing, the focus point snaps to the new place instead of
        // sweeping across from the last one. This has to come before the start point is copied
        // from it below.
        if (currentZoomPercent < 0.01f) zoom->zoomFocusPoint = focusPoint;
        if (!zooming) {
            zoom->startZoomFocusPoint = zoom->zoomFocusPoint;
            zoom->startZoomPercent = currentZoomPercent;
            zoom->zoomInBlendTime = zoomInTime;
            zoom->zoomBlendStartTime = Now();
            // Scales below 1 count as 1, so a scope does not widen the view and a zero cannot
            // reach the division.
            zoom->maxFovScale = 1.0f / Mathf::Max(zoomScale, 1.0f);
        }
    }
    zooming = true;
}

void CameraZoom::StopZoom() {
    CameraZoom* zoom = instance.Get();
    // Later calls find `zooming` false and leave the blend alone; recording the start time every
    // frame would keep the zoom from ever closing.
    if (zooming && zoom) {
        zoom->startZoomPercent = currentZoomPercent;
        zoom->zoomBlendStartTime = Now();
        zoom->startZoomFocusPoint = zoom->zoomFocusPoint;
    }
    zooming = false;
}

void CameraZoom::Awake() {
    instance = this;
    // Forces StopZoom to record a fresh blend out from whatever percent the shared value still
    // holds. A leftover 0.6 with a blend out of 0.3 s is down to 0.3 after 0.15 s. `instance` must
    // already be set, as StopZoom writes through it.
    zooming = true;
    StopZoom();
}

void CameraZoom::Update() {
    const float now = Now();
    const float blendTime = zooming ? zoomInBlendTime : zoomOutBlendTime;
    const float t = Mathf::InverseLerp(zoomBlendStartTime, zoomBlendStartTime + blendTime, now);
    zoomFocusPoint = engine::Vector3::Lerp(startZoomFocusPoint, zoomFocusPointTarget, t);
    engine::Transform* node = GetTransform();
    if (const engine::Transform* parent = node->GetParent()) {
        const engine::Vector3 toFocus = (zoomFocusPoint - parent->GetPosition()).Normalized();
        const engine::Vector3 look =
            engine::Vector3::Lerp(parent->Forward(), toFocus, currentZoomPercent * (1.0f - maxFovScale));
        node->SetRotation(engine::Quaternion::LookRotation(look, parent->Up()));
    }
    currentZoomPercent = Mathf::Lerp(startZoomPercent, zooming ? 1.0f : 0.0f, t);
}

void CameraZoom::OnDestroy() {
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
