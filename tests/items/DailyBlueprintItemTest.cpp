#include "items/DailyBlueprintItem.h"

#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "content/StoreTiles.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatCounter.h"
#include "core/time/UnbiasedTime.h"
#include "economy/StoreMenu.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "items/WeaponUIMount.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::DailyBlueprintItem;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::WeaponItem;
using Store = zorvik::DailyBlueprintItemsManager;

// The popup layer, the wallet and a store tile of slot 0, built from the game's tile template.
class DailyBlueprintItemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        economy_scene::MakeShopScene();
        RunFrame();
    }

    // A heroic weapon (1000 coins a part) of the given level and parts, in slot 0.
    static WeaponItem& SlotWeapon(int level, int parts) {
        auto* templateObject = engine::GameObject::Create("RifleTemplate");
        templateObject->SetActive(false);
        auto* weapon = templateObject->AddComponent<zorvik::Weapon>();
        weapon->ammoMax = 12;
        auto* item = engine::GameObject::Create("rifle")->AddComponent<WeaponItem>();
        item->ItemId = "rifle";
        item->nameId = "ID_RIFLE";
        item->tier = zorvik::ItemRarity::Heroic;
        item->weaponTemplate = weapon;
        item->Initialise();
        item->ItemLevelCounter().SetIntValue(level);
        item->ItemPartsCounter().SetIntValue(parts);
        zorvik::LoadoutManager::weaponItems.push_back(item);
        Store::blueprintItems = {engine::Ref<WeaponItem>(item)};
        Store::blueprintPurchases = {0, 0, 0};
        return *item;
    }

    static DailyBlueprintItem* MakeTile() {
        return content::AddDailyBlueprintTile(*engine::GameObject::Create("Section"), 0, {});
    }

    static void SetCoins(int coins) { economy_scene::SetTotal(StatID::CurrencyCoins, coins); }
    static int Coins() { return VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins); }
    static std::string CoinsText(int amount) {
        return VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, amount, "#,##0");
    }
    static std::string LeftText(int left) {
        return zorvik::LocalisationManager::GetLocalisedString(
            "ID_DAILY_BLUEPRINTS_LEFT", {zorvik::LocalisationManager::GetPluralString(left, "PLURAL_BLUEPRINTS_SHORT", true, "", " ")});
    }
    static std::string Text(const engine::Ref<engine::RichText>& text) { return text ? text->GetText() : std::string(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    static bool WeaponPopupShown() { return zorvik::UIPopupMananger::IsCurrentPopup(zorvik::WeaponItemPopup::popupName); }
};

// Each tap takes the tier's price for one part; the day's last part turns the tile sold out through
// the weapon's change notification, and a sold-out tile sells nothing more.
TEST_F(DailyBlueprintItemTest, TapsBuyPartsUntilTheDaysStockIsSoldOut) {
    Store::totalBlueprintsPerDay[1] = 2;
    WeaponItem& weapon = SlotWeapon(1, 0);
    SetCoins(2500);
    DailyBlueprintItem* tile = MakeTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->item.Get(), &weapon);
    EXPECT_EQ(Text(tile->itemName), "ID_RIFLE");
    EXPECT_EQ(Text(tile->price), CoinsText(1000));
    EXPECT_EQ(Text(tile->partsLeftCounter), LeftText(2));
    EXPECT_TRUE(Shown(tile->inStock));
    EXPECT_FALSE(Shown(tile->soldOut));
    EXPECT_TRUE(tile->mount->HasMountedObject());

    tile->OnClick();
    EXPECT_EQ(Coins(), 1500);
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 1);
    EXPECT_EQ(Store::GetDailyBlueprintsItemBlueprintsRemaining(0), 1);
    EXPECT_EQ(Text(tile->partsLeftCounter), LeftText(1));

    tile->OnClick();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 2);
    EXPECT_FALSE(Shown(tile->inStock));
    EXPECT_TRUE(Shown(tile->soldOut));

    SetCoins(5000);
    tile->OnClick();
    tile->TryBuyOne();
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 2);
    EXPECT_FALSE(WeaponPopupShown());
}

