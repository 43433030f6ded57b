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
    template <class T>
    static void AddItem(const std::string& name, const std::string& id, ItemRarity tier, int uiPriority,
                        bool unlockedByDefault = false, WeaponCategory category = WeaponCategory::None) {
        engine::Templates::Register(name, [=](engine::GameObject& root) {
            auto* item = root.AddComponent<T>();
            item->ItemId = id;
            item->tier = tier;
            item->uiPriority = uiPriority;
            item->unlockedByDefault = unlockedByDefault;
            if constexpr (std::is_same_v<T, WeaponItem>) item->weaponCategory = category;
        });
        engine::Resources::RegisterTemplate(LoadoutManager::itemsFolder, name, name);
    }
    template <class T>
    static T* Template(const std::string& name) {
        return engine::Templates::Get(name)->GetComponent<T>();
    }
    static LoadoutManager* MakeRegistry() {
        auto* object = engine::GameObject::Create("LoadoutManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<LoadoutManager>();
        manager->defaultWeapon = Template<WeaponItem>("Pistol");
        manager->defaultKevlar = Template<KevlarItem>("Vest");
        manager->defaultHelmet = Template<HelmetItem>("Cap");
        object->SetActive(true);
        return manager;
    }

    void SetUp() override {
        EngineTest::SetUp();
        AddItem<WeaponItem>("Pistol", "pistol", ItemRarity::Standard, 5, true, WeaponCategory::Pistol);
        AddItem<WeaponItem>("Rifle", "rifle", ItemRarity::Heroic, 1, false, WeaponCategory::Assault);
        AddItem<WeaponItem>("Magnum", "magnum", ItemRarity::Standard, 1, false, WeaponCategory::Pistol);
        AddItem<WeaponItem>("RifleCopy", "rifle", ItemRarity::Epic, 0);
        AddItem<WeaponItem>("Odd", "odd", static_cast<ItemRarity>(7), 0);
        AddItem<KevlarItem>("Vest", "vest", ItemRarity::Standard, 0, true);
        AddItem<KevlarItem>("Robo", "robo", ItemRarity::Heroic, 1);
        AddItem<HelmetItem>("Cap", "cap", ItemRarity::Standard, 0, true);
    }
};

TEST_F(LoadoutManagerTest, LoadingFilesSortsAndRefusesDuplicateIdsAndUnknownTiers) {
    MakeRegistry();
    EXPECT_EQ(LoadoutManager::items.size(), 6u);
    std::vector<std::string> weapons;
    for (const WeaponItem* weapon : LoadoutManager::weaponItems) weapons.push_back(weapon->ItemId);
    EXPECT_EQ(weapons, (std::vector<std::string>{"magnum", "pistol", "rifle"}));
    EXPECT_EQ(LoadoutManager::inventoryItemMap.at("rifle")->tier, ItemRarity::Heroic);
    EXPECT_EQ(LoadoutManager::inventoryItemMap.count("odd"), 0u);
    EXPECT_TRUE(Logged("already loaded", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("outside the tiers", engine::LogLevel::Error));
    EXPECT_EQ(LoadoutManager::EquippedWeapon()->ItemId, "pistol");
    EXPECT_EQ(LoadoutManager::EquippedKevlar()->ItemId, "vest");
    EXPECT_EQ(LoadoutManager::EquippedHelmet()->ItemId, "cap");
    EXPECT_FALSE(zorvik::GlobalDataManager::ContainsKey("LoadoutWeapon"));
}

TEST_F(LoadoutManagerTest, ALoadReequipsSavedItemsAndKeepsTheCurrentOneForAMissingId) {
    MakeRegistry();
    zorvik::GlobalDataManager::SetString("LoadoutKevlar", "gone");
    zorvik::GlobalDataManager::SetString("LoadoutWeapon", "rifle");
    zorvik::LoadSaveManager::onPostLoad.Raise();
    EXPECT_EQ(LoadoutManager::EquippedKevlar()->ItemId, "vest");
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutKevlar"), "gone");
    EXPECT_EQ(LoadoutManager::EquippedWeapon()->ItemId, "rifle");

    zorvik::LoadSaveManager::onNewGame.Raise();
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutWeapon"), "pistol");
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutKevlar"), "vest");
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutHelmet"), "cap");
}

TEST_F(LoadoutManagerTest, CountingQueries) {
    MakeRegistry();
    EXPECT_EQ(LoadoutManager::GetWeaponCount(), 3);
    EXPECT_EQ(LoadoutManager::GetUnlockedWeaponCount(), 1);
    EXPECT_EQ(LoadoutManager::GetWeaponUpgradeCount(), 1);
    EXPECT_EQ(LoadoutManager::GetWeaponUpgradesCount(), 0);
    EXPECT_EQ(LoadoutManager::GetCostumeCount(), 3);
    EXPECT_EQ(LoadoutManager::GetUnlockedCostumeCount(), 2);
    EXPECT_EQ(LoadoutManager::GetBlueprintsAvailable(ItemRarity::Heroic), 66);
    EXPECT_EQ(LoadoutManager::GetBlueprintsAvailable(ItemRarity::All), 121 + 121 + 66);

    WeaponItem* magnum = static_cast<WeaponItem*>(LoadoutManager::inventoryItemMap.at("magnum"));
    magnum->AddParts(3);
    magnum->Upgrade();
    magnum->Upgrade();
    EXPECT_EQ(LoadoutManager::GetWeaponUpgradeCount(), 3);
    EXPECT_EQ(LoadoutManager::GetWeaponUpgradesCount(), 1);
    EXPECT_EQ(LoadoutManager::GetBlueprintsAvailable(ItemRarity::Standard), 121 + 118);
}

}  // namespace
