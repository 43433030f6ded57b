/*
 * Registers the tile base class and gives it an Initialise that ignores the item.
 */
#include "economy/ShopMenuItem.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ShopMenuItem> registration{"ShopMenuItem"};
}  // namespace

void ShopMenuItem::Initialise(ShopItem* /*newItem*/) {}

}  // namespace zorvik