// A weapon that holds the parts for its next level shows the upgrade's price, and a tap opens its
// details, where the upgrade is made, instead of buying a part.
TEST_F(DailyBlueprintItemTest, AnUpgradeReadyWeaponOpensItsDetailsInsteadOfBuying) {
    WeaponItem& weapon = SlotWeapon(1, 0);
    weapon.AddParts(weapon.GetUpgradePartsRequired() - weapon.ItemPartsForCurrentLevel());
    ASSERT_TRUE(weapon.CanUpgrade());
    SetCoins(5000);
    DailyBlueprintItem* tile = MakeTile();
    EXPECT_EQ(Text(tile->price), CoinsText(weapon.GetUpgradeCost()));
    tile->OnClick();
    RunSeconds(0.5);
    EXPECT_TRUE(WeaponPopupShown());
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Store::GetDailyBlueprintsLeft(0) - Store::GetDailyBlueprintsItemBlueprintsRemaining(0), 0) << "nothing bought";
}

// An empty slot shows the sold-out face and ignores taps; the tile follows the list when it changes,
// a failed purchase grants nothing, and a disabled tile lets its weapon go.
TEST_F(DailyBlueprintItemTest, EmptySlotsFailedPurchasesAndDisabledTilesChangeNothing) {
    DailyBlueprintItem* tile = MakeTile();
    EXPECT_EQ(tile->item.Get(), nullptr);
    EXPECT_TRUE(Shown(tile->soldOut));
    EXPECT_FALSE(Shown(tile->inStock));
    tile->OnClick();
    RunFrame();

    WeaponItem& weapon = SlotWeapon(1, 0);
    Store::onItemsChanged.Raise();
    EXPECT_EQ(tile->item.Get(), &weapon);
    EXPECT_TRUE(Shown(tile->inStock));

    SetCoins(999);
    tile->OnClick();
    RunFrame();
    EXPECT_EQ(Coins(), 999);
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 0);
    EXPECT_EQ(Store::blueprintPurchases[0], 0);

    tile->GetGameObject()->SetActive(false);
    EXPECT_EQ(tile->item.Get(), nullptr);
    tile->partsLeftCounter->SetText("kept");
    weapon.OnChanged();
    EXPECT_EQ(Text(tile->partsLeftCounter), "kept") << "no longer listening";
    tile->GetGameObject()->SetActive(true);
    EXPECT_EQ(tile->item.Get(), &weapon);
}

// The store's daily section holds one tile per slot, each bound to its own slot's weapon.
TEST_F(DailyBlueprintItemTest, TheStoreShowsATileForEachSlot) {
    engine::GameObject::Create("ObjectPoolManager")->AddComponent<zorvik::ObjectPoolManager>();
    engine::Instantiate(engine::Templates::Get("CurrencyPacks"));
    std::vector<engine::Ref<WeaponItem>> slots;
    for (const char* id : {"pistol", "smg", "bow"}) {
        auto* item = engine::GameObject::Create(id)->AddComponent<WeaponItem>();
        item->ItemId = id;
        item->Initialise();
        slots.emplace_back(item);
    }
    Store::blueprintItems = slots;
    Store::blueprintPurchases = {0, 0, 0};
    // Today's list is already picked; opening the store keeps it.
    Store::lastDay = zorvik::UnbiasedTime::UtcNow().DayOfYear();
    zorvik::StoreMenu::ShowStoreFocused(zorvik::StoreSection::DailyBlueprints);
    RunSeconds(0.5);
    const zorvik::UIMenu* store = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> shown(3);
    for (DailyBlueprintItem* tile : store->GetGameObject()->GetComponentsInChildren<DailyBlueprintItem>()) {
        ASSERT_GE(tile->dailyItemId, 0);
        ASSERT_LT(tile->dailyItemId, 3);
        shown[static_cast<size_t>(tile->dailyItemId)] = tile->item ? tile->item->ItemId : "none";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"pistol", "smg", "bow"}));
}

}  // namespace
