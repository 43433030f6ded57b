/*
 * Registers the empty marker class by name, without any fields.
 */
#include "levels/OrderPropsByPosition.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<OrderPropsByPosition> registration{"OrderPropsByPosition"};
}  // namespace

}  // namespace zorvik
