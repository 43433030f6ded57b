#pragma once

#include "engine/scene/Ref.h"
#include "hero/HeroCameraSettingsData.h"
#include "levels/HeroEnvironmentTrigger.h"

namespace zorvik {

class HeroCameraSettings;

// Cross-fades the hero camera to new settings; one that can be exhausted works once.
class HeroCameraAnimationTrigger : public HeroEnvironmentTrigger {
public:
    static constexpr const char* CameraTriggerName = "CameraTrigger";

    HeroCameraAnimationTrigger();
    HeroCameraAnimationTrigger(const HeroCameraAnimationTrigger& other);

    void Awake() override;

    void Trigger(Hero* hero);
    // The proxy's settings when one is set, else the volume's own.
    HeroCameraSettingsData& Setting();

    bool canBeExhusted = false;
    engine::Ref<HeroCameraSettings> proxySettings;
    HeroCameraSettingsData cameraSettings;
    bool exhusted = false;

private:
    void Subscribe();
};

}  // namespace zorvik
