/*
 * Drives the armoury menu through real engine frames and checks tile order, focus, the release and
 * rebuilding of tiles, taps, and the queue of gift bubbles and store notice. The tests register
 * their weapons before the menu is entered, because the tiles are made from the registered list.
 * Entering pushes the menu and hands back its component, whose tile lists and bubble the checks
 * then read directly. Weapons, pending gifts, the new-stock flag and the log are static state, so
 * amounts and save counts are compared with values read earlier in the same test.
 */
#include "items/ArmouryMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/time/UnbiasedTime.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::ArmouryMenu;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::WeaponItem;

// The game's armoury menu on the game's menu layers, with weapons made by each test.
class ArmouryMenuTest : public testing_support::EngineTest {
protected:
    // The shop scene comes first, then the pool and offer managers on objects of their own. The
    // closing frame runs before a test adds weapons or enters the menu.
    void SetUp() override {
        EngineTest::SetUp();
        economy_scene::MakeShopScene();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject::Create("Offers")->AddComponent<zorvik::SpecialOfferManager>();
        zorvik::UnbiasedTime::OnLoad();
        RunFrame();
    }

    // Makes two objects: an inactive template that carries the Weapon, and an active item that
    // points to it. The item is appended to the static weapon list, so the order of calls is the
    // order of registration. A null mission means the weapon needs no level.
    static WeaponItem* MakeWeapon(const std::string& id, zorvik::ItemRarity tier, const zorvik::LevelDefinition* mission,
                                  int priority) {
        engine::GameObject* model = engine::GameObject::Create(id + "Template");
        // Switched off before the Weapon is added, so the component never sits on an active
        // object.
        model->SetActive(false);
        auto* weapon = model->AddComponent<zorvik::Weapon>();
        weapon->primaryAttachment = model->GetTransform();
        auto* item = engine::GameObject::Create(id)->AddComponent<WeaponItem>();
        item->ItemId = id;
        item->tier = tier;
        item->uiPriority = priority;
        item->weaponTemplate = weapon;
        // Lets tests pass a const level to a field that takes a mutable pointer; this helper does
        // not write to the level.
        item->missionRequired = const_cast<zorvik::LevelDefinition*>(mission);
        // Runs after the fields are filled and before the item joins the list, so Initialise sees
        // the final values and a reader of the list never meets a half-filled item.
        item->Initialise();
        zorvik::LoadoutManager::weaponItems.push_back(item);
        return item;
    }

    // Makes a level asset in memory with a chosen lock state and scene index, the two values the
    // sorting test varies.
    static zorvik::LevelDefinition* Mission(const std::string& name, bool unlocked, int sceneIndex) {
        auto* mission = engine::World::CreateAsset<zorvik::LevelDefinition>(name);
        mission->unlockedByDefault = unlocked;
        mission->sceneIndex = sceneIndex;
        return mission;
    }

    // Dereferences the instance without a check, so it depends on the scene made in SetUp.
    static zorvik::UIMenuManager& Menus() { return *zorvik::UIMenuManager::GetInstance(); }

    // Shows the armoury as the flow does and gives back its component.
    static ArmouryMenu* Enter() {
        Menus().ShowMenu(zorvik::Constants::Menus::ArmouryMenu, zorvik::UIMenuManager::StackOptions::Push);
        RunFrames(3);
        const zorvik::UIMenu* menu = Menus().GetMenu(zorvik::Constants::Menus::ArmouryMenu);
        // Null when the layer has no such menu, so a test that uses the result asserts on it
        // first.
        return menu ? menu->GetGameObject()->GetComponent<ArmouryMenu>() : nullptr;
    }

    // Reads the ids from the tiles, not from the weapon list, so it gives the menu's own order.
    static std::vector<std::string> Order(const ArmouryMenu& armoury) {
        std::vector<std::string> ids;
        for (const auto& element : armoury.itemElements) ids.push_back(element->GetWeaponItem()->ItemId);
        return ids;
    }
    // The first tile in focus wins. "none" is an ordinary string here, so no test weapon may use
    // it as an id.
    static std::string Focused(const ArmouryMenu& armoury) {
        for (const auto& element : armoury.itemElements)
            if (element->menuElement->InFocus()) return element->GetWeaponItem()->ItemId;
        return "none";
    }

