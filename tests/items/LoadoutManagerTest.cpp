/*
 * Checks how LoadoutManager loads items from its folder, equips them and counts them. SetUp
 * registers small test items as templates in that folder; each test then calls MakeRegistry, which
 * wakes a manager that loads them. Results are read through the manager's static lists and map,
 * and through the saved keys in GlobalDataManager. The items must be registered before the manager
 * wakes, and shipped items are loaded from the same folder, so tests pick out their own by the
 * "t_" ids or compare changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "items/LoadoutManager.h"
#include "support/EngineTest.h"

using zorvik::HelmetItem;
using zorvik::ItemRarity;
using zorvik::KevlarItem;
using zorvik::LoadoutManager;
using zorvik::WeaponCategory;
using zorvik::WeaponItem;

namespace {

class LoadoutManagerTest : public testing_support::EngineTest {
protected:
    // Registers a builder under the name and lists it in the items folder. The lambda copies its
    // arguments, since it can run after this call has returned.
    template <class T>
    static void AddItem(const std::string& name, const std::string& id, ItemRarity tier, int uiPriority,
                        bool unlockedByDefault = false, WeaponCategory category = WeaponCategory::None) {
        engine::Templates::Register(name, [=](engine::GameObject& root) {
            auto* item = root.AddComponent<T>();
            item->ItemId = id;
            item->tier = tier;
            item->uiPriority = uiPriority;
            item->unlockedByDefault = unlockedByDefault;
            // Other item types skip this at compile time, so they need no weaponCategory member.
            if constexpr (std::is_same_v<T, WeaponItem>) item->weaponCategory = category;
        });
        engine::Resources::RegisterTemplate(LoadoutManager::itemsFolder, name, name);
    }
    template <class T>
    static T* Template(const std::string& name) {
        return engine::Templates::Get(name)->GetComponent<T>();
    }
    // The object is inactive while the defaults are filled in, so that they are in place when
    // activation starts the loading. SetUp must have registered the templates by then.
    static LoadoutManager* MakeRegistry() {
        auto* object = engine::GameObject::Create("LoadoutManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<LoadoutManager>();
        manager->defaultWeapon = Template<WeaponItem>("TestPistol");
        manager->defaultKevlar = Template<KevlarItem>("TestVest");
        manager->defaultHelmet = Template<HelmetItem>("TestCap");
        object->SetActive(true);
        return manager;
    }

    void SetUp() override {
        EngineTest::SetUp();
        AddItem<WeaponItem>("TestPistol", "t_pistol", ItemRarity::Standard, 5, true, WeaponCategory::Pistol);
        AddItem<WeaponItem>("TestRifle", "t_rifle", ItemRarity::Heroic, 1, false, WeaponCategory::Assault);
        AddItem<WeaponItem>("TestMagnum", "t_magnum", ItemRarity::Standard, 1, false, WeaponCategory::Pistol);
        // The id repeats the rifle's but the tier differs, so a test can tell which of the two was
        // kept.
        AddItem<WeaponItem>("TestRifleCopy", "t_rifle", ItemRarity::Epic, 0);
        // The value 7 is outside the known tiers, and the item should be refused.
        AddItem<WeaponItem>("TestOdd", "t_odd", static_cast<ItemRarity>(7), 0);
        AddItem<KevlarItem>("TestVest", "t_vest", ItemRarity::Standard, 0, true);
        AddItem<KevlarItem>("TestRobo", "t_robo", ItemRarity::Heroic, 1);
        AddItem<HelmetItem>("TestCap", "t_cap", ItemRarity::Standard, 0, true);
    }
};

TEST_F(LoadoutManagerTest, LoadingFilesSortsAndRefusesDuplicateIdsAndUnknownTiers) {
    MakeRegistry();
    std::vector<std::string> weapons;
    for (const WeaponItem* weapon : LoadoutManager::weaponItems)
        if (weapon->ItemId.rfind("t_", 0) == 0) weapons.push_back(weapon->ItemId);
    // The tier decides first and the priority second: the rifle has priority 1, below the pistol's
    // 5, yet comes last because it is Heroic. Within Standard, 1 comes before 5.
    EXPECT_EQ(weapons, (std::vector<std::string>{"t_magnum", "t_pistol", "t_rifle"}));
    // Equal sizes mean that a refused item got into neither the list nor the map.
    EXPECT_EQ(LoadoutManager::items.size(), LoadoutManager::inventoryItemMap.size());
    EXPECT_EQ(LoadoutManager::inventoryItemMap.at("t_rifle")->tier, ItemRarity::Heroic);
    EXPECT_EQ(LoadoutManager::inventoryItemMap.count("t_odd"), 0u);
    EXPECT_TRUE(Logged("already loaded", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("outside the tiers", engine::LogLevel::Error));
    EXPECT_EQ(LoadoutManager::EquippedWeapon()->ItemId, "t_pistol");
    EXPECT_EQ(LoadoutManager::EquippedKevlar()->ItemId, "t_vest");
    EXPECT_EQ(LoadoutManager::EquippedHelmet()->ItemId, "t_cap");
    // Falling back to a default does not write it to the save.
    EXPECT_FALSE(zorvik::GlobalDataManager::ContainsKey("LoadoutWeapon"));
}

// An unknown saved id leaves the equipped item alone and also stays in the save, so a load does
// not overwrite it. A new game does replace it, writing the default of all three slots.
TEST_F(LoadoutManagerTest, ALoadReequipsSavedItemsAndKeepsTheCurrentOneForAMissingId) {
    MakeRegistry();
    zorvik::GlobalDataManager::SetString("LoadoutKevlar", "gone");
    zorvik::GlobalDataManager::SetString("LoadoutWeapon", "t_rifle");
    // The keys are set first, because raising the event is what makes the manager read them.
    zorvik::LoadSaveManager::onPostLoad.Raise();
    EXPECT_EQ(LoadoutManager::EquippedKevlar()->ItemId, "t_vest");
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutKevlar"), "gone");
    EXPECT_EQ(LoadoutManager::EquippedWeapon()->ItemId, "t_rifle");

    zorvik::LoadSaveManager::onNewGame.Raise();
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutWeapon"), "t_pistol");
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutKevlar"), "t_vest");
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutHelmet"), "t_cap");
}

// The shipped items share the folder, so the counts are read as changes.
TEST_F(LoadoutManagerTest, CountingQueriesFollowOwnershipAndLevels) {
    MakeRegistry();
    // The two upgrade queries have similar names but count differently: one adds up the levels,
    // the other the upgrades beyond the first level.
    const int unlocked = LoadoutManager::GetUnlockedWeaponCount();
    const int levels = LoadoutManager::GetWeaponUpgradeCount();
    const int upgrades = LoadoutManager::GetWeaponUpgradesCount();
    const int standardParts = LoadoutManager::GetBlueprintsAvailable(ItemRarity::Standard);
    const int allParts = LoadoutManager::GetBlueprintsAvailable(ItemRarity::All);
    // The expected sum is worked out by hand, leaving out weapons that cannot be found.
    int heroicParts = 0;
    for (const WeaponItem* weapon : LoadoutManager::weaponItems)
        if (weapon->tier == ItemRarity::Heroic && weapon->CanBeFound()) heroicParts += weapon->GetUpgradePartsAvailable();
    EXPECT_EQ(LoadoutManager::GetBlueprintsAvailable(ItemRarity::Heroic), heroicParts);
    EXPECT_EQ(LoadoutManager::GetCostumeCount(), static_cast<int>(LoadoutManager::kevlarItems.size() + LoadoutManager::helmetItems.size()));

    // The map holds the base item type; the cast is valid because this id was registered as a
    // WeaponItem.
    WeaponItem* magnum = static_cast<WeaponItem*>(LoadoutManager::inventoryItemMap.at("t_magnum"));
    magnum->AddParts(3);
    // The first upgrade unlocks the magnum and the second raises its level. That gives one more
    // unlocked weapon, two more levels and one more upgrade.
    magnum->Upgrade();
    magnum->Upgrade();
    EXPECT_EQ(LoadoutManager::GetUnlockedWeaponCount(), unlocked + 1);
    EXPECT_EQ(LoadoutManager::GetWeaponUpgradeCount(), levels + 2);
    EXPECT_EQ(LoadoutManager::GetWeaponUpgradesCount(), upgrades + 1);
    // The three parts added come off what is still available, in the weapon's own tier and in the
    // total.
    EXPECT_EQ(LoadoutManager::GetBlueprintsAvailable(ItemRarity::Standard), standardParts - 3);
    EXPECT_EQ(LoadoutManager::GetBlueprintsAvailable(ItemRarity::All), allParts - 3);
}

}  // namespace
