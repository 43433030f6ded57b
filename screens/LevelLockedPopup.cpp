/*
 * Shows what a locked level still needs and sells its unlock for gems. Show opens the popup, and
 * ShowPopup fills it from the selector's level and fixes the cost that BuyNow later charges, so it
 * has to run before a purchase. The result of the payment arrives in Unlock, which closes the
 * popup whether or not it succeeded.
 */
#include "screens/LevelLockedPopup.h"

#include <algorithm>

#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "core/util/ToStringExtensions.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/MapLevelSelector.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LevelLockedPopup> registration{"LevelLockedPopup", [](auto& c) {
    c.Method("BuyNow", &LevelLockedPopup::BuyNow).Method("Dismiss", &LevelLockedPopup::Dismiss);
}};
}  // namespace

LevelLockedPopup* LevelLockedPopup::Show(MapLevelSelector* selector) {
    auto* popup = UIPopupMananger::ShowPopup<LevelLockedPopup>(Constants::Popups::LevelLockedPopup,
                                                               UIMenuManager::StackOptions::Push);
    if (popup) popup->ShowPopup(selector);
    return popup;
}

void LevelLockedPopup::ShowPopup(MapLevelSelector* selector) {
    levelSelector = selector;
    const LevelDefinition* level = selector ? selector->levelDefinition.Get() : nullptr;
    if (!level) return;
    const std::string world = level->GetLocalisedWorldName();
    if (popupTitle) popupTitle->SetText(LocalisationManager::GetLocalisedString("ID_LEVEL_LOCKED_POPUP_HEADING", {world}));
    if (medalsRequired)
        medalsRequired->SetText(LocalisationManager::GetLocalisedString(
            "ID_LEVEL_LOCKED_POPUP_REQUIRED", {ToStringExtensions::ToStringLookup(level->requiredMedals)}));
    if (worldName) worldName->SetText(world);
    // With 12 medals required and 9 earned the price is 3 * 10 = 30 gems. The lower limit of 0
    // keeps a surplus of medals from giving a negative price.
    cost = std::max(0, level->requiredMedals - LevelController::GetMedalEarnedCount()) * gemsPerMedal;
    if (unlockNowPrice) unlockNowPrice->SetText(VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyGems, cost, "#,##0"));
    // The bubble is fitted after the texts are set, so that it measures the new content, and the
    // popup is centred after that with the final size.
    if (background) background->MakeBubbleFitContent();
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1,
                              popupTitle ? popupTitle->GetGameObject() : nullptr);
}

void LevelLockedPopup::BuyNow() {
    const LevelDefinition* level = levelSelector ? levelSelector->levelDefinition.Get() : nullptr;
    if (!level) return;
    // The payment may answer later, so the callback holds a Ref and tests it before use instead of
    // keeping a bare this.
    const engine::Ref<LevelLockedPopup> self = this;
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyGems, cost, "unlock_" + level->levelNameId(),
        LocalisationManager::InsertValueString(LocalisationManager::GetLocalisedString("[ID_PURCHASE_ITEM_INFO]"),
                                               {level->GetLocalisedWorldName()}),
        [self](bool success, const std::string& error) {
            if (self) self->Unlock(success, error);
        },
        false, "", true);
}

void LevelLockedPopup::Unlock(const bool success, const std::string& /*error*/) {
    if (success && levelSelector && levelSelector->levelDefinition) {
        // The flag is set inside the payment, so the save that follows it keeps both.
        levelSelector->levelDefinition->Unlock();
        // The sequence runs as a task of the selector, not of this popup, which is dismissed just
        // below.
        levelSelector->StartTask(levelSelector->LevelUnlockSequence(true));
    }
    // Reached after a failed payment too; the error text is not shown here.
    Dismiss();
}

void LevelLockedPopup::Dismiss() { UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward); }

}  // namespace zorvik
