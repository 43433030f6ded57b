/*
 * Registers the behaviour, which has no code of its own, by name.
 */
#include "ui/input/NoMouseEvents.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<NoMouseEvents> registration{"NoMouseEvents"};
}

}  // namespace zorvik
