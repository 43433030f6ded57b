/*
 * Registers the class with its colour and its curve under string names, which is how the engine's
 * reflection reaches both fields.
 */
#include "levels/LightingEffectSettings.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LightingEffectSettings> registration{
    "LightingEffectSettings", [](auto& c) {
        c.Field("lightColour", &LightingEffectSettings::lightColour)
            .Field("brightness", &LightingEffectSettings::brightness);
    }};
}  // namespace

}  // namespace zorvik