    // The text of the bubble now up, once its read time has passed; empty without one.
    static std::string BubbleText(const ArmouryMenu& armoury) {
        const zorvik::SpeechBubble* shown = armoury.bubble.Get();
        // A dismissed bubble can outlive its dismissal by some frames, so it has to count as no
        // bubble.
        if (!shown || shown->Dismissed()) return {};
        const auto* text = shown->GetGameObject()->GetComponentInChildren<engine::RichText>(true);
        return text ? text->GetText() : std::string();
    }
    // Waits 2.5 seconds for the read time to pass, dismisses, then gives the menu three frames to
    // award the gift and put up what follows. A failed assertion ends this helper but not the
    // calling test, which goes on to its own checks.
    static void DismissBubble(ArmouryMenu& armoury) {
        RunSeconds(2.5);
        ASSERT_TRUE(armoury.bubble);
        armoury.bubble->Dismiss();
        RunFrames(3);
    }
    // Counts the save lines in the log so far. Setup or an earlier step may have saved too, so
    // compare against an earlier count, not against zero.
    static int Saves() {
        int count = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) count += entry.text.find("Game saved to") != std::string::npos;
        return count;
    }
};

TEST_F(ArmouryMenuTest, WeaponsSortUnlockedThenByTierMissionAndPriorityAndAnEarlierFocusStays) {
    // Registration runs in exactly the reverse of the expected order, so a menu that did not sort
    // would fail. Traced: "locked" goes last for its locked level, "heroic" follows the Standard
    // weapons, "later" follows the two that need no level, and priorities 1 and 2 settle "first"
    // and "second".
    const zorvik::LevelDefinition* later = Mission("Mission5", true, 40);
    MakeWeapon("locked", zorvik::ItemRarity::Standard, Mission("Mission9", false, 45), 0);
    MakeWeapon("heroic", zorvik::ItemRarity::Heroic, nullptr, 0);
    WeaponItem* equipped = MakeWeapon("later", zorvik::ItemRarity::Standard, later, 0);
    MakeWeapon("second", zorvik::ItemRarity::Standard, nullptr, 2);
    MakeWeapon("first", zorvik::ItemRarity::Standard, nullptr, 1);
    equipped->ItemLevelCounter().SetIntValue(1);
    zorvik::LoadoutManager::SetEquippedWeapon(equipped, false, false);

    ArmouryMenu* armoury = Enter();
    ASSERT_NE(armoury, nullptr);
    EXPECT_EQ(Order(*armoury), (std::vector<std::string>{"first", "second", "later", "heroic", "locked"}));
    // The scroller's list and the tile list run in parallel, so an index found in one must mean
    // the same tile in the other; index 2 is "later" in both.
    ASSERT_EQ(armoury->scrollingMenuItems.size(), 5u);
    EXPECT_EQ(armoury->scrollingMenuItems[2].Get(), armoury->itemElements[2]->menuElement.Get()) << "the lists agree";
    EXPECT_EQ(ArmouryMenu::GetIndex(armoury->itemElements, equipped), 2);
    EXPECT_EQ(Focused(*armoury), "later") << "the first visit focuses the equipped weapon";

    // Another focus from this visit is kept at the next.
    armoury->itemElements[3]->menuElement->Focus();
    // The handlers are called directly, so the same menu object leaves and returns with no other
    // menu between. Falling back to the equipped weapon would give "later" below instead of
    // "heroic".
    armoury->OnTransitionOff(zorvik::UIMenuManager::TransitionType::Forward);
    armoury->OnTransitionOn(zorvik::UIMenuManager::TransitionType::Forward);
    RunFrame();
    EXPECT_EQ(Focused(*armoury), "heroic");
    EXPECT_EQ(armoury->itemElements.size(), 5u) << "built once";
}

