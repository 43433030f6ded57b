#include "items/LoadoutManager.h"

#include "engine/core/Statics.h"

namespace zorvik {

engine::Ref<WeaponItem> LoadoutManager::equippedWeapon;

namespace {
const engine::Statics::Registration reset{"LoadoutManager", [] { LoadoutManager::equippedWeapon.Reset(); }};
}

}  // namespace zorvik
