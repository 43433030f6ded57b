/*
 * Applies a volume's authored light settings through the static LightingController. Firing and
 * resuming share one handler, so a resume simply applies the same settings again.
 */
#include "levels/HeroLightingTrigger.h"

#include "engine/reflect/Registration.h"
#include "levels/LightingController.h"
#include "levels/LightingEffectSettings.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroLightingTrigger> registration{
    "HeroLightingTrigger", [](auto& c) {
        c.Field("ambientLighting", &HeroLightingTrigger::ambientLighting)
            .Field("enableInteriorLightingEffects", &HeroLightingTrigger::enableInteriorLightingEffects);
    }};
}  // namespace

HeroLightingTrigger::HeroLightingTrigger() {
    Subscribe();
}

HeroLightingTrigger::HeroLightingTrigger(const HeroLightingTrigger& other)
    : HeroEnvironmentTrigger(other),
      ambientLighting(other.ambientLighting),
      enableInteriorLightingEffects(other.enableInteriorLightingEffects) {
    // The handlers are bound to this object, so a copy has to add its own.
    Subscribe();
}

void HeroLightingTrigger::Subscribe() {
    onTrigger.Add(this, &HeroLightingTrigger::ChangeLighting);
    onResume.Add(this, &HeroLightingTrigger::ChangeLighting);
}

void HeroLightingTrigger::Awake() {
    Initialise();
}

void HeroLightingTrigger::ChangeLighting(Hero* /*hero*/) {
    const LightingEffectSettings* settings = ambientLighting.Get();
    // Without settings neither call is made: the interior flashes keep their state as well as the
    // ambient light, whatever enableInteriorLightingEffects says.
    if (!settings) return;
    LightingController::InteriorLightingEffectsEnabled(enableInteriorLightingEffects);
    LightingController::BlendAmbientLight(settings->lightColour, settings->brightness);
}

}  // namespace zorvik
