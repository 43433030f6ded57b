/*
 * Registers the behaviour with the engine's reflection and exposes eight fields of its embedded
 * settings under dotted `settings.` names.
 */
#include "hero/HeroCameraSettings.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/spline/Spline.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroCameraSettings> registration{"HeroCameraSettings", [](auto& c) {
    using S = HeroCameraSettingsData;
    // Each entry pairs this outer member pointer with one into the record. `preview`,
    // `TriggerTransform`, `lastSplineT` and the rotations are left unlisted, so they are not
    // exposed here.
    constexpr auto settings = &HeroCameraSettings::settings;
    c.Field("settings.fieldOfView", settings, &S::fieldOfView)
        .Field("settings.forward", settings, &S::forward)
        .Field("settings.pan", settings, &S::pan)
        .Field("settings.cameraAnimationClip", settings, &S::cameraAnimationClip)
        .Field("settings.crossfadeDuration", settings, &S::crossfadeDuration)
        .Field("settings.disableCameraTracking", settings, &S::disableCameraTracking)
        .Field("settings.spline", settings, &S::spline)
        .Field("settings.point", settings, &S::point);
}};
}  // namespace

}  // namespace zorvik
