/*
 * Loads the inventory items into static lists and keeps track of the weapon, helmet and kevlar
 * that are equipped. Awake puts the defaults in place, fills the lists and then restores the
 * stored choices, so the load has to come before the restore that searches those lists. A choice
 * goes through one of the three setters, which swap the reference, write the item's id to the save
 * if asked, and then raise the slot's event. The counting methods walk the lists afresh on each
 * call, so there is no total to keep up to date.
 */
#include "items/LoadoutManager.h"

#include <algorithm>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "missions/Objective.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LoadoutManager> loadoutManagerRegistration{"LoadoutManager"};
}  // namespace

// The map and the lists hold plain pointers to the same loaded items, so an item accepted by
// LoadItems must outlive its entries here.
std::map<std::string, InventoryItem*> LoadoutManager::inventoryItemMap;
std::vector<InventoryItem*> LoadoutManager::items;
std::vector<WeaponItem*> LoadoutManager::weaponItems;
std::vector<KevlarItem*> LoadoutManager::kevlarItems;
std::vector<HelmetItem*> LoadoutManager::helmetItems;
engine::Ref<WeaponItem> LoadoutManager::equippedWeapon;
engine::Ref<Weapon> LoadoutManager::modifiedWeapon;
engine::Ref<HelmetItem> LoadoutManager::equippedHelmet;
engine::Ref<KevlarItem> LoadoutManager::equippedKevlar;
engine::Event<bool> LoadoutManager::onWeaponChanged;
engine::Event<bool> LoadoutManager::onHelmetChanged;
engine::Event<bool> LoadoutManager::onKevlarChanged;

namespace {
const engine::Statics::Registration reset{"LoadoutManager", [] { LoadoutManager::Reset(); }};
}

// Listeners are dropped along with the data, so whatever wants the change events has to subscribe
// again afterwards. The map must be emptied before another load, since LoadItems refuses ids it
// still holds.
void LoadoutManager::Reset() {
    inventoryItemMap.clear();
    items.clear();
    weaponItems.clear();
    kevlarItems.clear();
    helmetItems.clear();
    equippedWeapon.Reset();
    modifiedWeapon.Reset();
    equippedHelmet.Reset();
    equippedKevlar.Reset();
    onWeaponChanged.Clear();
    onHelmetChanged.Clear();
    onKevlarChanged.Clear();
}

// The defaults are equipped before the items load, so the loadout is never empty.
void LoadoutManager::Awake() {
    LoadSaveManager::onNewGame.Add(this, &LoadoutManager::SetDefaultItems);
    LoadSaveManager::onPostLoad.Add(this, &LoadoutManager::PostLoad);
    // Saving is off for these three calls: writing the defaults now would overwrite the stored ids
    // that PostLoad reads below.
    SetEquippedWeapon(defaultWeapon.Get(), false, false);
    SetEquippedKevlar(defaultKevlar.Get(), false, false);
    SetEquippedHelmet(defaultHelmet.Get(), false, false);
    LoadItems();
    // Called directly as well as on the event, so ids already stored take effect without waiting
    // for the next load.
    PostLoad();
}

// Ids are the stems of saved keys, and a tier outside the tables has no prices: such items are refused.
void LoadoutManager::LoadItems() {
    for (engine::Object* object : engine::Resources::LoadAll(itemsFolder)) {
        auto* gameObject = dynamic_cast<engine::GameObject*>(object);
        // A resource may be a game object carrying the item as a component, or the item object
        // itself.
        InventoryItem* item = gameObject ? gameObject->GetComponent<InventoryItem>() : dynamic_cast<InventoryItem*>(object);
        if (item == nullptr || item->Exclude()) continue;
        const int tier = static_cast<int>(item->tier);
        // Count is 4, so tiers 0 to 3 pass, and the filter value All, which is 5, is refused.
        if (tier < 0 || tier >= static_cast<int>(ItemRarity::Count)) {
            engine::Log::Error("Item " + item->ItemId + " has tier " + std::to_string(tier) + " outside the tiers; not loaded",
                               item);
            continue;
        }
        // The first item loaded with an id keeps it; a later one with the same id is logged and
        // skipped before Initialise.
        if (item->ItemId.empty() || inventoryItemMap.count(item->ItemId) != 0) {
            engine::Log::Error("Item id \"" + item->ItemId + "\" is empty or already loaded; item not loaded", item);
            continue;
        }
        item->Initialise();
        inventoryItemMap[item->ItemId] = item;
        items.push_back(item);
        // An item of another class stays in the map and the general list without joining a typed
        // one.
        if (auto* weapon = dynamic_cast<WeaponItem*>(item))
            weaponItems.push_back(weapon);
        else if (auto* kevlar = dynamic_cast<KevlarItem*>(item))
            kevlarItems.push_back(kevlar);
        else if (auto* helmet = dynamic_cast<HelmetItem*>(item))
            helmetItems.push_back(helmet);
    }
    // std::sort does not keep the order of equal elements, so items that share a priority may come
    // out in either order.
    std::sort(weaponItems.begin(), weaponItems.end(), &LoadoutManager::SortWeapons);
    std::sort(kevlarItems.begin(), kevlarItems.end(), [](const KevlarItem* a, const KevlarItem* b) { return SortItems(a, b); });
    std::sort(helmetItems.begin(), helmetItems.end(), [](const HelmetItem* a, const HelmetItem* b) { return SortItems(a, b); });
}

