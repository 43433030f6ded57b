/*
 * Hands a set of camera settings to the hero camera when the hero fires or resumes the volume. The
 * constructors subscribe to the base's events, Awake completes the volume's own settings and binds
 * the contacts, and Trigger picks the settings through Setting and starts the cross-fade.
 */
#include "levels/HeroCameraAnimationTrigger.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/spline/Spline.h"
#include "hero/HeroCamera.h"
#include "hero/HeroCameraSettings.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroCameraAnimationTrigger> registration{"HeroCameraAnimationTrigger", [](auto& c) {
    using S = HeroCameraSettingsData;
    constexpr auto settings = &HeroCameraAnimationTrigger::cameraSettings;
    c.Field("canBeExhusted", &HeroCameraAnimationTrigger::canBeExhusted)
        .Field("proxySettings", &HeroCameraAnimationTrigger::proxySettings)
        .Field("cameraSettings.fieldOfView", settings, &S::fieldOfView)
        .Field("cameraSettings.forward", settings, &S::forward)
        .Field("cameraSettings.pan", settings, &S::pan)
        .Field("cameraSettings.cameraAnimationClip", settings, &S::cameraAnimationClip)
        .Field("cameraSettings.crossfadeDuration", settings, &S::crossfadeDuration)
        .Field("cameraSettings.disableCameraTracking", settings, &S::disableCameraTracking)
        .Field("cameraSettings.spline", settings, &S::spline)
        .Field("cameraSettings.point", settings, &S::point);
}};
}  // namespace

HeroCameraAnimationTrigger::HeroCameraAnimationTrigger() { Subscribe(); }

HeroCameraAnimationTrigger::HeroCameraAnimationTrigger(const HeroCameraAnimationTrigger& other)
    : HeroEnvironmentTrigger(other),
      canBeExhusted(other.canBeExhusted),
      proxySettings(other.proxySettings),
      cameraSettings(other.cameraSettings) {
    // The base copy constructor carries over no events, so a clone has to subscribe itself. The
    // exhusted flag is not copied either, so a clone of a used volume can work again.
    Subscribe();
}

void HeroCameraAnimationTrigger::Subscribe() {
    onTrigger.Add(this, &HeroCameraAnimationTrigger::Trigger);
    // Under the default rules leaving pauses the volume, so the next entry raises onResume instead
    // of onTrigger; without this line a second visit would not move the camera.
    onResume.Add(this, &HeroCameraAnimationTrigger::Trigger);
}

void HeroCameraAnimationTrigger::Awake() {
    // Only the volume's own settings get this transform; a proxy's settings are left as they are.
    cameraSettings.TriggerTransform = GetTransform();
    Initialise();
}

// Returns a reference to the live data, so a change made through it while a proxy is set alters
// that proxy's settings.
HeroCameraSettingsData& HeroCameraAnimationTrigger::Setting() {
    HeroCameraSettings* proxy = proxySettings.Get();
    return proxy ? proxy->settings : cameraSettings;
}

void HeroCameraAnimationTrigger::Trigger(Hero* /*hero*/) {
    if (exhusted) return;
    if (canBeExhusted) exhusted = true;
    if (HeroCamera* camera = HeroCamera::Instance()) camera->CrossFade(Setting());
}

}  // namespace zorvik
