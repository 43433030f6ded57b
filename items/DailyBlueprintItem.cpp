/*
 * Keeps one store tile in step with one slot of the daily blueprint list and sells single parts
 * from it. Enabling subscribes to the manager's list event, and SetDailyItem then binds the slot's
 * weapon and subscribes to its changes, which redraw the details through SetDetails. A click leads
 * either to the weapon's popup or to TryBuyOne, whose callback ends in BuyOne, where the purchase
 * is recorded and the part handed over. Stock and part prices are asked from the manager by slot
 * index and not kept here.
 */
#include "items/DailyBlueprintItem.h"

#include "combat/Weapon.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/InventoryItemBar.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "items/WeaponUIMount.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
using I = DailyBlueprintItem;
const engine::ClassRegistration<DailyBlueprintItem> registration{"DailyBlueprintItem", [](auto& c) {
    c.Field("price", &I::price)
        .Field("itemName", &I::itemName)
        .Field("partsLeftCounter", &I::partsLeftCounter)
        .Field("mount", &I::mount)
        .Field("bar", &I::bar)
        .Field("inStock", &I::inStock)
        .Field("soldOut", &I::soldOut)
        .Field("soldOutText", &I::soldOutText)
        .Field("dailyItemId", &I::dailyItemId)
        .Field("tierIcon", &I::tierIcon)
        .Method("OnClick", &I::OnClick)
        .Method("TryBuyOne", &I::TryBuyOne);
}};

constexpr const char* kBarKey = "ID_ITEM_BAR_BLUEPRINTS_SHORT";

void SetText(const engine::Ref<engine::RichText>& text, const std::string& value) {
    if (engine::RichText* label = text.Get()) label->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& go, const bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void DailyBlueprintItem::OnEnable() {
    DailyBlueprintItemsManager::onItemsChanged.Add(this, &DailyBlueprintItem::SetDailyItem);
    // The list may have changed while the tile was disabled and not listening, so it is read once
    // right away.
    SetDailyItem();
}

void DailyBlueprintItem::OnDisable() {
    DailyBlueprintItemsManager::onItemsChanged.Remove(this, &DailyBlueprintItem::SetDailyItem);
    Unbind();
}

void DailyBlueprintItem::Unbind() {
    // The handler has to come off before item is cleared, as item is the tile's only link to the
    // weapon it subscribed to.
    if (WeaponItem* weapon = item.Get()) weapon->onChanged.Remove(this, &DailyBlueprintItem::SetDetails);
    item = nullptr;
}

int DailyBlueprintItem::Remaining() const {
    return DailyBlueprintItemsManager::GetDailyBlueprintsItemBlueprintsRemaining(dailyItemId);
}

void DailyBlueprintItem::SetDailyItem() {
    // Drops the previous weapon first; otherwise the tile would go on reacting to a weapon that
    // left the slot, or be subscribed twice to one that stayed.
    Unbind();
    item = DailyBlueprintItemsManager::GetDailyBlueprintItem(dailyItemId);
    WeaponItem* weapon = item.Get();
    if (!weapon) {
        if (WeaponUIMount* icon = mount.Get()) icon->ClearWeaponMount();
        SetActive(inStock, false);
        SetActive(soldOut, true);
        return;
    }
    weapon->onChanged.Add(this, &DailyBlueprintItem::SetDetails);
    if (WeaponUIMount* icon = mount.Get()) icon->MountBlueprintOfWeapon(weapon->weaponTemplate.Get());
    SetDetails();
    // The bar is filled here and not in SetDetails, so a change event from the weapon does not
    // overwrite the animation that BuyOne starts.
    if (InventoryItemBar* parts = bar.Get()) {
        // "MAX!" is no key, so the bar shows it as it stands.
        if (weapon->IsMaxLevel())
            parts->SetBar(1, 1, false, "MAX!");
        else
            parts->SetBar(weapon->ItemPartsForCurrentLevel(), weapon->GetUpgradePartsRequired(),
                          weapon->CanAffordUpgrade(), kBarKey);
    }
}

void DailyBlueprintItem::SetDetails() {
    const WeaponItem* weapon = item.Get();
    if (!weapon) return;
    if (engine::Renderer* badge = tierIcon.Get()) badge->SetSharedMaterial(weapon->TierIcon());
    const int remaining = Remaining();
    // The two conditions are exact opposites, so one face shows at a time; a remaining count below
    // 0 also counts as sold out.
    SetActive(inStock, remaining > 0);
    SetActive(soldOut, remaining < 1);
    SetText(itemName, weapon->GetLocalisedName());
    // Mirrors the choice in OnClick: when a click would open the upgrade popup the label shows the
    // upgrade's cost, otherwise the coin price of one part.
    if (weapon->CanUpgrade())
        SetText(price, VirtualCurrencyManager::GetCurrencyIconValue(WeaponItem::GetUpgradeCurrency(),
                                                                    weapon->GetUpgradeCost(), "#,##0"));
    else
        SetText(price, VirtualCurrencyManager::GetCurrencyIconValue(
                           StatID::CurrencyCoins, DailyBlueprintItemsManager::GetDailyBlueprintItemPrice(dailyItemId),
                           "#,##0"));
    SetText(partsLeftCounter,
            LocalisationManager::GetLocalisedString(
                "ID_DAILY_BLUEPRINTS_LEFT", {LocalisationManager::GetPluralString(remaining, "PLURAL_BLUEPRINTS_SHORT",
                                                                                  true, "", " ")}));
}

void DailyBlueprintItem::OnClick() {
    WeaponItem* weapon = item.Get();
    // An empty or sold-out slot ignores the click, even if its weapon could be upgraded.
    if (!weapon || Remaining() <= 0) return;
    if (weapon->CanUpgrade()) {
        WeaponItemPopup::ShowWeapon(weapon, UIMenuManager::StackOptions::Push);
        return;
    }
    TryBuyOne();
}

void DailyBlueprintItem::TryBuyOne() {
    const WeaponItem* weapon = item.Get();
    // Nothing is sold past the day's stock.
    if (!weapon || Remaining() <= 0) return;
    const std::string info = LocalisationManager::GetLocalisedString(
        "ID_PURCHASE_ITEM_BLUEPRINTS_INFO",
        {"1", weapon->GetLocalisedName(), LocalisationManager::GetPluralString(1, "PLURAL_BLUEPRINTS", false, "", " ")});
    // The result may arrive after the tile is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    const engine::Ref<DailyBlueprintItem> self(this);
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyCoins, DailyBlueprintItemsManager::GetDailyBlueprintItemPrice(dailyItemId),
        purchasePrefix + weapon->ItemId, info,
        [self](bool success, const std::string& error) {
            if (DailyBlueprintItem* tile = self.Get()) tile->BuyOne(success, error);
        },
        false, {}, true);
}

void DailyBlueprintItem::BuyOne(const bool success, const std::string& /*error*/) {
    if (!success) return;
    WeaponItem* weapon = item.Get();
    if (!weapon) return;
    // Recorded before the part is added, so a redraw set off by the weapon's change already reads
    // the new purchase count.
    DailyBlueprintItemsManager::Purchase(dailyItemId);
    if (InventoryItemBar* parts = bar.Get()) {
        // Read before AddParts, so the bar runs from the old count to the new one, for example
        // from 4 to 5.
        const int start = weapon->ItemPartsForCurrentLevel();
        parts->AnimateBar(weapon->GetUpgradePartsRequired(), start, start + 1, weapon->CanAffordUpgrade(), kBarKey);
    }
    weapon->AddParts(1);
}

}  // namespace zorvik
