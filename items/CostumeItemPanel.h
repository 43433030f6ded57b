#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class RichText;
}  // namespace engine

namespace zorvik {

class InventoryItem;

enum class CostumeItemType : int { Helmet = 0, Kevlar = 1 };

// One category of the costume menu: steps through the registry's helmets or kevlars, previews the
// shown one on the hero at once, shows its name, its price while it is not owned and its position,
// and buys or equips it.
class CostumeItemPanel : public engine::Behaviour {
public:
    // The shown item; none without items.
    InventoryItem* CurrentItem();
    void DisplayEquippedItem();
    void DisplayItem();
    void PreviousItem();
    void NextItem();
    void EquipItem();
    void BuyPressed();
    void ItemPurchased(bool success, const std::string& error);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    CostumeItemType itemCategory = CostumeItemType::Kevlar;
    std::vector<engine::Ref<InventoryItem>> items;
    int currentItemIndex = 0;
    engine::Ref<engine::RichText> price;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> equip;
    engine::Ref<engine::RichText> lockedTitle;
    engine::Ref<engine::RichText> unlockedTitle;
    engine::Ref<engine::RichText> counter;

    engine::Event<CostumeItemPanel*> onPreviewItem;

private:
    // Refills from the registry when empty; true when there are items.
    bool EnsureFilled();
    void Fill();
    int EquippedIndex() const;
};

}  // namespace zorvik
