#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The weapon scope zoom, on game time: narrows the view cameras' field of view through FOVScale and
// turns its node toward the zoom focus point. The shared values outlive scene changes, so a zoom left
// over from the last scene blends out in the next.
class CameraZoom : public engine::Behaviour {
public:
    // Lerp(1, maxFovScale, currentZoomPercent) of the instance; 1 without one.
    static float FOVScale();
    // Called every frame the hero aims through a scope.
    static void SetZoomTarget(const engine::Vector3& focusPoint, float zoomScale, float zoomInTime, bool scopeCanMove);
    // Called every frame the hero does not.
    static void StopZoom();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float zoomInBlendTime = 0.05f;
    float zoomOutBlendTime = 0.3f;
    float zoomBlendStartTime = 0.0f;
    float maxFovScale = 0.5f;
    float startZoomPercent = 0.0f;
    engine::Vector3 startZoomFocusPoint;
    engine::Vector3 zoomFocusPoint;

    static float currentZoomPercent;
    static engine::Vector3 zoomFocusPointTarget;
    static engine::Ref<CameraZoom> instance;
    static bool zooming;
};

}  // namespace zorvik
