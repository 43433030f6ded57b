#include "levels/HeroCameraAnimationTrigger.h"

#include "engine/reflect/Registration.h"
#include "hero/HeroCamera.h"
#include "hero/HeroCameraSettings.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroCameraAnimationTrigger> registration{"HeroCameraAnimationTrigger"};
}  // namespace

HeroCameraAnimationTrigger::HeroCameraAnimationTrigger() { Subscribe(); }

HeroCameraAnimationTrigger::HeroCameraAnimationTrigger(const HeroCameraAnimationTrigger& other)
    : HeroEnvironmentTrigger(other),
      canBeExhusted(other.canBeExhusted),
      proxySettings(other.proxySettings),
      cameraSettings(other.cameraSettings) {
    Subscribe();
}

void HeroCameraAnimationTrigger::Subscribe() {
    onTrigger.Add(this, &HeroCameraAnimationTrigger::Trigger);
    onResume.Add(this, &HeroCameraAnimationTrigger::Trigger);
}

void HeroCameraAnimationTrigger::Awake() {
    cameraSettings.TriggerTransform = GetTransform();
    Initialise();
}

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
