#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

class CostumeItemPanel;
class UIMenu;

// The menu that dresses the hero on the podium: one browsing panel per costume category, an equip
// button for what all panels show once all of it is owned, and the equipped look back on every close.
class CostumeMenu : public engine::Behaviour {
public:
    void OnPreviewItem(CostumeItemPanel* panel);
    void DisplayCostumeMenu();
    void OnTransitionOn(UIMenuManager::TransitionType type);
    void OnTransitionOff(UIMenuManager::TransitionType type);
    void EquipItems();

    void Awake() override;
    void OnDestroy() override;

    // Found among the children at creation.
    std::vector<engine::Ref<CostumeItemPanel>> itemPanels;
    // Scene data: the panels the equip button acts on.
    std::vector<engine::Ref<CostumeItemPanel>> panels;
    engine::Ref<engine::GameObject> equipButtonDisabled;
    engine::Ref<engine::GameObject> equipButton;
    engine::Ref<UIMenu> menu;
};

}  // namespace zorvik
