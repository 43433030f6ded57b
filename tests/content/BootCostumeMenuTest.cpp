// The costume menu in the booted game: the armoury's button opens it on the equipped outfit of the
// game's own items, browsing dresses the podium hero, and the way back restores the equipped look.
#include <string>

#include "core/save/Constants.h"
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
#include "items/KevlarItem.h"
#include "items/LoadoutManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;

// Drives the costume menu with taps at the buttons' on-screen positions and checks what the hero
// wears after each step. TapOn turns a button's transform into a screen point, and WornKevlar
// reads the outfit through the hero's armour controller, so the panel's text and the hero's look
// are checked separately. The single test runs as one sequence: each tap relies on the menu that
// the step before it left open, and the outfit equipped at the start is the reference for the
// final checks.
class BootCostumeMenuTest : public testing_support::EngineTest {
protected:
    // The asserts here return from this helper only, so after a missing button or collider the
    // test is marked failed but its body carries on to the next step.
    static void TapOn(const engine::Transform* button) {
        ASSERT_NE(button, nullptr);
        const engine::Collider* box = button->GetGameObject()->GetComponent<engine::Collider>();
        ASSERT_NE(box, nullptr);
        const engine::Camera* camera = zorvik::UIMenuManager::UICamera();
        const engine::Vector3 view = camera->WorldToViewportPoint(box->BoundsCenter());
        // Viewport coordinates run from 0 to 1 across the camera's view, so a button at x = 1.2 is
        // reported by name as off screen. This is a non-fatal check, and the tap is still sent.
        EXPECT_TRUE(view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f) << button->GetGameObject()->GetName();
        const engine::Vector3 p = camera->WorldToScreenPoint(box->BoundsCenter());
        Tap({p.x, p.y});
    }
    // Gives null when the controller, the costume or its kevlar is missing, so callers can compare
    // pointers without checking each link.
    static const zorvik::ArmourPiece* WornKevlar() {
        const zorvik::HeroArmourController* armour = zorvik::Hero::GetHero()->ArmourController.Get();
        const zorvik::HeroCostume* costume = armour ? armour->costume.Get() : nullptr;
        return costume ? costume->kevlar.Get() : nullptr;
    }
};

TEST_F(BootCostumeMenuTest, TheArmouryButtonOpensTheMenuWhereBrowsingDressesTheHeroUntilBack) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::UIFlowController::ShowArmoury(zorvik::UIMenuManager::TransitionType::Forward, {}, true, true);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 1500));
    RunSeconds(1.0);
    const zorvik::UIMenu* armoury = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu();
    TapOn(armoury->GetTransform()->Find("CostumeButton"));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::CostumeMenu, 120));

    const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu();
    const auto* kevlars = menu->GetTransform()->Find("KevlarPanel")->GetGameObject()->GetComponent<zorvik::CostumeItemPanel>();
    // The counter texts and the index 1 used below hold only for exactly two outfits.
    ASSERT_EQ(zorvik::LoadoutManager::kevlarItems.size(), 2u);
    const zorvik::KevlarItem* equipped = zorvik::LoadoutManager::EquippedKevlar();
    EXPECT_EQ(kevlars->counter->GetText(), "<mspace=.2>1/2</mspace>");
    EXPECT_EQ(kevlars->unlockedTitle->GetText(), equipped->GetLocalisedName());
    EXPECT_TRUE(kevlars->equip->ActiveSelf());
    // Without this check, two null pointers would compare equal on the next line.
    ASSERT_NE(WornKevlar(), nullptr);
    EXPECT_EQ(WornKevlar(), equipped->kevlar.Get());

    // The second outfit is not owned yet: its price shows and the menu's equip button is off.
    TapOn(menu->GetTransform()->Find("KevlarPanel/NextButton"));
    RunFrames(2);
    // The counter read 1/2 on the equipped outfit, so index 1 is the other one, shown as 2/2.
    const zorvik::KevlarItem* other = zorvik::LoadoutManager::kevlarItems[1];
    EXPECT_EQ(kevlars->counter->GetText(), "<mspace=.2>2/2</mspace>");
    EXPECT_EQ(WornKevlar(), other->kevlar.Get());
    EXPECT_TRUE(kevlars->price->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(kevlars->equip->ActiveSelf());
    EXPECT_FALSE(menu->GetGameObject()->GetComponent<zorvik::CostumeMenu>()->equipButton->ActiveSelf());

    TapOn(menu->GetTransform()->Find("BackButton"));
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 120));
    EXPECT_EQ(WornKevlar(), equipped->kevlar.Get());
    // Separate from the look checked above: browsing must not have changed which outfit the
    // loadout counts as equipped.
    EXPECT_EQ(zorvik::LoadoutManager::EquippedKevlar(), equipped);
}

}  // namespace
