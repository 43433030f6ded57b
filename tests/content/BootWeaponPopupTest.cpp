// The weapon details in the booted game: the armoury's carousel opens the popup on the game's own
// weapons with their headings and texts, its close button returns to the armoury, and the
// start-mission button still leads on to the map. An assembly ends with the weapon equipped and the
// armoury back, whenever the close button is tapped on the way and whatever popup comes over it.
#include <string>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/ArmouryMenu.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "items/WeaponUpgradePopup.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenu.h"

namespace {

using zorvik::Constants;
using zorvik::WeaponItemPopup;

class BootWeaponPopupTest : public testing_support::EngineTest {
protected:
    static void TapOn(const engine::GameObject* button) {
        const engine::Collider* box = button->GetComponent<engine::Collider>();
        const engine::Vector3 p = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(box->BoundsCenter());
        Tap({p.x, p.y});
    }
    static WeaponItemPopup* ShownPopup() {
        const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
        return top ? top->GetGameObject()->GetComponent<WeaponItemPopup>() : nullptr;
    }
    static zorvik::ArmouryMenu* ShowArmoury() {
        zorvik::UIFlowController::ShowArmoury(zorvik::UIMenuManager::TransitionType::Forward, {}, true, true);
        if (!testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 1500)) return nullptr;
        RunSeconds(1.0);
        return zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::ArmouryMenu>();
    }
    // The carousel tile of a weapon the player does not own yet.
    static zorvik::InventoryItemCarouselElement* UnownedTile(const zorvik::ArmouryMenu& armoury) {
        for (const auto& element : armoury.itemElements)
            if (element && !element->GetWeaponItem()->IsOwned()) return element.Get();
        return nullptr;
    }
    // The tile's weapon back to a blueprint with all its parts and the coins to assemble it, the
    // `first` weapon equipped, and its popup opened from the tile; none when it does not open.
    static WeaponItemPopup* ReadyToAssemble(zorvik::InventoryItemCarouselElement& tile, zorvik::WeaponItem& first) {
        zorvik::WeaponItem* weapon = tile.GetWeaponItem();
        weapon->ItemLevelCounter().SetIntValue(0);
        weapon->ItemPartsCounter().SetIntValue(0);
        weapon->AddParts(weapon->GetUpgradePartsRequired());
        first.Equip(false, false);
        zorvik::VirtualCurrencyManager::SourceCurrency(zorvik::StatID::CurrencyCoins, weapon->GetUpgradeCost(),
                                                       zorvik::VirtualCurrencyManager::VirutalCurrencySourceType::Debug);
        // A first tap on a tile half out of view only brings it into the middle.
        for (int tap = 0; tap < 2 && !ShownPopup(); ++tap) {
            TapOn(tile.GetGameObject());
            RunSeconds(0.6);
        }
        return ShownPopup();
    }
};

