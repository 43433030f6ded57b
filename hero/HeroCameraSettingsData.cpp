/*
 * Resets and copies a framing record while leaving the receiver's `preview` flag as it was.
 */
#include "hero/HeroCameraSettingsData.h"

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"

namespace zorvik {

void HeroCameraSettingsData::SetDefaultValues() {
    // The assignment below replaces the whole object, so the flag has to be saved first.
    const bool keptPreview = preview;
    *this = HeroCameraSettingsData{};
    preview = keptPreview;
}

void HeroCameraSettingsData::CopyFrom(const HeroCameraSettingsData& other) {
    // A field added to the class must be added here too, or the receiver keeps its old value.
    fieldOfView = other.fieldOfView;
    forward = other.forward;
    pan = other.pan;
    cameraAnimationClip = other.cameraAnimationClip;
    crossfadeDuration = other.crossfadeDuration;
    disableCameraTracking = other.disableCameraTracking;
    TriggerTransform = other.TriggerTransform;
    spline = other.spline;
    point = other.point;
    lastSplineT = other.lastSplineT;
    rotation = other.rotation;
    rotationStart = other.rotationStart;
    rotationEnd = other.rotationEnd;
}

}  // namespace zorvik