// A closed armoury holds no tiles (each mounts a copy of its weapon): they are built again, in the same
// order and with the same focus, at the next visit. While a popup is up they may still be in use.
TEST_F(ArmouryMenuTest, AClosedArmouryLetsItsTilesGoAndBuildsTheSameOnesAgain) {
    for (const char* id : {"a", "b", "c"}) MakeWeapon(id, zorvik::ItemRarity::Standard, nullptr, 0)->ItemLevelCounter().SetIntValue(1);
    zorvik::LoadoutManager::SetEquippedWeapon(zorvik::LoadoutManager::weaponItems.front(), false, false);
    ArmouryMenu* armoury = Enter();
    ASSERT_NE(armoury, nullptr);
    // Popups keep the tiles alive, so any that opened on entry is cleared before the stages below.
    zorvik::UIPopupMananger::GetInstance()->ClearMenuStack();
    RunFrame();
    ASSERT_EQ(armoury->itemElements.size(), 3u);
    armoury->itemElements[2]->menuElement->Focus();
    // The three weapons tie on tier, mission and priority, so their order is recorded here, not
    // assumed, and the rebuilt list is compared with it.
    const std::vector<std::string> order = Order(*armoury);
    // A Ref turns false once its object is destroyed, which is how the release is seen later; a
    // raw pointer could not show it.
    const engine::Ref<zorvik::InventoryItemCarouselElement> tile = armoury->itemElements.front();

    ASSERT_NE(zorvik::GenericPopup::GetInstance(zorvik::GenericPopup::StackOptions::Push), nullptr);
    // Takes the armoury out of view while the popup is still up, the one case where hiding must
    // not release the tiles.
    Menus().ShowMenu(std::string(), zorvik::UIMenuManager::StackOptions::Push);
    RunFrames(3);
    EXPECT_TRUE(tile) << "a popup is up: the tiles stay";
    Menus().PopMenu();
    RunFrames(3);
    // The same pointer as before, so the tile was kept and not replaced by an equal one.
    EXPECT_EQ(armoury->itemElements.front().Get(), tile.Get());

    zorvik::UIPopupMananger::GetInstance()->ClearMenuStack();
    // Gives the popup time to close; if it were still up at the next push, the tiles would stay.
    RunSeconds(1.0);
    Menus().ShowMenu(std::string(), zorvik::UIMenuManager::StackOptions::Push);
    RunFrames(3);
    EXPECT_FALSE(tile) << "the hidden menu's tiles are gone";
    EXPECT_TRUE(armoury->itemElements.empty());
    // Both lists must empty together, or one would go on referring to destroyed tiles.
    EXPECT_TRUE(armoury->scrollingMenuItems.empty());

    Menus().PopMenu();
    RunFrames(3);
    EXPECT_EQ(Order(*armoury), order);
    EXPECT_EQ(Focused(*armoury), order[2]) << "the focus of the last visit stays";
    // Matching ids alone would not show that the new tiles can be seen, so their active state and
    // their place under the scroller are checked too.
    for (const auto& element : armoury->itemElements) {
        EXPECT_TRUE(element->GetGameObject()->ActiveInHierarchy()) << element->GetWeaponItem()->ItemId;
        EXPECT_TRUE(element->GetTransform()->IsChildOf(armoury->scrollingMenu->GetTransform()));
    }
}

TEST_F(ArmouryMenuTest, TheFirstTapOnATileOutOfViewOnlyScrollsItIn) {
    for (const char* id : {"a", "b", "c", "d", "e"}) MakeWeapon(id, zorvik::ItemRarity::Standard, nullptr, 0)->ItemLevelCounter().SetIntValue(1);
    zorvik::LoadoutManager::SetEquippedWeapon(zorvik::LoadoutManager::weaponItems.front(), false, false);
    ArmouryMenu* armoury = Enter();
    ASSERT_NE(armoury, nullptr);
    zorvik::InventoryItemCarouselElement* last = armoury->itemElements.back().Get();
    // The test means something only if the last of the five tiles starts below the view, so this
    // is asserted first.
    ASSERT_TRUE(armoury->scrollingMenu->IsOffTheBottom(last->menuElement.Get(), 0.1f));

    // The new day's stock notice goes first.
    if (const zorvik::UIMenu* notice = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu())
        notice->GetGameObject()->GetComponent<zorvik::GenericPopup>()->Dismiss();
    RunSeconds(1.0);
    // From here an empty popup layer must mean that the tap opened nothing, so the layer has to be
    // empty before the first tap.
    ASSERT_EQ(zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu(), nullptr);

    last->OnClick();
    RunSeconds(1.5);
    EXPECT_EQ(zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu(), nullptr);
    EXPECT_FALSE(armoury->scrollingMenu->IsOffTheBottom(last->menuElement.Get(), 0.1f));
    // The same call on the same tile, now in view, opens the weapon's popup.
    last->OnClick();
    RunSeconds(0.5);
    EXPECT_TRUE(zorvik::UIPopupMananger::IsCurrentPopup(zorvik::WeaponItemPopup::popupName));
}

