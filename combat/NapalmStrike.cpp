/*
 * Starts the inherited strike with strikeDirection as its velocity and hands back the task that
 * Strike returns.
 */
#include "combat/NapalmStrike.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<NapalmStrike> registration{
    "NapalmStrike", [](auto& c) { c.Field("strikeDirection", &NapalmStrike::strikeDirection); }};
}  // namespace

engine::Task NapalmStrike::Activate() {
    return Strike({strikeDirection, false, true, true});
}

}  // namespace zorvik
