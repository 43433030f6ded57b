/*
 * Sells the parts of one daily blueprint slot. ShowWeaponParts turns away a sold-out slot, opens
 * the popup and hands the slot index to Show, which binds the weapon and lets UpdatePopup fill the
 * labels. TryBuyOne and TryBuyAll pass a price and a callback to the currency service, and the
 * callback leads to BuyOne or BuyAll, which record the sale with DailyBlueprintItemsManager, add
 * the parts and call UpdatePopup again. Stock and prices are read from the manager by slot index
 * at each refresh, and a refresh that finds nothing left closes the popup.
 */
#include "items/DailyBlueprintsPopup.h"

#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/util/ToStringExtensions.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/DailyBlueprintItem.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/InventoryItemBar.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/WeaponItem.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {
using P = DailyBlueprintsPopup;
// The strings are the registered names of the members, so renaming a member here does not by
// itself rename its entry. The runtime members currentItem, dailyItemIndex and Dismissed are left
// out.
const engine::ClassRegistration<DailyBlueprintsPopup> registration{"DailyBlueprintsPopup", [](auto& c) {
    c.Field("weaponDisplay", &P::weaponDisplay)
        .Field("weaponTitle", &P::weaponTitle)
        .Field("partsCounter", &P::partsCounter)
        .Field("buyAllPrice", &P::buyAllPrice)
        .Field("buyAllText", &P::buyAllText)
        .Field("buyOnePrice", &P::buyOnePrice)
        .Field("buyOneText", &P::buyOneText)
        .Field("partsBar", &P::partsBar)
        .Field("background", &P::background)
        .Field("dismissButton", &P::dismissButton)
        .Method("TryBuyOne", &P::TryBuyOne)
        .Method("TryBuyAll", &P::TryBuyAll)
        .Method("Dismiss", &P::Dismiss);
}};

constexpr const char* kBarKey = "ID_ITEM_BAR_BLUEPRINTS_SHORT";

// A label that is not set is skipped, so a layout may leave some out.
void SetText(const engine::Ref<engine::RichText>& text, const std::string& value) {
    if (engine::RichText* label = text.Get()) label->SetText(value);
}

std::string Coins(int amount) { return VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, amount, "#,##0"); }

std::string BuyText(int parts) {
    return LocalisationManager::GetLocalisedString("ID_DAILY_BLUEPRINTS_BUY",
                                                   {LocalisationManager::GetPluralString(parts, "PLURAL_BLUEPRINTS", true, "", " ")});
}
}  // namespace

// Also returns null when the popup could not be opened, so callers must check the result.
DailyBlueprintsPopup* DailyBlueprintsPopup::ShowWeaponParts(const int dailyItemIndex) {
    if (DailyBlueprintItemsManager::GetDailyBlueprintsItemBlueprintsRemaining(dailyItemIndex) < 1) return nullptr;
    auto* popup = UIPopupMananger::ShowPopup<DailyBlueprintsPopup>(popupName, UIMenuManager::StackOptions::Push);
    if (popup) popup->Show(dailyItemIndex);
    return popup;
}

int DailyBlueprintsPopup::Remaining() const {
    return DailyBlueprintItemsManager::GetDailyBlueprintsItemBlueprintsRemaining(dailyItemIndex);
}

// Also proves currentItem is set, which is why TryBuyOne and TryBuyAll use the weapon without a
// null check of their own.
bool DailyBlueprintsPopup::CanSell() const { return !Dismissed && currentItem && Remaining() > 0; }

void DailyBlueprintsPopup::Show(const int index) {
    dailyItemIndex = index;
    // Cleared before UpdatePopup runs; a flag left from an earlier showing would make Dismiss
    // return at once and end Show before the layout.
    Dismissed = false;
    currentItem = DailyBlueprintItemsManager::GetDailyBlueprintItem(index);
    if (InventoryItemCarouselElement* display = weaponDisplay.Get(); display && currentItem)
        display->Initialise(currentItem.Get());
    // The labels come before the layout because the bubble is fitted to their text. This call may
    // also dismiss the popup, and then the layout is skipped.
    UpdatePopup();
    if (Dismissed) return;
    // The title's size must be known before the bubble is fitted around it.
    if (engine::RichText* title = weaponTitle.Get()) title->ForceMeshUpdate();
    if (StretchyBubbleBackground* bubble = background.Get()) {
        bubble->MakeBubbleFitContent();
        GenericPopup::CenterPopup(GetGameObject(), bubble, dismissButton.Get(), 1, nullptr);
    }
}

