/*
 * Runs the daily blueprints popup against a small shop scene and checks the wallet, the weapon's
 * parts, the stock left and the popup's texts after each purchase. The fixture puts one weapon
 * into the static store and loadout lists and listens to two callbacks: spends are kept in sinks
 * as text and item changes are counted. SlotWeapon has to come before Show, because an empty slot
 * gives no popup and therefore a null pointer. Show empties sinks before it returns, so a test
 * reads only the spends it makes itself.
 */
#include "items/DailyBlueprintsPopup.h"

#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "core/save/StatCounter.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::DailyBlueprintsPopup;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::WeaponItem;
using Store = zorvik::DailyBlueprintItemsManager;

// The game's popup layer with "DailyBlueprintsPopup", the wallet, and a heroic weapon in slot 0 with
// three parts for sale at 1000 coins each.
class DailyBlueprintsPopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        economy_scene::MakeShopScene();
        // One string per spend joins the reason and the amount, as in "DAILY_PARTS_rifle:3000".
        // Comparing the whole vector then checks the reason, the price and the number of purchases
        // at once.
        VirtualCurrencyManager::onVirtualCurrencySink.Add(nullptr, [this](StatID, int amount, const std::string& spentOn) {
            sinks.push_back(spentOn + ":" + std::to_string(amount));
        });
        RunFrame();
    }

    // The id and tier are in place before Initialise, and the level is written after it. The
    // change counter is hooked up last, so none of this preparation shows up in changes.
    WeaponItem& SlotWeapon() {
        auto* templateObject = engine::GameObject::Create("RifleTemplate");
        templateObject->SetActive(false);
        templateObject->AddComponent<zorvik::Weapon>()->ammoMax = 12;
        auto* item = engine::GameObject::Create("rifle")->AddComponent<WeaponItem>();
        item->ItemId = "rifle";
        item->nameId = "ID_RIFLE";
        item->tier = zorvik::ItemRarity::Heroic;
        item->weaponTemplate = templateObject->GetComponent<zorvik::Weapon>();
        item->Initialise();
        item->ItemLevelCounter().SetIntValue(1);
        zorvik::LoadoutManager::weaponItems.push_back(item);
        // What is left in the slot is this 3 minus the slot's purchases: with 0 bought there are 3
        // to sell, with 3 bought the slot is sold out.
        Store::totalBlueprintsPerDay[1] = 3;
        Store::blueprintItems = {engine::Ref<WeaponItem>(item)};
        Store::blueprintPurchases = {0, 0, 0};
        item->onChanged.Add(nullptr, [this] { ++changes; });
        return *item;
    }

    // Can return null, so callers assert the pointer before using it. The half second lets the
    // popup settle before its texts are read.
    DailyBlueprintsPopup* Show() {
        DailyBlueprintsPopup* popup = DailyBlueprintsPopup::ShowWeaponParts(0);
        RunSeconds(0.5);
        sinks.clear();
        return popup;
    }

    static void SetCoins(int coins) { economy_scene::SetTotal(StatID::CurrencyCoins, coins); }
    static int Coins() { return VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins); }
    // Expected prices go through the game's own formatter, so the tests compare amounts and don't
    // depend on how the icon is written.
    static std::string CoinsText(int amount) {
        return VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, amount, "#,##0");
    }
    static std::string Text(const engine::Ref<engine::RichText>& text) { return text ? text->GetText() : std::string(); }
    static bool PopupShown() { return zorvik::UIPopupMananger::IsCurrentPopup(DailyBlueprintsPopup::popupName); }

    std::vector<std::string> sinks;
    int changes = 0;
};

// An empty slot and a sold-out one open nothing.
TEST_F(DailyBlueprintsPopupTest, ASlotWithNothingLeftShowsNoPopup) {
    EXPECT_EQ(DailyBlueprintsPopup::ShowWeaponParts(0), nullptr) << "empty slot";
    SlotWeapon();
    Store::blueprintPurchases[0] = 3;
    EXPECT_EQ(DailyBlueprintsPopup::ShowWeaponParts(0), nullptr) << "sold out";
    // The wait would also let a popup that opens some frames later come up before the check.
    RunSeconds(0.5);
    EXPECT_FALSE(PopupShown());
}

// Buy-all takes every part left in one purchase, grants each part once, and the popup closes itself.
TEST_F(DailyBlueprintsPopupTest, BuyAllGrantsEveryPartLeftOnceAndClosesThePopup) {
    WeaponItem& weapon = SlotWeapon();
    // Three parts at 1000 cost 3000, so 500 must remain.
    SetCoins(3500);
    DailyBlueprintsPopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PopupShown());
    ASSERT_TRUE(popup->weaponDisplay);
    EXPECT_EQ(popup->weaponDisplay->GetWeaponItem(), &weapon);
    EXPECT_FALSE(Logged("no bubble renderer to centre on"));
    EXPECT_EQ(Text(popup->weaponTitle), "ID_RIFLE");
    EXPECT_EQ(Text(popup->partsCounter), "x3");
    EXPECT_EQ(Text(popup->buyAllText), "Buy 3 Blueprints");
    EXPECT_EQ(Text(popup->buyOneText), "Buy 1 Blueprint");
    EXPECT_EQ(Text(popup->buyAllPrice), CoinsText(3000));
    EXPECT_EQ(Text(popup->buyOnePrice), CoinsText(1000));

    // The Ref turns false once the popup is destroyed, while the raw pointer would dangle. That is
    // why popup is not touched after the last wait.
    const engine::Ref<DailyBlueprintsPopup> held(popup);
    popup->TryBuyAll();
    // One entry of 3000 rather than three of 1000: the parts are bought together, and under
    // another reason than a single part.
    EXPECT_EQ(sinks, std::vector<std::string>{"DAILY_PARTS_rifle:3000"});
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 3);
    EXPECT_EQ(Store::GetDailyBlueprintsItemBlueprintsRemaining(0), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(popup->Dismissed);
    // Dismissed is set at once, but the object lives on until its exit has run. Buy calls made in
    // that gap must not charge again.
    popup->TryBuyAll();
    popup->TryBuyOne();
    EXPECT_EQ(Coins(), 500);
    RunSeconds(1.0);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(held) << "destroyed after its exit";
}

// Buy-one grants a part per purchase and refreshes; too few coins grant nothing; the last part closes.
TEST_F(DailyBlueprintsPopupTest, BuyOneGrantsAPartPerPurchaseUntilTheLastClosesThePopup) {
    WeaponItem& weapon = SlotWeapon();
    // After one part 1500 coins are left: enough for another single part, too few for the 2000
    // that both remaining parts cost.
    SetCoins(2500);
    DailyBlueprintsPopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    popup->TryBuyOne();
    EXPECT_EQ(sinks, std::vector<std::string>{"DAILY_BLUEPRINTS_rifle:1000"});
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 1);
    EXPECT_EQ(Text(popup->partsCounter), "x2");
    EXPECT_EQ(Text(popup->buyAllPrice), CoinsText(2000));
    EXPECT_EQ(changes, 1);

    popup->TryBuyAll();
    EXPECT_EQ(Coins(), 1500) << "2000 for the rest is more than the wallet holds";
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 1);
    EXPECT_FALSE(popup->Dismissed);

    // This second part brings the wallet from 1500 to 500. SetCoins then replaces the total with
    // exactly one price, so the third purchase ends at 0 and also shows that an exact amount is
    // enough.
    popup->TryBuyOne();
    SetCoins(1000);
    popup->TryBuyOne();
    EXPECT_EQ(weapon.ItemPartsCounter().IntValue(), 3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(popup->Dismissed);
}

}  // namespace
