/*
 * Activating the strike hands the scene-tuned strikeDirection to Strike, with three fixed flags,
 * and returns that task as its own.
 */
#include "combat/AirStrike.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AirStrike> registration{
    "AirStrike", [](auto& c) { c.Field("strikeDirection", &AirStrike::strikeDirection); }};
}  // namespace

engine::Task AirStrike::Activate() {
    return Strike({strikeDirection, true, false, false});
}

}  // namespace zorvik
