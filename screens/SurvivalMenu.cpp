/*
 * Runs the survival menu: it draws the day's run, its prizes and the leaderboard, and starts a
 * run, paid or free. Account, load, score, connection and day changes all end in ResetMenu, which
 * redraws everything and asks for the player's leaderboard entry; the answer is drawn by
 * DisplayLeaderboard. Start and OnEnable share Enable, which subscribes, draws and starts two
 * tasks, one showing prizes and one watching the connection. The price and the required version
 * are static, so they are shared by all instances and can be updated without one.
 */
#include "screens/SurvivalMenu.h"

#include <algorithm>

#include "core/save/LoadSaveManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatID.h"
#include "core/startup/ApplicationVariables.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/UnbiasedTime.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/CaseMenuItemSimple.h"
#include "items/RewardCaseManager.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/SurvivalLevels.h"
#include "online/LeaderboardPopup.h"
#include "online/LeaderboardPrize.h"
#include "online/PlayFabManager.h"
#include "screens/PodiumMenuBackground.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/TZUIHelpers.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

int SurvivalMenu::survivalRunPrice = 1;
std::string SurvivalMenu::onlineRequiredVersion = ApplicationVariables::version;

namespace {

const engine::ClassRegistration<SurvivalMenu> registration{"SurvivalMenu", [](auto& c) {
    c.Method("TryStartSurvival", &SurvivalMenu::TryStartSurvival)
        .Method("ShowLeaderboard", &SurvivalMenu::ShowLeaderboard)
        .Method("DebugNextDay", &SurvivalMenu::DebugNextDay)
        .Method("DebugToday", &SurvivalMenu::DebugToday);
}};
// Repeats the initial values above; the two places have to be changed together.
const engine::Statics::Registration reset{"SurvivalMenu", [] {
    SurvivalMenu::survivalRunPrice = 1;
    SurvivalMenu::onlineRequiredVersion = ApplicationVariables::version;
}};

constexpr const char* kNoScore = "-----";
constexpr float kConnectionCheckSeconds = 2.0f;

void SetText(engine::RichText* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(engine::GameObject* object, const bool shown) {
    if (object) object->SetActive(shown);
}

bool Online() {
    return PlayFabManager::IsLoggedIn() && engine::Device::Reachability() != engine::InternetReachability::NotReachable;
}

void ShowCase(CaseMenuItemSimple* icon, RewardCase* shown, const bool greyScale) {
    if (icon) icon->SetCase(shown, greyScale);
}

void Grey(CaseMenuItemSimple* icon, const float amount) {
    if (icon) icon->SetGreyScalar(amount);
}

}  // namespace

void SurvivalMenu::OnRemoteSettingsUpdated() {
    // The current price is passed as the fallback, so an absent setting is meant to leave it as it
    // is. A price of 0 is accepted and makes every run free; a negative one is refused.
    const int price = RemoteSettingsHelper::GetInt("survivalRunPrice", survivalRunPrice);
    if (price < 0)
        engine::Log::Warning("survivalRunPrice " + std::to_string(price) + " is below 0; keeping " +
                             std::to_string(survivalRunPrice));
    else
        survivalRunPrice = price;
    onlineRequiredVersion = RemoteSettingsHelper::GetString("onlineRequiredVersion", onlineRequiredVersion);
}

bool SurvivalMenu::HasUpToDateAppVersion() { return ApplicationVariables::IsBuildNewerOrEqual(onlineRequiredVersion, -1); }

// The run is free until an attempt has been made. With the default price this gives 0 before the
// attempt and 1 after it.
int SurvivalMenu::GetPrice() const { return GameModeController::HasMadeSurvivalAttempt() ? survivalRunPrice : 0; }

void SurvivalMenu::TryStartSurvival() {
    // The update prompt is only for a logged-in player with an outdated build, and no longer
    // appears once this menu has started a run.
    if (onlinePopupShown || !PlayFabManager::IsLoggedIn() || HasUpToDateAppVersion()) {
        TryStartSurvivalInternal();
        return;
    }
    GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop);
    if (!popup) return;
    // The popup can outlive the menu, so its callback holds a Ref and checks it rather than using
    // this directly.
    const engine::Ref<SurvivalMenu> self = this;
    popup->ShowPopupAndTranslate(
        "ID_ONLINE_UPDATE_MESSAGE", "ID_PLAY_ANYWAY",
        [self] {
            if (SurvivalMenu* menu = self.Get()) menu->TryStartSurvivalInternal();
        },
        "ID_UPDATE", [] { TZUIHelpers::ShowStorePageStatic(); }, true);
}