void DailyBlueprintsPopup::UpdatePopup() {
    const int remaining = Remaining();
    // Tested before the weapon, so a sold-out slot closes the popup even when its weapon is gone.
    // The count can be below 0, hence no comparison with 0 alone.
    if (remaining < 1) {
        Dismiss();
        return;
    }
    const WeaponItem* weapon = currentItem.Get();
    if (!weapon) return;
    SetText(weaponTitle, weapon->GetLocalisedName());
    if (InventoryItemBar* bar = partsBar.Get()) {
        // At the maximum level there is no next upgrade to count toward, so the bar is drawn full
        // as 1 of 1 with its own text.
        if (weapon->IsMaxLevel())
            bar->SetBar(1, 1, false, "ID_ITEM_BAR_MAX_UPGRADE");
        else
            bar->SetBar(weapon->ItemPartsForCurrentLevel(), weapon->GetUpgradePartsRequired(), weapon->CanAffordUpgrade(), kBarKey);
    }
    SetText(partsCounter, LocalisationManager::GetLocalisedString("ID_DAILY_BLUEPRINTS_COUNTER",
                                                                  {ToStringExtensions::ToStringLookup(remaining)}));
    SetText(buyAllPrice, Coins(DailyBlueprintItemsManager::GetDailyBlueprintItemTotalPrice(dailyItemIndex)));
    SetText(buyOnePrice, Coins(DailyBlueprintItemsManager::GetDailyBlueprintItemPrice(dailyItemIndex)));
    SetText(buyAllText, BuyText(remaining));
    SetText(buyOneText, BuyText(1));
}

// Reached from the registered method and from UpdatePopup; the flag makes sure the popup manager
// is asked only once per showing.
void DailyBlueprintsPopup::Dismiss() {
    if (Dismissed) return;
    Dismissed = true;
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

void DailyBlueprintsPopup::TryBuyOne() {
    if (!CanSell()) return;
    const WeaponItem* weapon = currentItem.Get();
    const std::string info = LocalisationManager::GetLocalisedString(
        "ID_PURCHASE_ITEM_BLUEPRINTS_INFO",
        {"1", weapon->GetLocalisedName(), LocalisationManager::GetPluralString(1, "PLURAL_BLUEPRINTS", false, "", " ")});
    // The callback holds a Ref instead of this, because the popup may be gone when the answer
    // comes. The purchase is then dropped here without touching a dead object.
    const engine::Ref<DailyBlueprintsPopup> self(this);
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyCoins, DailyBlueprintItemsManager::GetDailyBlueprintItemPrice(dailyItemIndex),
        DailyBlueprintItem::purchasePrefix + weapon->ItemId, info,
        [self](bool success, const std::string& error) {
            if (DailyBlueprintsPopup* popup = self.Get()) popup->BuyOne(success, error);
        },
        false, {}, true);
}

// Runs on the currency service's answer. A refusal or a missing weapon changes neither the stock
// nor the parts.
void DailyBlueprintsPopup::BuyOne(const bool success, const std::string& /*error*/) {
    WeaponItem* weapon = currentItem.Get();
    if (!success || !weapon) return;
    // Recorded before UpdatePopup, which asks the manager what is left; the other way round the
    // popup would show the old stock and stay open after the last part.
    DailyBlueprintItemsManager::Purchase(dailyItemIndex);
    weapon->ItemPartsCounter().Add(1);
    UpdatePopup();
    weapon->OnChanged();
}

void DailyBlueprintsPopup::TryBuyAll() {
    if (!CanSell()) return;
    const WeaponItem* weapon = currentItem.Get();
    // Used for the confirmation text only; the number of parts granted is the one PurchaseAll
    // returns in BuyAll.
    const int remaining = Remaining();
    const std::string info = LocalisationManager::GetLocalisedString(
        "ID_PURCHASE_ITEM_BLUEPRINTS_INFO",
        {ToStringExtensions::ToStringLookup(remaining), weapon->GetLocalisedName(),
         LocalisationManager::GetPluralString(remaining, "PLURAL_PARTS", false, "", " ")});
    const engine::Ref<DailyBlueprintsPopup> self(this);
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyCoins, DailyBlueprintItemsManager::GetDailyBlueprintItemTotalPrice(dailyItemIndex),
        partsPurchasePrefix + weapon->ItemId, info,
        [self](bool success, const std::string& error) {
            if (DailyBlueprintsPopup* popup = self.Get()) popup->BuyAll(success, error);
        },
        false, {}, true);
}

void DailyBlueprintsPopup::BuyAll(const bool success, const std::string& /*error*/) {
    WeaponItem* weapon = currentItem.Get();
    if (!success || !weapon) return;
    // Counted before any part is added: the parts added change what is left.
    const int bought = DailyBlueprintItemsManager::PurchaseAll(dailyItemIndex);
    weapon->ItemPartsCounter().Add(bought);
    UpdatePopup();
    // Goes through the local pointer, so it still happens when the refresh has just dismissed the
    // popup.
    weapon->OnChanged();
}

}  // namespace zorvik
