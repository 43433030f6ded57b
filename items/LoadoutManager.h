#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/ItemRarity.h"
#include "items/KevlarItem.h"
#include "combat/Weapon.h"
#include "items/WeaponItem.h"

namespace zorvik {

// The registry of every inventory item and the equipped loadout. The lists and the loadout are
// static; the component carries the defaults of a new game.
class LoadoutManager : public engine::Behaviour {
public:
    static constexpr const char* itemsFolder = "ArmouryItems";

    engine::Ref<WeaponItem> defaultWeapon;
    engine::Ref<HelmetItem> defaultHelmet;
    engine::Ref<KevlarItem> defaultKevlar;

    void Awake() override;
    void PostLoad();
    void SetDefaultItems();

    static WeaponItem* EquippedWeapon() { return equippedWeapon.Get(); }
    static HelmetItem* EquippedHelmet() { return equippedHelmet.Get(); }
    static KevlarItem* EquippedKevlar() { return equippedKevlar.Get(); }
    // Nothing here checks that the item is owned.
    static void SetEquippedWeapon(WeaponItem* weapon, bool saveToProfile, bool newWeaponEffect);
    static void SetEquippedHelmet(HelmetItem* helmet, bool saveToProfile, bool newItemEffect);
    static void SetEquippedKevlar(KevlarItem* kevlar, bool saveToProfile, bool newItemEffect);

    static int GetWeaponCount() { return static_cast<int>(weaponItems.size()); }
    static int GetUnlockedWeaponCount();
    static int GetWeaponUpgradeCount();
    static int GetWeaponUpgradesCount();
    static int GetAffordableWeaponUpgradesCount();
    static int GetBlueprintsAvailable(ItemRarity rarity);
    static int GetCostumeCount() { return static_cast<int>(helmetItems.size() + kevlarItems.size()); }
    static int GetUnlockedHelmetCount();
    static int GetUnlockedKevlarCount();
    static int GetUnlockedCostumeCount() { return GetUnlockedHelmetCount() + GetUnlockedKevlarCount(); }

    static bool SortItems(const InventoryItem* a, const InventoryItem* b) { return a->uiPriority < b->uiPriority; }
    static bool SortWeapons(const WeaponItem* a, const WeaponItem* b);

    static std::map<std::string, InventoryItem*> inventoryItemMap;
    static std::vector<InventoryItem*> items;
    static std::vector<WeaponItem*> weaponItems;
    static std::vector<KevlarItem*> kevlarItems;
    static std::vector<HelmetItem*> helmetItems;
    static engine::Ref<WeaponItem> equippedWeapon;
    // The last instance a weapon item made for the hero; ended when the next one is made.
    static engine::Ref<Weapon> modifiedWeapon;
    static engine::Ref<HelmetItem> equippedHelmet;
    static engine::Ref<KevlarItem> equippedKevlar;
    static engine::Event<bool> onWeaponChanged;
    static engine::Event<bool> onHelmetChanged;
    static engine::Event<bool> onKevlarChanged;

    static void Reset();

private:
    static void LoadItems();
    template <class T>
    static void Restore(const char* key, const std::vector<T*>& list);
};

}  // namespace zorvik
