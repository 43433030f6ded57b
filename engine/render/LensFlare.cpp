/*
 * Registers LensFlare by name during static initialisation, listing its colour, brightness and
 * fade speed as named fields.
 */
#include "engine/render/LensFlare.h"

#include "engine/reflect/Registration.h"

namespace engine {

namespace {
const ClassRegistration<LensFlare> registration{"LensFlare", [](auto& c) {
    c.Field("color", &LensFlare::color).Field("brightness", &LensFlare::brightness).Field("fadeSpeed", &LensFlare::fadeSpeed);
}};
}  // namespace

}  // namespace engine