TEST_F(ArmouryMenuTest, GiftsShowABubbleEachAndAreAwardedAndSavedOnlyOnceSeen) {
    zorvik::LoadoutManager::SetEquippedWeapon(MakeWeapon("rifle", zorvik::ItemRarity::Standard, nullptr, 0), false, false);
    VirtualCurrencyManager::AddPendingGift(StatID::CurrencyCoins, 500);
    VirtualCurrencyManager::AddPendingGift(StatID::CurrencyGems, 20);
    // Read after the gifts are queued: a pending amount must not be part of the total yet, or the
    // sums with 500 and 20 below would not hold.
    const int coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);

    ArmouryMenu* armoury = Enter();
    ASSERT_NE(armoury, nullptr);
    ArmouryMenu::dailyStoreUpdated = true;  // new stock: its notice comes after the gifts
    EXPECT_NE(BubbleText(*armoury).find("500"), std::string::npos) << BubbleText(*armoury);
    // Leaving keeps the gift for the next visit.
    zorvik::SpeechBubble* first = armoury->bubble.Get();
    armoury->OnTransitionOff(zorvik::UIMenuManager::TransitionType::Forward);
    EXPECT_TRUE(first->Dismissed());
    RunSeconds(1.0);
    EXPECT_EQ(VirtualCurrencyManager::GetPendingGift(StatID::CurrencyCoins), 500);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), coins);

    armoury->OnTransitionOn(zorvik::UIMenuManager::TransitionType::Forward);
    // Set again so that the notice is due on this visit, whatever the first one did with the flag.
    ArmouryMenu::dailyStoreUpdated = true;
    RunFrames(3);
    EXPECT_NE(BubbleText(*armoury).find("500"), std::string::npos) << BubbleText(*armoury);
    const int saves = Saves();
    // Coins and gems take two dismissals each. The first awards the amount, clears the pending
    // gift and saves once; the second closes a follow-up bubble and saves nothing. Two gifts
    // therefore end at saves + 2, not saves + 4.
    DismissBubble(*armoury);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), coins + 500);
    EXPECT_EQ(VirtualCurrencyManager::GetPendingGift(StatID::CurrencyCoins), 0);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(BubbleText(*armoury), zorvik::LocalisationManager::GetLocalisedString("ID_GIFT_CURRENCY_FROM_DEVELOPER_02"));
    DismissBubble(*armoury);

    EXPECT_NE(BubbleText(*armoury).find("20"), std::string::npos) << "no energy bubble between: " << BubbleText(*armoury);
    // Showing the gems bubble does not pay it: the total moves only after the dismissal.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems);
    EXPECT_EQ(zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu(), nullptr) << "the notice waits for the gifts";
    DismissBubble(*armoury);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems + 20);
    EXPECT_EQ(Saves(), saves + 2);
    DismissBubble(*armoury);
    EXPECT_EQ(BubbleText(*armoury), "");

    // Then the store notice, once.
    const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
    auto* notice = top ? top->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->info->GetText(), "New daily blueprints are in the store!");
    EXPECT_EQ(notice->centerText->GetText(), "Go to Store");
    notice->Dismiss();
    // Two more seconds without a popup, together with the cleared flag, show that the notice does
    // not come back.
    RunSeconds(2.0);
    EXPECT_EQ(zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu(), nullptr);
    EXPECT_FALSE(ArmouryMenu::dailyStoreUpdated);

    // A gift that arrives during the visit comes on a later pass; energy has no second bubble.
    VirtualCurrencyManager::AddPendingGift(StatID::CurrencyEnergy, 3);
    RunFrames(3);
    EXPECT_NE(BubbleText(*armoury).find("3"), std::string::npos) << BubbleText(*armoury);
    DismissBubble(*armoury);
    EXPECT_EQ(VirtualCurrencyManager::GetPendingGift(StatID::CurrencyEnergy), 0);
    EXPECT_EQ(BubbleText(*armoury), "");
}

TEST_F(ArmouryMenuTest, WithoutABubbleTemplateAGiftWaitsAndTheNoticeStillShows) {
    zorvik::LoadoutManager::SetEquippedWeapon(MakeWeapon("rifle", zorvik::ItemRarity::Standard, nullptr, 0), false, false);
    VirtualCurrencyManager::AddPendingGift(StatID::CurrencyCoins, 500);
    const int coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    // Fetched before Enter, because the template has to be gone before the first visit can use it.
    auto* armoury = Menus().GetMenu(zorvik::Constants::Menus::ArmouryMenu)->GetGameObject()->GetComponent<ArmouryMenu>();
    armoury->tutorialBubbleTemplate.Reset();
    Enter();
    ArmouryMenu::dailyStoreUpdated = true;
    RunSeconds(1.0);
    EXPECT_EQ(armoury->bubble.Get(), nullptr);
    // The gift must be neither paid nor lost: the total is unchanged and all 500 are still
    // pending.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), coins);
    EXPECT_EQ(VirtualCurrencyManager::GetPendingGift(StatID::CurrencyCoins), 500);
    EXPECT_TRUE(zorvik::UIPopupMananger::IsCurrentPopup(zorvik::Constants::Popups::GenericPopup));
}

}  // namespace
