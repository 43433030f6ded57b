/*
 * Ties the costume panels to their menu. Opening the menu resets the armour and has the panels
 * show what is equipped; while browsing, the panels' preview events decide which equip button is
 * visible; closing it puts the loadout back on the hero. Two lists are in play: panels, set in the
 * scene, is used for events and equipping, and itemPanels, gathered from the children, for
 * display.
 */
#include "items/CostumeMenu.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/CostumeItemPanel.h"
#include "items/HeroCostume.h"
#include "items/InventoryItem.h"
#include "screens/PodiumMenuBackground.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CostumeMenu> registration{"CostumeMenu", [](auto& c) {
    c.Field("panels", &CostumeMenu::panels)
        .Field("equipButtonDisabled", &CostumeMenu::equipButtonDisabled)
        .Field("equipButton", &CostumeMenu::equipButton)
        .Field("menu", &CostumeMenu::menu)
        .Method("DisplayCostumeMenu", &CostumeMenu::DisplayCostumeMenu)
        .Method("EquipItems", &CostumeMenu::EquipItems);
}};

HeroArmourController* HeroArmour() {
    const Hero* hero = Hero::GetHero();
    return hero ? hero->ArmourController.Get() : nullptr;
}

// Drops any preview: the hero wears the loadout again.
void RestoreEquippedLook() {
    const HeroArmourController* armour = HeroArmour();
    if (HeroCostume* costume = armour ? armour->costume.Get() : nullptr) costume->UpdateCostumeFromLoadout(false);
}
}  // namespace

// Subscribes in Awake and unsubscribes in OnDestroy, so the handlers stay attached while the
// object is merely inactive.
void CostumeMenu::Awake() {
    // The menu of this object is the one listened to, whatever the scene set.
    menu = GetGameObject()->GetComponent<UIMenu>();
    if (UIMenu* own = menu.Get()) {
        own->onTransitionOn.Add(this, &CostumeMenu::OnTransitionOn);
        own->onTransitionOff.Add(this, &CostumeMenu::OnTransitionOff);
    }
    // Cleared first so that the list holds just the panels found now.
    itemPanels.clear();
    for (CostumeItemPanel* panel : GetGameObject()->GetComponentsInChildren<CostumeItemPanel>()) itemPanels.emplace_back(panel);
    for (const engine::Ref<CostumeItemPanel>& panel : panels)
        if (panel) panel->onPreviewItem.Add(this, &CostumeMenu::OnPreviewItem);
}

void CostumeMenu::OnDestroy() {
    if (UIMenu* own = menu.Get()) {
        own->onTransitionOn.Remove(this, &CostumeMenu::OnTransitionOn);
        own->onTransitionOff.Remove(this, &CostumeMenu::OnTransitionOff);
    }
    for (const engine::Ref<CostumeItemPanel>& panel : panels)
        if (panel) panel->onPreviewItem.Remove(this, &CostumeMenu::OnPreviewItem);
}

// Looks at the shown item of every panel, not just the one that raised the event, because the
// button equips them together. An owned helmet beside a kevlar not owned gives the disabled
// button. A panel that is missing or has no item does not block equipping.
void CostumeMenu::OnPreviewItem(CostumeItemPanel* /*panel*/) {
    bool allOwned = true;
    for (const engine::Ref<CostumeItemPanel>& shown : panels) {
        const InventoryItem* item = shown ? shown->CurrentItem() : nullptr;
        if (item && !item->IsOwned()) allOwned = false;
    }
    if (engine::GameObject* button = equipButton.Get()) button->SetActive(allOwned);
    if (engine::GameObject* disabled = equipButtonDisabled.Get()) disabled->SetActive(!allOwned);
}

// Each panel redrawn here raises its preview event, so the equip buttons are brought up to date
// along the way.
void CostumeMenu::DisplayCostumeMenu() {
    for (const engine::Ref<CostumeItemPanel>& panel : itemPanels)
        if (panel) panel->DisplayEquippedItem();
    PodiumMenuBackground::TransitionsToCostumeState();
}

void CostumeMenu::OnTransitionOn(UIMenuManager::TransitionType /*type*/) {
    // The reset comes before the panels are displayed, as they put their previews on the hero.
    if (HeroArmourController* armour = HeroArmour()) armour->ResetArmour();
    DisplayCostumeMenu();
}

void CostumeMenu::OnTransitionOff(UIMenuManager::TransitionType /*type*/) { RestoreEquippedLook(); }

// Equips what is owned and skips the rest, then leaves the menu either way. With an owned helmet
// and a kevlar not owned, the helmet is equipped and the kevlar preview is dropped.
void CostumeMenu::EquipItems() {
    bool someNotOwned = false;
    for (const engine::Ref<CostumeItemPanel>& panel : panels) {
        CostumeItemPanel* shown = panel.Get();
        const InventoryItem* item = shown ? shown->CurrentItem() : nullptr;
        if (!item) continue;
        if (item->IsOwned()) shown->EquipItem();
        else someNotOwned = true;
    }
    // Runs after the loop, so the look is rebuilt from a loadout that already has the newly
    // equipped items.
    if (someNotOwned) RestoreEquippedLook();
    if (UIMenuManager* manager = UIMenuManager::GetInstance()) manager->PopTransitionMenu();
}

}  // namespace zorvik