void SurvivalMenu::TryStartSurvivalInternal() {
    if (starting) return;  // a run is already on its way: nothing is charged twice
    // Cleared by a failed purchase or by OnDisable. After a successful start it stays set, so
    // further presses do nothing while the menu remains enabled.
    starting = true;
    const int price = GetPrice();
    // A free run skips the purchase and goes straight to the step that the purchase callback would
    // reach.
    if (price == 0) {
        StartSurvival(true, "");
        return;
    }
    const engine::Ref<SurvivalMenu> self = this;
    // The purchase takes the price only after the callback started the run, and saves with it.
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyEnergy, price, "SurvivalRun", LocalisationManager::GetLocalisedString("ID_SURVIVAL_ENERGY_ITEM"),
        [self](const bool success, const std::string& error) {
            if (SurvivalMenu* menu = self.Get()) menu->StartSurvival(success, error);
        },
        true, "startSurvivalEnergy", true);
}

void SurvivalMenu::StartSurvival(const bool success, const std::string& /*error*/) {
    if (!success) {
        // Lets the player try again after a purchase that did not go through.
        starting = false;
        return;
    }
    onlinePopupShown = true;
    GameModeController::StartSurvivalRun("");
}

void SurvivalMenu::ShowLeaderboard() { LeaderboardPopup::ShowLeaderboard(kLeaderboardStatistic); }

void SurvivalMenu::DebugNextDay() {
    if (!DebugTarloZorvik::IsDebugBuild()) return;
    SurvivalLevels::DebugNextDay();
    // Redraws at once, since the run, the prizes and the round can all depend on the day just
    // moved.
    ResetMenu(false);
}

void SurvivalMenu::DebugToday() {
    if (!DebugTarloZorvik::IsDebugBuild()) return;
    SurvivalLevels::DebugToday();
    ResetMenu(false);
}

// The prize stays won until its popup closes (SurvivalLevels::AwardCompletionPrize), so a popup
// taken away before the collect, or a game ended then, hands it out again; never a second popup.
// It is the prize of the UTC day it was won on and counts for that day, also when it is shown on a
// later one.
void SurvivalMenu::AwardCompletionPrize() {
    if (SurvivalLevels::IsCompletionPrizeShowing()) return;
    // The date is read once and used for both calls, so the day marked as earned and the prize
    // handed out belong together.
    const engine::DateTime won = GameModeController::CompletionPrizeWonDate();
    GameModeController::SetSurvivalCompletionPrizeEarned(won);
    SurvivalLevels::AwardCompletionPrize(won);
}

void SurvivalMenu::DrawTimer() {
    SetText(timer.Get(), LocalisationManager::GetTimerString(GameModeController::GetSurvivalTimeLeft(), 2, 2, true));
}

void SurvivalMenu::ShowTargets(const int round, const bool greyScale) {
    CaseMenuItemSimple* icons[3] = {targetPrize1.Get(), targetPrize2.Get(), targetPrize3.Get()};
    for (int target = 0; target < 3; ++target) {
        // Icons run opposite to tiers: targetPrize1 takes tier 2, targetPrize2 tier 1 and
        // targetPrize3 tier 0. DisplayLeaderboard and the target scores rely on the same order.
        const LeaderboardPrize prize = SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(2 - target, round);
        ShowCase(icons[target], RewardCaseManager::GetCaseByRarity(prize.rewardCaseRarity), greyScale);
    }
}

