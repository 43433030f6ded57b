#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class InventoryItemBar;
class WeaponItem;
class WeaponUIMount;

// A store tile of one daily blueprint slot: the weapon as a blueprint icon, its name, tier and parts
// bar, the price of a part and how many are left today, or the sold-out face. It follows the day's
// list and its weapon's changes while enabled. A tap buys one part for coins, or opens the weapon's
// details when it already holds the parts for its next level.
class DailyBlueprintItem : public engine::Behaviour {
public:
    static constexpr const char* purchasePrefix = "DAILY_BLUEPRINTS_";

    void SetDailyItem();
    void SetDetails();
    void OnClick();
    void TryBuyOne();
    void BuyOne(bool success, const std::string& error);

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<engine::RichText> price;
    engine::Ref<engine::RichText> itemName;
    engine::Ref<engine::RichText> partsLeftCounter;
    engine::Ref<WeaponUIMount> mount;
    engine::Ref<InventoryItemBar> bar;
    engine::Ref<engine::GameObject> inStock;
    engine::Ref<engine::GameObject> soldOut;
    engine::Ref<engine::RichText> soldOutText;
    int dailyItemId = 0;
    engine::Ref<engine::Renderer> tierIcon;

    // Runtime: the slot's weapon, none while the slot is empty or the tile disabled.
    engine::Ref<WeaponItem> item;

private:
    void Unbind();
    int Remaining() const;
};

}  // namespace zorvik
