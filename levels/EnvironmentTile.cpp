/*
 * Registers the scenery tile class by name, with width as its one registered field.
 */
#include "levels/EnvironmentTile.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnvironmentTile> registration{
    "EnvironmentTile", [](auto& c) { c.Field("width", &EnvironmentTile::width); }};
}  // namespace

}  // namespace zorvik