// A stored id that matches no item leaves the current item equipped and the key as it is.
template <class T>
void LoadoutManager::Restore(const char* key, const std::vector<T*>& list) {
    if (!GlobalDataManager::ContainsKey(key)) return;
    const std::string id = GlobalDataManager::GetString(key);
    // Ids are unique among loaded items, so at most one matches. The save flag is on and the
    // new-item flag off, as this is a restored choice and not a fresh one.
    for (T* item : list)
        if (item->ItemId == id) item->Equip(true, false);
}

void LoadoutManager::PostLoad() {
    Restore("LoadoutWeapon", weaponItems);
    Restore("LoadoutKevlar", kevlarItems);
    Restore("LoadoutHelmet", helmetItems);
}

// Unlike Awake, this saves, so the three keys end up naming the defaults that are set.
void LoadoutManager::SetDefaultItems() {
    SetEquippedWeapon(defaultWeapon.Get(), true, false);
    SetEquippedKevlar(defaultKevlar.Get(), true, false);
    SetEquippedHelmet(defaultHelmet.Get(), true, false);
}

// Equipping the equipped weapon again still notifies and rewrites the key, but is no objective change.
void LoadoutManager::SetEquippedWeapon(WeaponItem* weapon, bool saveToProfile, bool newWeaponEffect) {
    // The comparison has to come before the assignment, or the old and new weapon would be the
    // same.
    if (weapon != equippedWeapon.Get()) Objective::TriggerObjectiveEvent("WeaponChanged", 1.0f);
    equippedWeapon = weapon;
    // Null empties the slot but leaves the stored id in place.
    if (saveToProfile && weapon != nullptr) GlobalDataManager::SetString("LoadoutWeapon", weapon->ItemId);
    // Raised last, so a listener that asks for EquippedWeapon gets the new one.
    onWeaponChanged.Raise(newWeaponEffect);
}

void LoadoutManager::SetEquippedHelmet(HelmetItem* helmet, bool saveToProfile, bool newItemEffect) {
    equippedHelmet = helmet;
    if (saveToProfile && helmet != nullptr) GlobalDataManager::SetString("LoadoutHelmet", helmet->ItemId);
    onHelmetChanged.Raise(newItemEffect);
}

void LoadoutManager::SetEquippedKevlar(KevlarItem* kevlar, bool saveToProfile, bool newItemEffect) {
    equippedKevlar = kevlar;
    if (saveToProfile && kevlar != nullptr) GlobalDataManager::SetString("LoadoutKevlar", kevlar->ItemId);
    onKevlarChanged.Raise(newItemEffect);
}

// Category outranks priority: category 1 with priority 9 sorts ahead of category 2 with priority
// 0.
bool LoadoutManager::SortWeapons(const WeaponItem* a, const WeaponItem* b) {
    if (a->weaponCategory != b->weaponCategory) return a->weaponCategory < b->weaponCategory;
    return SortItems(a, b);
}

int LoadoutManager::GetUnlockedWeaponCount() {
    return static_cast<int>(std::count_if(weaponItems.begin(), weaponItems.end(), [](const WeaponItem* w) { return w->IsOwned(); }));
}

// Sums whole levels: owned weapons at levels 3 and 1 give 4.
int LoadoutManager::GetWeaponUpgradeCount() {
    int sum = 0;
    for (const WeaponItem* weapon : weaponItems)
        if (weapon->IsOwned()) sum += weapon->ItemLevel();
    return sum;
}

// Leaves out the level each owned weapon starts from: levels 3 and 1 give 2 + 0 = 2.
int LoadoutManager::GetWeaponUpgradesCount() {
    int sum = 0;
    for (const WeaponItem* weapon : weaponItems)
        if (weapon->IsOwned()) sum += weapon->ItemLevel() - 1;
    return sum;
}

// Each upgrade is weighed alone against the full balance. With 100 in the wallet and two upgrades
// costing 80 each, the result is 2, though buying one leaves too little for the other.
int LoadoutManager::GetAffordableWeaponUpgradesCount() {
    int count = 0;
    for (const WeaponItem* weapon : weaponItems)
        if (weapon->CanUpgrade() && weapon->GetUpgradeCost() <= VirtualCurrencyManager::GetTotal(weapon->GetUpgradeCurrency()))
            ++count;
    return count;
}

// All skips the tier test; otherwise the tier must match exactly. Ownership is not asked about
// here, just whether the weapon can be found.
int LoadoutManager::GetBlueprintsAvailable(ItemRarity rarity) {
    int sum = 0;
    for (const WeaponItem* weapon : weaponItems)
        if (weapon->CanBeFound() && (rarity == ItemRarity::All || weapon->tier == rarity)) sum += weapon->GetUpgradePartsAvailable();
    return sum;
}

int LoadoutManager::GetUnlockedHelmetCount() {
    return static_cast<int>(std::count_if(helmetItems.begin(), helmetItems.end(), [](const HelmetItem* h) { return h->IsOwned(); }));
}

int LoadoutManager::GetUnlockedKevlarCount() {
    return static_cast<int>(std::count_if(kevlarItems.begin(), kevlarItems.end(), [](const KevlarItem* k) { return k->IsOwned(); }));
}

}  // namespace zorvik
