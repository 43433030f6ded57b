#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Spline;
class Transform;
}  // namespace engine

namespace zorvik {

// One framing of the hero camera, embedded by value in triggers and menus: field of view, view
// direction, pan offset, an optional path or fixed point for the rig, an optional camera clip and the
// time to blend into it. The defaults are what a newly placed trigger gets.
class HeroCameraSettingsData {
public:
    HeroCameraSettingsData() = default;

    // Every field but `preview`.
    void SetDefaultValues();
    // Every field but `preview`.
    void CopyFrom(const HeroCameraSettingsData& other);

    float fieldOfView = 23.0f;  // unscaled, vertical, degrees
    // Written by the camera on its own copies while it blends.
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Quaternion rotationStart = engine::Quaternion::Identity();
    engine::Quaternion rotationEnd = engine::Quaternion::Identity();
    // Last closest parameter on `spline`; negative makes the next search cover the whole spline.
    float lastSplineT = -1.0f;
    // In the frame of `point`, or of the spline, when there is one.
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    engine::Vector3 pan{2.0f, 0.5f, -12.0f};
    // Its name is the camera animator state to play.
    engine::Ref<engine::AnimationClip> cameraAnimationClip;
    // 0 or less cuts.
    float crossfadeDuration = 1.0f;
    bool disableCameraTracking = false;
    engine::Ref<engine::Spline> spline;
    engine::Ref<engine::Transform> point;
    // The trigger that owns the record; where the rig holds while tracking is off.
    engine::Ref<engine::Transform> TriggerTransform;
    bool preview = false;
};

}  // namespace zorvik
