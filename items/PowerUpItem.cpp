/*
 * Registers the power-up item class with the engine by name.
 */
#include "items/PowerUpItem.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PowerUpItem> registration{"PowerUpItem"};
}  // namespace

}  // namespace zorvik