TEST_F(BootWeaponPopupTest, TheArmouryCarouselOpensTheDetailsOfItsWeaponsAndStillLeadsOnToTheMap) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::UIFlowController::ShowArmoury(zorvik::UIMenuManager::TransitionType::Forward, {}, true, true);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 1500));
    RunSeconds(1.0);
    const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu();
    const auto* armoury = menu->GetGameObject()->GetComponent<zorvik::ArmouryMenu>();
    ASSERT_NE(armoury, nullptr);
    ASSERT_EQ(armoury->itemElements.size(), zorvik::LoadoutManager::weaponItems.size());
    // The equipped weapon leads: it is unlocked and of the first tier.
    const zorvik::InventoryItemCarouselElement* equipped = armoury->itemElements.front().Get();
    ASSERT_EQ(equipped->GetWeaponItem(), zorvik::LoadoutManager::EquippedWeapon());
    EXPECT_TRUE(equipped->menuElement->InFocus());

    TapOn(equipped->GetGameObject());
    RunSeconds(0.5);
    WeaponItemPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentItem.Get(), zorvik::LoadoutManager::EquippedWeapon());
    EXPECT_EQ(popup->weaponTitle->GetText(), popup->currentItem->GetLocalisedName());
    EXPECT_EQ(popup->weaponLevel->GetText(), "Level");
    ASSERT_FALSE(popup->displayStats.empty());
    EXPECT_EQ(popup->displayStats.front()->statName->GetText(), "Damage<sub>/SEC</sub>");
    TapOn(popup->GetTransform()->Find("DismissButton")->GetGameObject());
    RunSeconds(0.6);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_TRUE(zorvik::UIMenuManager::GetInstance()->IsCurrentMenu(Constants::Menus::ArmouryMenu));

    // The tiles stay the menu's through a scene change: the end-of-level reclaim leaves them alone, so
    // the pool cannot hand them to another screen.
    zorvik::UIFlowController::ShowArmoury(zorvik::UIMenuManager::TransitionType::Forward, {}, true, true);
    RunSeconds(0.5);
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(armoury->weaponCarouselElementTemplate->GetGameObject()), 0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 1500));
    RunSeconds(1.0);
    ASSERT_EQ(armoury->itemElements.size(), zorvik::LoadoutManager::weaponItems.size());
    for (const auto& element : armoury->itemElements) {
        ASSERT_TRUE(element);
        EXPECT_TRUE(element->GetGameObject()->ActiveInHierarchy()) << element->GetWeaponItem()->ItemId;
        EXPECT_TRUE(element->GetTransform()->IsChildOf(armoury->scrollingMenu->GetTransform())) << element->GetWeaponItem()->ItemId;
    }

    // With no case waiting the start-mission button goes straight on to the map.
    TapOn(menu->GetTransform()->Find("LevelMapButton")->GetGameObject());
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 600));
}

// The close button is live for the player all through an assembly; a tap at any moment of it is
// refused until the weapon is equipped and the armoury is back. Before, a tap in the last half second
// closed the popup and left the armoury switched off under an empty menu, the weapon not equipped.
TEST_F(BootWeaponPopupTest, ADismissTappedAtAnyMomentOfAnAssemblyLeavesTheWeaponEquippedAndTheArmouryInUse) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::ArmouryMenu* armoury = ShowArmoury();
    ASSERT_NE(armoury, nullptr);
    zorvik::InventoryItemCarouselElement* tile = UnownedTile(*armoury);
    ASSERT_NE(tile, nullptr) << "a new player owns one weapon";
    zorvik::WeaponItem* weapon = tile->GetWeaponItem();
    zorvik::WeaponItem* first = zorvik::LoadoutManager::EquippedWeapon();
    const std::string id = weapon->ItemId;

    // The glide lasts the popup's closing clip, the assembly the display's unlock clip, then a hold.
    const WeaponItemPopup* made = engine::Templates::Get(WeaponItemPopup::popupName)->GetComponent<WeaponItemPopup>();
    const float assembly = made->menuOff->GetLength() + made->weaponDisplay->unlock->GetLength() + WeaponItemPopup::assembledHoldSeconds;
    for (float at = 0.0f; at < assembly + 0.2f; at += 0.1f) {
        SCOPED_TRACE("close tapped " + std::to_string(at) + " s into an assembly of " + std::to_string(assembly) + " s");
        WeaponItemPopup* popup = ReadyToAssemble(*tile, *first);
        ASSERT_TRUE(weapon->IsBlueprint()) << id;
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->currentItem.Get(), weapon);

        TapOn(popup->buyUpgrade.Get());
        ASSERT_EQ(weapon->ItemLevel(), 1) << "paid and assembled";
        RunSeconds(at);
        if (ShownPopup() == popup) TapOn(popup->GetTransform()->Find("DismissButton")->GetGameObject());
        RunSeconds(assembly + 1.0);

        EXPECT_EQ(ShownPopup(), nullptr);
        EXPECT_FALSE(zorvik::UIPopupMananger::IsShowingPopup());
        EXPECT_TRUE(zorvik::UIMenuManager::GetInstance()->IsCurrentMenu(Constants::Menus::ArmouryMenu)) << testing_support::TopMenuName();
        EXPECT_TRUE(armoury->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(weapon->IsEquipped()) << "equipped, never left assembled and unequipped";
        if (HasFailure()) return;
    }
    // The armoury answers the player's taps.
    TapOn(armoury->GetTransform()->Find("LevelMapButton")->GetGameObject());
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 600));
}