void SurvivalMenu::ResetMenu(const bool forceTargetScoreUpdate) {
    // The time is read once, so the run and the prizes of today and tomorrow agree even if
    // midnight passes during the redraw.
    const engine::DateTime today = UnbiasedTime::UtcNow();
    const engine::DateTime tomorrow = today.AddDays(1.0);
    // Update compares this with the current date. If it were not stored here, the menu would be
    // reset on every frame after midnight.
    shownDay = today.Date();
    // Without a definition for the day, the previous picture, name and level count stay on screen.
    if (const SurvivalLevelsDefinition* run = SurvivalLevels::GetSurvivalDefinition(today)) {
        if (engine::Renderer* preview = previewImage.Get())
            if (engine::Material* material = preview->GetSharedMaterial()) material->SetMainTexture(run->previewImage.Get());
        SetText(levelsName.Get(), LocalisationManager::GetLocalisedString(run->nameId));
        SetText(levelsCount.Get(), std::to_string(run->levelCount));
    }
    DrawTimer();

    // Once the completion prize has been awarded, tomorrow's is shown in grey in its place.
    if (GameModeController::IsCompletionPrizeAwarded()) {
        Show(prizeToday.Get(), false);
        Show(prizeTomorrow.Get(), true);
        ShowCase(nextCompletionPrize.Get(), SurvivalLevels::GetSurvivalCompletionPrize(tomorrow), true);
    } else {
        Show(prizeToday.Get(), true);
        Show(prizeTomorrow.Get(), false);
        ShowCase(completionPrize.Get(), SurvivalLevels::GetSurvivalCompletionPrize(today), false);
    }

    // Placeholders stand until the leaderboard answers, and remain while offline.
    SetText(leaderboardPosition.Get(), kNoScore);
    SetText(leaderboardBestScore.Get(), kNoScore);
    // Remembered with the drawing, so ConnectionTask resets the menu only for a change that this
    // redraw has not yet seen.
    internetReachability = engine::Device::Reachability();

    const bool online = Online();
    Show(leaderboardOnline.Get(), online);
    Show(leaderboardTargetOnline.Get(), online);
    Show(leaderboardOffline.Get(), !online);
    Show(leaderboardTargetOffline.Get(), !online);
    if (online) {
        const engine::Ref<SurvivalMenu> self = this;
        // The request answers through a callback, by which time the menu may be gone; hence the
        // Ref, checked before drawing.
        PlayFabManager::GetLeaderboardEntry(kLeaderboardStatistic, [self](const engine::LeaderboardEntry* entry, int version) {
            // The row around a player without a score of their own is someone else's.
            if (entry && entry->playerId != PlayFabManager::PlayFabId()) entry = nullptr;
            if (SurvivalMenu* menu = self.Get()) menu->DisplayLeaderboard(entry, version);
        });
        SurvivalLevels::UpdateLeaderboardTargetScores(forceTargetScoreUpdate);
        ShowTargets(SurvivalLevels::GetRound(), false);
        // Full grey for all three, as no tier counts as won until the player's entry is known.
        for (CaseMenuItemSimple* icon : {targetPrize1.Get(), targetPrize2.Get(), targetPrize3.Get()}) Grey(icon, 1.0f);
    } else {
        ShowCase(competeOnlinePrizeTempter.Get(), RewardCaseManager::GetCaseByRarity(CaseRarity::Epic), false);
        Grey(competeOnlinePrizeTempter.Get(), 1.0f);
    }

    const int price = GetPrice();
    // The two tests are exact opposites for a whole number, so one of the icons shows and the
    // other is hidden.
    Show(energyIcon.Get(), price > 0);
    Show(freeIcon.Get(), price < 1);
}

