/*
 * Shows the place and round of a survival run that won no prize, and pays a fixed number of coins.
 * ShowPopup pushes the popup, stores the caller's callback and fills in the texts; OnCollect pays
 * and then goes through Dismiss, the same way out as closing without payment. Both check the
 * dismissed flag, which Dismiss sets, so payment and callback happen at most once per showing.
 */
#include "online/LeaderboardConsolationPopup.h"

#include <utility>

#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
// The quoted names are independent of the C++ ones: renaming a member alone leaves the name it is
// registered under unchanged.
const engine::ClassRegistration<LeaderboardConsolationPopup> registration{"LeaderboardConsolationPopup", [](auto& c) {
    c.Method("OnCollect", &LeaderboardConsolationPopup::OnCollect)
        .Method("Dismiss", &LeaderboardConsolationPopup::Dismiss)
        .Field("modeRound", &LeaderboardConsolationPopup::modeRound)
        .Field("positionText", &LeaderboardConsolationPopup::positionText)
        .Field("speechText", &LeaderboardConsolationPopup::speechText)
        .Field("coinSpawn", &LeaderboardConsolationPopup::coinSpawn)
        .Field("coinTemplate", &LeaderboardConsolationPopup::coinTemplate)
        .Field("popOnSound", &LeaderboardConsolationPopup::popOnSound)
        .Field("consolationPrize", &LeaderboardConsolationPopup::consolationPrize);
}};

// Only the number of coins seen flying, unrelated to the amount paid: the default prize of 100
// also sends 20.
constexpr int kFlyingCoins = 20;
constexpr float kSecondsPerCoin = 0.05f;
}  // namespace

// Returns null when the popup can't be opened, and the callback is then dropped without being run.
LeaderboardConsolationPopup* LeaderboardConsolationPopup::ShowPopup(const int position, const int round,
                                                                   DismissedCallback dismissed) {
    auto* popup = UIPopupMananger::ShowPopup<LeaderboardConsolationPopup>(Constants::Popups::LeaderboardConsolationPopup,
                                                                         UIMenuManager::StackOptions::Push);
    if (!popup) return nullptr;
    popup->dismissedAction = std::move(dismissed);
    popup->Show(position, round);
    return popup;
}

// The sound and each text are optional; one that isn't assigned is skipped and the others are
// still filled.
void LeaderboardConsolationPopup::Show(const int position, const int round) {
    if (popOnSound) SoundEffectManager::Play(popOnSound.Get(), GetGameObject(), 0.0f, 0);
    if (engine::RichText* text = speechText.Get())
        text->SetText(LocalisationManager::GetLocalisedString(
            "ID_LEADERBOARD_CONSOLATION", {VirtualCurrencyManager::GetCurrencyValue(StatID::CurrencyCoins, consolationPrize)}));
    // Positions count from zero, so position 0 is shown as place 1.
    if (engine::RichText* text = positionText.Get())
        text->SetText(LocalisationManager::GetLocalisedString("ID_LEADERBOARD_PRIZE_POPUP_POSITION",
                                                              {LocalisationManager::GetPlaceString(position + 1)}));
    if (engine::RichText* text = modeRound.Get())
        text->SetText(LocalisationManager::GetLocalisedString("ID_LEADERBOARD_PRIZE_POPUP_MODE_ROUND",
                                                              {engine::Format::Number(round, "#,##0")}));
}

void LeaderboardConsolationPopup::OnCollect() {
    // A second tap while the popup leaves pays nothing more.
    if (dismissed) return;
    // Without a template no coins fly, but the prize below is still paid. Without a spawn point
    // they start from the popup itself.
    if (const Coin* coin = coinTemplate.Get()) {
        const engine::Transform* spawn = coinSpawn.Get();
        const engine::Vector3 from = spawn ? spawn->GetPosition() : GetTransform()->GetPosition();
        coin->SpawnCoins(CoinTweenTarget::ArmouryCoinTweenTarget(), from, kFlyingCoins, kSecondsPerCoin, true,
                         UIMenuManager::UICamera(), false);
    }
    // Paid before Dismiss, because that runs the caller's callback, which can then count on the
    // payment having been made.
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins, consolationPrize,
                                           VirtualCurrencyManager::VirutalCurrencySourceType::SurvivalPrize);
    Dismiss();
}

void LeaderboardConsolationPopup::Dismiss() {
    if (dismissed) return;
    // Set before the callback runs, so a callback that calls Dismiss or OnCollect again returns at
    // once.
    dismissed = true;
    // The callback is moved out of the member before the call, leaving nothing behind to run a
    // second time. It runs before the popup is taken off the stack.
    if (DismissedCallback action = std::exchange(dismissedAction, {})) action();
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

}  // namespace zorvik
