/*
 * Drives the costume menu through the game's menu managers and checks what the player sees, what
 * the hero wears and what ends up equipped. A test first registers its items and equips the
 * starting ones, then opens the menu, and after that fetches the panels, because those lookups go
 * through the menu pointer that opening stores. Browsing, buying and equipping are then checked
 * against the panel's texts and buttons, the hero's worn pieces, the loadout and the object events
 * counted since set-up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/CostumeItemPanel.h"
#include "items/CostumeMenu.h"
#include "items/HeroCostume.h"
#include "items/ItemSelectPanel.h"
#include "items/KevlarItem.h"
#include "items/LoadoutManager.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"
#include "tests/economy/EconomyScene.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::CostumeItemPanel;
using zorvik::HelmetItem;
using zorvik::KevlarItem;
using zorvik::LoadoutManager;

// The game's menu managers with the costume menu, a dressed hero and the items each test makes.
class CostumeMenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        economy_scene::MakeShopScene();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        testing_support::DressInKevlarAndHelmet(*heroObject->AddComponent<zorvik::Hero>(), *armour);
        // Counts events by id and drops their value, so a test can tell how often an outfit was
        // announced.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { ++events[id]; });
        RunFrame();
    }

    // The member pointer lets one helper fill either KevlarItem::kevlar or HelmetItem::helmet. The
    // result is not yet in any loadout list; Kevlar and Helmet add it.
    template <class T>
    static T* Item(const std::string& id, const bool owned, engine::Ref<zorvik::ArmourPiece> T::*piece) {
        auto* item = engine::GameObject::Create(id)->AddComponent<T>();
        item->ItemId = id;
        item->price = 300;
        item->Initialise();
        // Ownership is expressed as level: 1 is owned, 0 is not. A successful purchase later moves
        // the same level from 0 to 1.
        item->ItemLevelCounter().SetIntValue(owned ? 1 : 0);
        // Each item gets a piece of its own, so comparing piece pointers tells which item the hero
        // shows.
        item->*piece = testing_support::ArmourPieceTemplate(id + "Piece");
        return item;
    }
    // The order of calls sets the browsing order: the second kevlar registered shows as 2 in the
    // panel's counter.
    static KevlarItem* Kevlar(const std::string& id, const bool owned) {
        KevlarItem* item = Item<KevlarItem>(id, owned, &KevlarItem::kevlar);
        LoadoutManager::kevlarItems.push_back(item);
        return item;
    }
    static HelmetItem* Helmet(const std::string& id, const bool owned) {
        HelmetItem* item = Item<HelmetItem>(id, owned, &HelmetItem::helmet);
        LoadoutManager::helmetItems.push_back(item);
        return item;
    }

    // Runs the transition for half a second, then keeps the menu for Panel, Costume and IsOpen.
    // Tests assert that the result is not null before they use those helpers.
    zorvik::UIMenu* Open() {
        zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
        manager->TransitionToMenu(zorvik::Constants::Menus::CostumeMenu, zorvik::UIMenuManager::TransitionType::Forward,
                                  zorvik::UIMenuManager::StackOptions::Push);
        RunSeconds(0.5);
        menu = manager->GetMenu(zorvik::Constants::Menus::CostumeMenu);
        return menu;
    }
    // Needs a successful Open first, and the name of a direct child of the menu that carries a
    // CostumeItemPanel, as each lookup is dereferenced at once.
    CostumeItemPanel* Panel(const char* name) const {
        return menu->GetTransform()->Find(name)->GetGameObject()->GetComponent<CostumeItemPanel>();
    }
    zorvik::CostumeMenu* Costume() const { return menu->GetGameObject()->GetComponent<zorvik::CostumeMenu>(); }
    bool IsOpen() const { return zorvik::UIMenuManager::GetInstance()->GetCurrentMenu() == menu; }

    // Returns the piece in the hero's current costume, which includes a mere preview; what is
    // equipped has to be read from LoadoutManager.
    const zorvik::ArmourPiece* Worn(const zorvik::ArmourPieceId slot) const {
        return armour->costume->ArmourPieces[static_cast<size_t>(slot)].Get();
    }
    // The position counts from 1, so Counter(2, 3) gives "<mspace=.2>2/3</mspace>".
    static std::string Counter(int shown, int count) {
        return "<mspace=.2>" + std::to_string(shown) + "/" + std::to_string(count) + "</mspace>";
    }
    // An unset reference counts as hidden, so a false result alone doesn't prove that the element
    // exists.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::RichText>& text) { return text && text->GetGameObject()->ActiveSelf(); }

    // Projects the centre of the object's collider to the screen through the UI camera and taps
    // there, so the object needs a Collider. The wait gives the tap time to take effect.
    static void TapOn(const engine::GameObject* go) {
        const engine::Collider* box = go->GetComponent<engine::Collider>();
        const engine::Vector3 p = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(box->BoundsCenter());
        Tap({p.x, p.y});
        RunSeconds(0.2);
    }

    zorvik::HeroArmourController* armour = nullptr;
    zorvik::UIMenu* menu = nullptr;
    std::map<std::string, int> events;
};

TEST_F(CostumeMenuTest, BrowsingWrapsTheCounterAndPreviewsOnTheHeroUntilTheMenuCloses) {
    KevlarItem* first = Kevlar("first", true);
    KevlarItem* second = Kevlar("second", true);
    KevlarItem* third = Kevlar("third", false);
    Helmet("cap", true)->Equip(false, false);
    second->Equip(false, false);
    ASSERT_NE(Open(), nullptr);
    CostumeItemPanel* panel = Panel("KevlarPanel");
    EXPECT_EQ(panel->counter->GetText(), Counter(2, 3));
    EXPECT_EQ(panel->unlockedTitle->GetText(), second->GetLocalisedName());
    EXPECT_EQ(Worn(zorvik::ArmourPieceId::Kevlar), second->kevlar.Get());

    // The panel starts at 2 of 3. Next from 3 wraps to 1 and previous from 1 wraps to 3; the third
    // item is not owned but is still previewed.
    const struct {
        void (CostumeItemPanel::*step)();
        int shown;
        KevlarItem* item;
    } steps[] = {
        {&CostumeItemPanel::NextItem, 3, third},
        {&CostumeItemPanel::NextItem, 1, first},
        {&CostumeItemPanel::PreviousItem, 3, third},
        {&CostumeItemPanel::PreviousItem, 2, second},
        {&CostumeItemPanel::PreviousItem, 1, first},
    };
    for (const auto& step : steps) {
        (panel->*step.step)();
        EXPECT_EQ(panel->counter->GetText(), Counter(step.shown, 3));
        EXPECT_EQ(Worn(zorvik::ArmourPieceId::Kevlar), step.item->kevlar.Get()) << step.item->ItemId;
    }
    // The steps show third, first, third, second, first. Neither the unowned third nor the
    // equipped second raises the event, which leaves the two showings of first.
    EXPECT_EQ(events["CostumeChangeKevlar"], 2) << "the first owned outfit was shown twice";

    // Shown, not equipped: the way back drops the preview.
    menu->PopTransitionMenu();
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(LoadoutManager::EquippedKevlar(), second);
    EXPECT_EQ(Worn(zorvik::ArmourPieceId::Kevlar), second->kevlar.Get());
}

TEST_F(CostumeMenuTest, AnItemNotOwnedSwapsTheEquipButtonAndEquipAllTakesOnlyTheOwnedOnes) {
    HelmetItem* cap = Helmet("cap", true);
    HelmetItem* hood = Helmet("hood", true);
    Helmet("crown", false);
    KevlarItem* vest = Kevlar("vest", true);
    KevlarItem* coat = Kevlar("coat", true);
    cap->Equip(false, false);
    vest->Equip(false, false);
    ASSERT_NE(Open(), nullptr);
    CostumeItemPanel* helmets = Panel("HelmetPanel");
    CostumeItemPanel* kevlars = Panel("KevlarPanel");
    zorvik::CostumeMenu* costume = Costume();
    EXPECT_TRUE(Shown(costume->equipButton));
    EXPECT_FALSE(Shown(costume->equipButtonDisabled));
    // Must come before the first events[...] read, since operator[] inserts a zero entry for a
    // missing id and the map would no longer be empty.
    EXPECT_TRUE(events.empty()) << "the equipped items raise nothing";

    helmets->NextItem();
    EXPECT_EQ(events["CostumeChangeHelmet"], 1);
    EXPECT_TRUE(Shown(helmets->equip));
    EXPECT_FALSE(Shown(helmets->price));
    helmets->NextItem();
    EXPECT_EQ(events["CostumeChangeHelmet"], 1);
    EXPECT_TRUE(Shown(helmets->price));
    // Looks for the number alone, so other markup in the price text doesn't matter.
    EXPECT_NE(helmets->price->GetText().find("300"), std::string::npos) << helmets->price->GetText();
    EXPECT_FALSE(Shown(helmets->equip));
    EXPECT_FALSE(Shown(costume->equipButton));
    EXPECT_TRUE(Shown(costume->equipButtonDisabled));
    helmets->PreviousItem();
    EXPECT_EQ(events["CostumeChangeHelmet"], 2) << "raised each time the owned helmet shows";
    // Leaves the unowned crown on show, so that EquipItems meets one item it must skip and one,
    // the coat, it can take.
    helmets->NextItem();

    kevlars->NextItem();
    EXPECT_EQ(events["CostumeChangeKevlar"], 1);
    costume->EquipItems();
    EXPECT_EQ(LoadoutManager::EquippedKevlar(), coat);
    // The skipped crown leaves the previously equipped cap in place, and the hero goes back from
    // the crown's preview to the cap.
    EXPECT_EQ(LoadoutManager::EquippedHelmet(), cap);
    EXPECT_EQ(Worn(zorvik::ArmourPieceId::Helmet), cap->helmet.Get());
    EXPECT_EQ(Worn(zorvik::ArmourPieceId::Kevlar), coat->kevlar.Get());
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_NE(hood, nullptr);
}

TEST_F(CostumeMenuTest, ThePriceOpensABuyPanelThatBuysWithoutEquippingAndClosesAtATouchElsewhere) {
    HelmetItem* cap = Helmet("cap", true);
    HelmetItem* crown = Helmet("crown", false);
    Kevlar("vest", true)->Equip(false, false);
    cap->Equip(false, false);
    ASSERT_NE(Open(), nullptr);
    CostumeItemPanel* helmets = Panel("HelmetPanel");
    helmets->NextItem();
    ASSERT_TRUE(Shown(helmets->price));
    // The price text's object is both the tap target and the parent of the buy panel.
    engine::GameObject* price = helmets->price->GetGameObject();
    auto* buyPanel = price->GetTransform()->Find("BuyPanel")->GetGameObject()->GetComponent<zorvik::ItemSelectPanel>();
    engine::GameObject* content = buyPanel->GetTransform()->Find("Content")->GetGameObject();
    EXPECT_FALSE(content->ActiveSelf()) << "closed when the menu opens";

    TapOn(price);
    EXPECT_TRUE(buyPanel->Activated());
    EXPECT_TRUE(content->ActiveSelf());
    Tap({1.0f, 1.0f});  // a corner no element takes
    RunSeconds(0.2);
    EXPECT_FALSE(buyPanel->Activated());
    EXPECT_FALSE(content->ActiveSelf());

    // Short of gems the buy fails and the panel stays as it was.
    const int gems = zorvik::VirtualCurrencyManager::GetTotal(zorvik::StatID::CurrencyGems);
    // The failing purchase below depends on the starting balance being under the item's price of
    // 300.
    ASSERT_LT(gems, 300);
    engine::GameObject* buy = content->GetTransform()->Find("BuyButton")->GetGameObject();
    // The corner tap closed the panel, so it has to be opened again before its buy button can be
    // tapped.
    TapOn(price);
    TapOn(buy);
    EXPECT_EQ(crown->ItemLevel(), 0);
    EXPECT_TRUE(Shown(helmets->price));
    EXPECT_EQ(helmets->counter->GetText(), Counter(2, 2));

    zorvik::VirtualCurrencyManager::SourceCurrency(zorvik::StatID::CurrencyGems, 300, economy_scene::Source::Gift);
    helmets->BuyPressed();
    EXPECT_EQ(crown->ItemLevel(), 1);
    EXPECT_FALSE(crown->IsEquipped());
    EXPECT_FALSE(Shown(helmets->price));
    EXPECT_TRUE(Shown(helmets->equip));
    // The 300 gems granted are exactly the price, so the total returns to the starting amount.
    EXPECT_EQ(zorvik::VirtualCurrencyManager::GetTotal(zorvik::StatID::CurrencyGems), gems);
    // With the crown bought, both items on show are owned and the menu's equip button is back.
    EXPECT_TRUE(Shown(Costume()->equipButton));
}

}  // namespace