void SurvivalMenu::DisplayLeaderboard(const engine::LeaderboardEntry* entry, const int version) {
    CaseMenuItemSimple* icons[3] = {targetPrize1.Get(), targetPrize2.Get(), targetPrize3.Get()};
    // No entry, a version of 0 and a score of 0 are all treated as having no result, and fall
    // through to the placeholders below.
    if (entry && version != 0 && entry->statValue != 0) {
        // Positions count from 0, so position 0 is shown as first place.
        SetText(leaderboardPosition.Get(), LocalisationManager::GetPlaceString(entry->position + 1));
        SetText(leaderboardBestScore.Get(), engine::Format::Number(entry->statValue, "#,##0"));
        GameModeController::CurrentBestSurvivalScore = entry->statValue;
        // Drawn again for the version that the answer belongs to; ResetMenu had used the current
        // round.
        ShowTargets(version, false);
        // Only the tier the position would win shows in colour; icons hold tiers 2, 1, 0.
        int wonTier = -1;
        // The search starts at tier 0 and stops at the first one whose limit the position meets.
        // If the limits were 0, 9 and 99, position 50 would win tier 2 and colour targetPrize1,
        // while position 0 would win tier 0 and colour targetPrize3.
        for (int tier = 0; tier < SurvivalLevels::kTiers && wonTier < 0; ++tier)
            if (SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(tier, version).requiredPosition >= entry->position)
                wonTier = tier;
        // If no tier was won, wonTier is still -1, which matches none of 2, 1 and 0, so all icons
        // stay grey.
        for (int target = 0; target < 3; ++target) Grey(icons[target], 2 - target == wonTier ? 0.0f : 1.0f);
        OnLeaderboardTargetScoresUpdated();
        GameModeController::SetPendingSurvivalPosition(entry->position, version);
        return;
    }
    SetText(leaderboardPosition.Get(), kNoScore);
    SetText(leaderboardBestScore.Get(), kNoScore);
    for (CaseMenuItemSimple* icon : icons) Grey(icon, 1.0f);
    OnLeaderboardTargetScoresUpdated();
}

// Fills the three target rows with score, place and animation. It runs both on its own event and
// after each leaderboard answer, so it reads everything afresh and must bear repeated calls.
void SurvivalMenu::OnLeaderboardTargetScoresUpdated() {
    const int round = SurvivalLevels::GetRound();
    engine::RichText* scores[3] = {leaderboardTargetScore1.Get(), leaderboardTargetScore2.Get(),
                                   leaderboardTargetScore3.Get()};
    engine::RichText* places[3] = {leaderboardTargetPlace1.Get(), leaderboardTargetPlace2.Get(),
                                   leaderboardTargetPlace3.Get()};
    static constexpr const char* kLoops[3] = {"Loop1", "Loop2", "Loop3"};
    for (int target = 0; target < 3; ++target) {
        const LeaderboardPrize prize = SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(2 - target, round);
        SetText(scores[target], prize.GetTargetScoreString());
        SetText(places[target], prize.GetLocalisedSurvivalMenuName());
        if (engine::Animator* animator = targetAnimators[static_cast<size_t>(target)].Get()) {
            // Goes back to the start of the default state first, so a loop from an earlier call
            // does not go on for a row whose score is no longer valid.
            animator->Play("Default", 0, 0.0f);
            if (prize.requiredScoreValid) animator->SetTrigger(kLoops[target]);
        }
    }
}

void SurvivalMenu::OnAccountInfoChanged() { ResetMenu(false); }

void SurvivalMenu::OnPostLoad() { ResetMenu(false); }

void SurvivalMenu::OnLeaderboardScoreUpdated() { ResetMenu(false); }

// Hands out prizes one popup at a time for as long as the task runs. Each wait yields at least one
// frame before it looks for a popup, so the loop cannot block the game.
engine::Task SurvivalMenu::PrizeTask() {
    while (true) {
        do co_await engine::NextFrame{};
        while (UIPopupMananger::IsShowingPopup());
        if (GameModeController::CompletionPrizeWon) AwardCompletionPrize();
        // Waits again, since the completion prize may just have opened a popup; a pending
        // leaderboard prize comes only after that has closed.
        do co_await engine::NextFrame{};
        while (UIPopupMananger::IsShowingPopup());
        if (SurvivalLevels::HasPendingPrize()) SurvivalLevels::ShowPrize();
        co_await engine::NextFrame{};
    }
}

