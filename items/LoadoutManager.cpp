#include "items/LoadoutManager.h"

#include "core/save/GlobalDataManager.h"
#include "engine/core/Statics.h"
#include "missions/Objective.h"

namespace zorvik {

engine::Ref<WeaponItem> LoadoutManager::equippedWeapon;
engine::Event<bool> LoadoutManager::onWeaponChanged;

namespace {
const engine::Statics::Registration reset{"LoadoutManager", [] {
    LoadoutManager::equippedWeapon.Reset();
    LoadoutManager::onWeaponChanged.Clear();
}};
}

// Equipping the equipped weapon again still notifies and rewrites the key, but is no objective change.
void LoadoutManager::SetEquippedWeapon(WeaponItem* weapon, bool saveToProfile, bool newWeaponEffect) {
    if (weapon != equippedWeapon.Get()) Objective::TriggerObjectiveEvent("WeaponChanged", 1.0f);
    equippedWeapon = weapon;
    if (saveToProfile && weapon != nullptr) GlobalDataManager::SetString("LoadoutWeapon", weapon->ItemId);
    onWeaponChanged.Raise(newWeaponEffect);
}

}  // namespace zorvik
