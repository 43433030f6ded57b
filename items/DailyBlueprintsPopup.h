#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class RichText;
}  // namespace engine

namespace zorvik {

class InventoryItemBar;
class InventoryItemCarouselElement;
class StretchyBubbleBackground;
class WeaponItem;

// "DailyBlueprintsPopup": one daily blueprint slot, selling one part or every part left today for
// coins. It closes itself once the slot is sold out.
class DailyBlueprintsPopup : public engine::Behaviour {
public:
    static constexpr const char* popupName = "DailyBlueprintsPopup";
    static constexpr const char* partsPurchasePrefix = "DAILY_PARTS_";

    // None for a slot with nothing left.
    static DailyBlueprintsPopup* ShowWeaponParts(int dailyItemIndex);
    void Show(int dailyItemIndex);
    void UpdatePopup();
    void Dismiss();
    void TryBuyOne();
    void BuyOne(bool success, const std::string& error);
    void TryBuyAll();
    void BuyAll(bool success, const std::string& error);

    // Scene data.
    engine::Ref<InventoryItemCarouselElement> weaponDisplay;
    engine::Ref<engine::RichText> weaponTitle;
    engine::Ref<engine::RichText> partsCounter;
    engine::Ref<engine::RichText> buyAllPrice;
    engine::Ref<engine::RichText> buyAllText;
    engine::Ref<engine::RichText> buyOnePrice;
    engine::Ref<engine::RichText> buyOneText;
    engine::Ref<InventoryItemBar> partsBar;

    // Runtime.
    engine::Ref<WeaponItem> currentItem;

    // Scene data.
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> dismissButton;

    // Runtime.
    int dailyItemIndex = 0;
    bool Dismissed = false;

private:
    int Remaining() const;
    // Nothing is sold once the popup is closing or the slot has nothing left.
    bool CanSell() const;
};

}  // namespace zorvik