engine::Task SurvivalMenu::ConnectionTask() {
    while (true) {
        const engine::InternetReachability now = engine::Device::Reachability();
        // The comparison is with the state stored by the last redraw, so a steady connection costs
        // nothing but the check. Pending prizes are updated before the menu is drawn.
        if (now != internetReachability) {
            internetReachability = now;
            GameModeController::UpdatePendingPrizes();
            ResetMenu(false);
        }
        co_await engine::WaitRealSeconds{kConnectionCheckSeconds};
    }
}

void SurvivalMenu::Awake() {
    // These two subscriptions last until OnDestroy, so new settings and target scores also arrive
    // while the menu is disabled. Those made in Enable end with OnDisable.
    RemoteSettingsHelper::Updated.Add(&SurvivalMenu::OnRemoteSettingsUpdated);
    SurvivalLevels::onLeaderboardTargetScoresUpdated.Add(this, &SurvivalMenu::OnLeaderboardTargetScoresUpdated);
}

void SurvivalMenu::Start() {
    // OnEnable comes before Start on the first activation and does nothing then, so the set-up
    // runs once, from here. Later activations go through OnEnable alone.
    started = true;
    Enable();
}

void SurvivalMenu::OnEnable() {
    if (started) Enable();
}

void SurvivalMenu::Enable() {
    if (GameModeController::CompletionPrizeWon) AwardCompletionPrize();
    PodiumMenuBackground::SetMapState();
    // Guards against adding the handlers twice, which would reset the menu twice for each event.
    if (!subscribed) {
        PlayFabManager::onAccountInfoChanged.Add(this, &SurvivalMenu::OnAccountInfoChanged);
        LoadSaveManager::onPostLoad.Add(this, &SurvivalMenu::OnPostLoad);
        GameModeController::onLeaderboardScoreUpdated.Add(this, &SurvivalMenu::OnLeaderboardScoreUpdated);
        subscribed = true;
    }
    ResetMenu(false);
    GameModeController::SelectedMode(GameMode::Survival);
    PodiumMenuBackground::SpawnArmouryLights();
    // Ends the tasks of an earlier activation first, so that no second copy of either one runs
    // beside the new ones.
    StopAllTasks();
    StartTask(PrizeTask());
    StartTask(ConnectionTask());
}

void SurvivalMenu::Update() {
    DrawTimer();
    // A time left to the next midnight never reaches 0, so the shown day is compared too.
    if (GameModeController::GetSurvivalTimeLeft().Ticks() <= 0 || UnbiasedTime::UtcNow().Date() != shownDay) {
        GameModeController::UpdatePendingPrizes();
        // Asks for the target scores to be updated by force, as the old ones belong to the day
        // that ended. The call also stores the new shownDay.
        ResetMenu(true);
    }
}

void SurvivalMenu::OnDisable() {
    // A run that was started leaves the flag set, so it is cleared here for the next time the menu
    // opens.
    starting = false;
    if (!subscribed) return;
    PlayFabManager::onAccountInfoChanged.Remove(this, &SurvivalMenu::OnAccountInfoChanged);
    LoadSaveManager::onPostLoad.Remove(this, &SurvivalMenu::OnPostLoad);
    GameModeController::onLeaderboardScoreUpdated.Remove(this, &SurvivalMenu::OnLeaderboardScoreUpdated);
    subscribed = false;
}

void SurvivalMenu::OnDestroy() {
    // Undoes the two subscriptions from Awake; the others have their own removal in OnDisable.
    RemoteSettingsHelper::Updated.Remove(&SurvivalMenu::OnRemoteSettingsUpdated);
    SurvivalLevels::onLeaderboardTargetScoresUpdated.Remove(this, &SurvivalMenu::OnLeaderboardTargetScoresUpdated);
}

}  // namespace zorvik
