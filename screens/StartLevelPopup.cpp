/*
 * Fills the popup from the chosen map node, charges the energy and then hands the start of the
 * level to that node. Show opens and fills it; TryPlay opens the payment, whose callback calls
 * Play, and Play dismisses the popup before the node starts its task. Two flags guard this path:
 * the static paymentOpen is shared by all popups and bars a second payment while one is open, and
 * started bars a second start from the same popup.
 */
#include "screens/StartLevelPopup.h"

#include <algorithm>

#include "core/save/Constants.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/RichText.h"
#include "levels/LevelDefinition.h"
#include "screens/MapLevelSelector.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

bool StartLevelPopup::paymentOpen = false;

namespace {
const engine::ClassRegistration<StartLevelPopup> registration{"StartLevelPopup", [](auto& c) {
    c.Method("TryPlay", &StartLevelPopup::TryPlay).Method("Dismiss", &StartLevelPopup::Dismiss);
}};
const engine::Statics::Registration reset{"StartLevelPopup", [] { StartLevelPopup::paymentOpen = false; }};

// A negative price would pass every balance test: the coded default stays.
int RemotePrice(const char* key, const int current) {
    // The current price is also the fallback passed to the lookup. A remote value of -3 is logged
    // and a price of 1 stays 1; a remote 0 is accepted.
    const int value = RemoteSettingsHelper::GetInt(key, current);
    if (value >= 0) return value;
    engine::Log::Warning(std::string("Remote ") + key + " ignored: " + std::to_string(value));
    return current;
}

void Grey(engine::Renderer* medal, const bool met, const std::string& shader) {
    // A met medal keeps the shader it already has; only an unmet one is switched to grey.
    if (!medal || met) return;
    if (engine::Material* own = medal->GetMaterial()) own->SetShader(shader);
}
}  // namespace

StartLevelPopup* StartLevelPopup::Show(MapLevelSelector* selector) {
    auto* popup = UIPopupMananger::ShowPopup<StartLevelPopup>(Constants::Popups::StartLevelPopup,
                                                              UIMenuManager::StackOptions::Push);
    if (popup) popup->ShowPopup(selector);
    return popup;
}

void StartLevelPopup::ShowPopup(MapLevelSelector* node) {
    // Both prices are read before the button text is built, since GetPlayCost depends on them.
    levelStartCost = RemotePrice("levelStartCost", levelStartCost);
    levelEnergyCostMax = RemotePrice("levelEnergyCostMax", levelEnergyCostMax);
    selector = node;
    levelDefinition = node ? node->levelDefinition.Get() : nullptr;
    const LevelDefinition* level = levelDefinition.Get();
    // Without a node or a level the texts stay as they were, and TryPlay does nothing because the
    // definition is empty.
    if (!level) return;
    if (levelTitle) levelTitle->SetText(level->GetLocalisedLevelName());
    // Uses the same GetPlayCost that TryPlay charges, so the price on the button and the price
    // taken follow one rule.
    if (playButtonText)
        playButtonText->SetText(LocalisationManager::GetLocalisedString(
            "ID_PLAY_LEVEL_BUTTON", {VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyEnergy, GetPlayCost(), "#,##0")}));
    if (medal1Score) medal1Score->SetText(std::to_string(level->targetScore1));
    if (medal2Score) medal2Score->SetText(std::to_string(level->targetScore2()));
    if (medal3Score) medal3Score->SetText(std::to_string(level->targetScore3()));
    Grey(medal1.Get(), level->TargetScore1Complete(), greyShader);
    Grey(medal2.Get(), level->TargetScore2Complete(), greyShader);
    Grey(medal3.Get(), level->TargetScore3Complete(), greyShader);
    if (bestScoreTitle) bestScoreTitle->SetText(LocalisationManager::GetLocalisedString("ID_HIGHSCORE_MISSION"));
    if (bestScore) bestScore->SetText(level->IsComplete() ? std::to_string(level->GetHighScore()) : "---");
    // Runs after every text is set, so the bubble is fitted to the final content and the popup is
    // centred on the fitted bubble.
    if (background) background->MakeBubbleFitContent();
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1,
                              levelTitle ? levelTitle->GetGameObject() : nullptr);
}

int StartLevelPopup::GetPlayCost() const {
    const LevelDefinition* level = levelDefinition.Get();
    if (!level) return levelStartCost;
    // A completed level costs the flat start price. Otherwise the level's own cost is capped: with
    // a cap of 10, a cost of 12 becomes 10 and a cost of 4 stays 4.
    return level->IsComplete() ? levelStartCost : std::min(level->levelEnergyCost, levelEnergyCostMax);
}

void StartLevelPopup::TryPlay() {
    const LevelDefinition* level = levelDefinition.Get();
    if (!level || paymentOpen || started) return;
    // Set before the purchase call, so an answer that arrives inside that call still ends with the
    // flag cleared.
    paymentOpen = true;
    const engine::Ref<StartLevelPopup> self = this;
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyEnergy, GetPlayCost(), "Play_" + level->levelNameId(),
        LocalisationManager::GetLocalisedString("ID_PURCHASE_PLAY_INFO", {level->GetLocalisedLevelName()}),
        [self](bool success, const std::string& error) {
            // Cleared whether or not the popup still exists, because the flag is shared; only Play
            // needs a live popup.
            paymentOpen = false;
            if (self) self->Play(success, error);
        },
        true, "startLevelEnergy", true);
}

void StartLevelPopup::Play(const bool success, const std::string& /*error*/) {
    // A failed payment leaves the popup open with started unset, so the player can tap play again.
    if (!success || started) return;
    started = true;
    Dismiss();
    // The task runs on the node, not on the popup that has just been dismissed.
    if (selector) selector->StartTask(selector->StartLevel());
}

void StartLevelPopup::Dismiss() { UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward); }

void StartLevelPopup::OnDestroy() {
    // A shortfall popup may still answer later; the node is then left alone.
    if (!started) paymentOpen = false;
}

}  // namespace zorvik
