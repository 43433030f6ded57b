/*
 * Hands an authored colour and brightness curve to the static LightingController once, from Start;
 * the component itself keeps no running state and has no per-frame work.
 */
#include "levels/InteriorLightingEffect.h"

#include "engine/reflect/Registration.h"
#include "levels/LightingController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<InteriorLightingEffect> registration{
    "InteriorLightingEffect", [](auto& c) {
        c.Field("color", &InteriorLightingEffect::color)
            .Field("brightness", &InteriorLightingEffect::brightness);
    }};
}  // namespace

void InteriorLightingEffect::Start() {
    LightingController::StartInteriorLightingEffect(color, brightness);
}

}  // namespace zorvik
