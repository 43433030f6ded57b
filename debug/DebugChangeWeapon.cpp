/*
 * Start points three static lists at the LoadoutManager's, and the Next and Previous operations
 * step an index through one of them and equip what it lands on. Lists and indexes are static, so
 * all instances share one position per list until Reset unbinds them.
 */
#include "debug/DebugChangeWeapon.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "items/KevlarItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"

namespace zorvik {

namespace {
const engine::Statics::Registration reset{"DebugChangeWeapon", [] { DebugChangeWeapon::Reset(); }};
const engine::ClassRegistration<DebugChangeWeapon> registration{"DebugChangeWeapon", [](auto&) {}};

// Steps `index` through `list` and equips that entry; nothing without a list or a hero.
template <class T>
void Step(const std::vector<T*>* list, int& index, int step) {
    // Returns before the index moves, so a press without a hero does not skip an entry.
    if (!list || list->empty() || !Hero::GetHero()) return;
    const int count = static_cast<int>(list->size());
    index += step;
    if (index < 0) index = count - 1;
    // Wraps at both ends: with 5 entries, 4 + 1 gives 0, and 0 - 1 was turned into 4 above.
    index %= count;
    if (T* item = (*list)[static_cast<size_t>(index)]) item->Equip(true, true);
}
}  // namespace

const std::vector<KevlarItem*>* DebugChangeWeapon::kevlar = nullptr;
const std::vector<HelmetItem*>* DebugChangeWeapon::helmets = nullptr;
const std::vector<WeaponItem*>* DebugChangeWeapon::weapons = nullptr;
// The step comes before the equip, so from 0 the first NextWeapon equips entry 1 when there are
// several.
int DebugChangeWeapon::weaponIndex = 0;
int DebugChangeWeapon::kevlarIndex = 0;
int DebugChangeWeapon::helmetIndex = 0;

void DebugChangeWeapon::Reset() {
    kevlar = nullptr;
    helmets = nullptr;
    weapons = nullptr;
    weaponIndex = kevlarIndex = helmetIndex = 0;
}

void DebugChangeWeapon::Start() {
    weapons = &LoadoutManager::weaponItems;
    helmets = &LoadoutManager::helmetItems;
    kevlar = &LoadoutManager::kevlarItems;
}

void DebugChangeWeapon::NextWeapon() { Step(weapons, weaponIndex, 1); }

void DebugChangeWeapon::PreviousWeapon() { Step(weapons, weaponIndex, -1); }

void DebugChangeWeapon::NextKevlar() { Step(kevlar, kevlarIndex, 1); }

void DebugChangeWeapon::NextHelmet() { Step(helmets, helmetIndex, 1); }

}  // namespace zorvik