// A popup that comes by itself during an assembly covers it, which stops its display; answered, the
// assembly plays on and ends. One shown in the assembly's place ends it at once. Either way the weapon
// is equipped and the armoury is back and answers. Before, the covered assembly stayed refused for
// good and the armoury stayed switched off under an empty menu.
TEST_F(BootWeaponPopupTest, AnAssemblyCoveredOrReplacedByAPopupThatComesByItselfStillEnds) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::ArmouryMenu* armoury = ShowArmoury();
    ASSERT_NE(armoury, nullptr);
    zorvik::InventoryItemCarouselElement* tile = UnownedTile(*armoury);
    ASSERT_NE(tile, nullptr);
    zorvik::WeaponItem* weapon = tile->GetWeaponItem();
    zorvik::WeaponItem* first = zorvik::LoadoutManager::EquippedWeapon();
    const WeaponItemPopup* made = engine::Templates::Get(WeaponItemPopup::popupName)->GetComponent<WeaponItemPopup>();
    const float glide = made->menuOff->GetLength();
    const float unlock = made->weaponDisplay->unlock->GetLength();
    const struct {
        const char* moment;
        float at;
    } moments[] = {{"gliding", glide * 0.5f}, {"assembling", glide + unlock * 0.5f},
                   {"holding", glide + unlock + WeaponItemPopup::assembledHoldSeconds * 0.5f}};
    for (const auto stack : {zorvik::UIMenuManager::StackOptions::Push, zorvik::UIMenuManager::StackOptions::Pop}) {
        for (const auto& m : moments) {
            const bool replaced = stack == zorvik::UIMenuManager::StackOptions::Pop;
            SCOPED_TRACE(std::string(replaced ? "replaced" : "covered") + " while " + m.moment);
            const engine::Ref<WeaponItemPopup> popup = ReadyToAssemble(*tile, *first);
            ASSERT_TRUE(popup);
            TapOn(popup->buyUpgrade.Get());
            ASSERT_EQ(weapon->ItemLevel(), 1);
            RunSeconds(m.at);
            zorvik::GenericPopup::GetInstance(stack)->ShowPopupAndTranslate("ID_CASE_NO_INTERNET", "", nullptr, "ID_OK",
                                                                            nullptr, false);
            RunSeconds(1.0);
            // A cover that comes in the last moments may find the assembly ending under its arrival.
            if (replaced) {
                EXPECT_FALSE(popup) << "gone";
            } else if (popup) {
                EXPECT_FALSE(popup->IsActiveAndEnabled()) << "covered";
            }
            const zorvik::GenericPopup* message = testing_support::TopPopup<zorvik::GenericPopup>();
            ASSERT_NE(message, nullptr);
            TapOn(message->centerButton->GetGameObject());
            RunSeconds(glide + unlock + WeaponItemPopup::assembledHoldSeconds + 1.5);

            EXPECT_FALSE(zorvik::UIPopupMananger::IsShowingPopup());
            EXPECT_TRUE(zorvik::UIMenuManager::GetInstance()->IsCurrentMenu(Constants::Menus::ArmouryMenu))
                << testing_support::TopMenuName();
            EXPECT_TRUE(armoury->GetGameObject()->ActiveInHierarchy());
            EXPECT_TRUE(weapon->IsEquipped());
            if (HasFailure()) return;
        }
    }
    TapOn(armoury->GetTransform()->Find("LevelMapButton")->GetGameObject());
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 600));
}

}  // namespace
