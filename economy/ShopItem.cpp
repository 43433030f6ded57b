#include "economy/ShopItem.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ShopItem> registration{"ShopItem"};
}  // namespace

}  // namespace zorvik
