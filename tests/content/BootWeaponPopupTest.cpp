// The weapon details in the booted game: the armoury's carousel opens the popup on the game's own
// weapons with their headings and texts, its close button returns to the armoury, and the
// start-mission button still leads on to the map.
#include <string>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/ArmouryMenu.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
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

}  // namespace
