/*
 * Shows the end-of-run pages and pays out what the run earned. Tally picks the pages by game mode:
 * TallyMedals fills the stars and waits for the continue button, then TallyRewards counts up
 * coins, gems and points, may offer a doubler, and pours the points into the meters. The stat
 * counters hold the numbers on display, while payments go through the OwedTallyRewards record in
 * owedId. Button and advertisement callbacks reach the waiting coroutines through static flags.
 * The coroutines check a reference to the screen after their waits before touching members.
 */
#include "screens/TallyScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "audiofx/EffectDefinition.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/MergeMethod.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/save/StatIdHelper.h"
#include "economy/AdManager.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/RewardCaseManager.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/Objective.h"
#include "missions/ZorvikMeterManager.h"
#include "screens/OwedTallyRewards.h"
#include "screens/TallyStar.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// Raised at the start of either tally page and lowered when TallyRewards ends, when the screen is
// disabled, or by Reset.
bool TallyScreen::IsTallying = false;
// The flags below are polled by lambdas that capture no screen, and static callbacks write them.
// The coroutine sets each to its waiting value before it waits.
bool TallyScreen::waitForContinueToRewards = false;
bool TallyScreen::waitingForDoubler = true;
// Meaningful once waitingForDoubler is false: true means the video's reward came, false that the
// plain rewards stand.
bool TallyScreen::adRewardDoubler = false;
const std::string TallyScreen::RewardDoublerPlacementId = "rewardDoubler";

namespace {
const engine::ClassRegistration<TallyScreen> registration{"TallyScreen", [](auto& c) {
    c.Method("ContinuePressed", &TallyScreen::ContinuePressed)
        .Method("RewardDoublerClicked", &TallyScreen::RewardDoublerClicked)
        .Method("DoublerNoThanksPressed", &TallyScreen::DoublerNoThanksPressed)
        .Method("TargetScore1StarPressed", &TallyScreen::TargetScore1StarPressed)
        .Method("TargetScore2StarPressed", &TallyScreen::TargetScore2StarPressed)
        .Method("TargetScore3StarPressed", &TallyScreen::TargetScore3StarPressed);
}};
const engine::Statics::Registration reset{"TallyScreen", [] { TallyScreen::Reset(); }};

// Animations compare elapsed game time with this rather than counting frames, so their length does
// not depend on the frame rate.
double Now() { return engine::Time::GameTime(); }

float Clamp01(const double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }

// Quick at first and slowing toward the end: t = 0.5 gives about 0.71.
float EaseOut(const float t) { return std::sin(t * std::numbers::pi_v<float> * 0.5f); }

float Lerp(const float a, const float b, const float t) { return a + (b - a) * t; }

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (object) object->SetActive(shown);
}

void SetButton(const engine::Ref<UIElement>& button, const bool enabled, const bool instant) {
    if (!button) return;
    if (enabled)
        button->Enable(instant);
    else
        button->Disable(instant);
}

void Emitting(const engine::Ref<SharedParticleEmitter>& emitter, const bool on) {
    if (emitter) emitter->emitOnUpdate = on;
}

bool MenusTransitioning() {
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    return manager && manager->Transitioning();
}

// A missing level gives a target of 0, which TallyMedals turns into an empty star.
int LevelTarget(const LevelDefinition* level, const int index) { return level ? level->TargetScore(index) : 0; }

bool LevelTargetReached(const LevelDefinition* level, const int index) {
    return level && level->TargetScoreComplete(index);
}
}  // namespace

// ---- set-up and buttons

void TallyScreen::Awake() {
    // The first three counters hold the run's results, which the tallies read; TallyMedals also
    // adds its medal gems to levelGemsCounter. The tally screen counters further down are written
    // frame by frame as the displayed numbers.
    scoreCounter = StatCounter::GetStatCounter(StatID::ModeRunScore);
    levelCoinsCounter = StatCounter::GetStatCounter(StatID::ModeRunCoins);
    levelGemsCounter = StatCounter::GetStatCounter(StatID::ModeRunGems);
    targetScoreCounter = StatCounter::GetStatCounter(StatID::TallyScreenHighscore);
    tallyLevelScoreCounter = StatCounter::GetStatCounter(StatID::TallyScreenEarnedScore);
    levelZorvikCounter = StatCounter::GetStatCounter(StatID::TallyScreenEarnedZorvik);
    tallyLevelCoinCounter = StatCounter::GetStatCounter(StatID::TallyScreenEarnedCoins);
    tallyLevelGemsCounter = StatCounter::GetStatCounter(StatID::TallyScreenEarnedGems);
    coinsZorvikMeterCounter = StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter);
    // The coins meter carries on from its earlier value, which TallyRewards reads as its starting
    // point, so it is registered as a saved stat.
    SaveStatsManager::RegisterSaveStat(StatIdHelper::Name(StatID::TallyCoinsZorvikMeter), MergeMethod::Max);

    if (xpBarFillRenderer) {
        // The meters change the texture scale, which on the shared material would show on
        // everything else using it. Both bars therefore share one private copy, and whichever
        // meter was drawn last decides its scale.
        if (const engine::Material* source = xpBarFillRenderer->GetSharedMaterial()) {
            xpBarFillMaterial = engine::World::CreateAsset<engine::Material>(*source);
            xpBarFillRenderer->SetSharedMaterial(xpBarFillMaterial.Get());
            if (zorvikCoinsBarRenderer) zorvikCoinsBarRenderer->SetSharedMaterial(xpBarFillMaterial.Get());
        }
    }
    for (const engine::Ref<TallyStar>* medal : {&medal1, &medal2, &medal3})
        if (*medal) (*medal)->medalFilledSound(medalSound.Get());
    RemoteSettingsHelper::Updated.Add(this, &TallyScreen::OnRemoteSettingsUpdated);
    // Called once directly, so that the chance is read now and not just at the next settings
    // update.
    OnRemoteSettingsUpdated();
}

void TallyScreen::OnRemoteSettingsUpdated() {
    // The present chance is passed as the fallback, so a setting that is not there leaves it as it
    // was.
    tallyDoublerChance = RemoteSettingsHelper::GetFloat("adsTallyDoublerChance", tallyDoublerChance);
}

void TallyScreen::OnEnable() { HidePanelsAndButtons(false); }

void TallyScreen::OnDisable() {
    // A tally cut short never reaches the end of TallyRewards, where the flag is otherwise
    // lowered.
    IsTallying = false;
    StopChargeVoice(true);
    // TallyMedals leaves its gem icons in place when it finishes, so they are cleared here. An
    // icon may already be gone, hence the check.
    for (const engine::Ref<engine::GameObject>& icon : spawnedGemIcons)
        if (engine::GameObject* shown = icon.Get()) engine::Object::Destroy(shown);
    spawnedGemIcons.clear();
}

void TallyScreen::HidePanelsAndButtons(const bool instant) {
    for (const engine::Ref<engine::GameObject>* panel :
         {&scoresPanel, &rewardsDoubledObject, &xpPanelObject, &rewardsPanel, &coinPile, &zorvikCoinsObject})
        SetShown(*panel, false);
    for (const engine::Ref<UIElement>* button : {&continueButton, &doublerButton, &noThanksButton})
        SetButton(*button, false, instant);
}

// Releases the wait at the end of TallyMedals. That method lowers the flag before enabling the
// button, so an earlier press does not count.
void TallyScreen::ContinuePressed() { waitForContinueToRewards = true; }

// The three stars map to target indices 0, 1 and 2.
void TallyScreen::TargetScore1StarPressed() { ShowStarHelp(LevelTarget(LevelController::CurrentLevel(), 0)); }
void TallyScreen::TargetScore2StarPressed() { ShowStarHelp(LevelTarget(LevelController::CurrentLevel(), 1)); }
void TallyScreen::TargetScore3StarPressed() { ShowStarHelp(LevelTarget(LevelController::CurrentLevel(), 2)); }

void TallyScreen::ShowStarHelp(const int target) {
    GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Push);
    if (!popup) return;
    // The number is grouped by thousands, so a target of 12500 reads 12,500 inside the help
    // sentence.
    const std::string zorvik = LocalisationManager::GetPluralString(target, "PLURAL_ZORVIK", true, "#,##0", " ");
    popup->Show(LocalisationManager::GetLocalisedString("[ID_MISSION_MEDAL_TARGETSCORE_HELP]", {zorvik}), "", nullptr,
                "", nullptr, true, "");
}

void TallyScreen::RewardDoublerClicked() {
    // With no video ready, the popup's button ends the wait. adRewardDoubler stays false from when
    // the offer was made, so the tally goes on with plain rewards.
    if (!AdManager::HasRewardedVideoReady(RewardDoublerPlacementId)) {
        if (GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Pop))
            popup->ShowPopupAndTranslate("ID_NO_REWARD_ADS_AVAILABLE", "ID_OK", [] { waitingForDoubler = false; }, "",
                                         nullptr, false);
        return;
    }
    // All three callbacks lower waitingForDoubler. TallyRewards waits on it without a time limit,
    // so an outcome that left it raised would hold the tally there.
    AdManager::ShowRewardedVideo(RewardDoublerPlacementId, &TallyScreen::RewardDoublerAdReward,
                                 &TallyScreen::RewardDoublerCanceled, &TallyScreen::RewardDoublerCanceled);
}

// Declining is handled exactly like a cancelled video.
void TallyScreen::DoublerNoThanksPressed() { RewardDoublerCanceled(); }

// The doubled share is owed from the video's reward, which the advertisement's disk write follows.
void TallyScreen::RewardDoublerAdReward() {
    // This handler is static and has no screen to ask for owedId, so it doubles the record
    // currently held. TallyRewards then animates the doubling but does not double the record
    // itself.
    adRewardDoubler = true;
    waitingForDoubler = false;
    OwedTallyRewards::Double(OwedTallyRewards::Held());
}

void TallyScreen::RewardDoublerCanceled() {
    adRewardDoubler = false;
    waitingForDoubler = false;
}

// ---- drawing

void TallyScreen::SetZorvikMeter(const float current, const float target) {
    // Capped so that the text never passes the target: 1500 of 1000 reads 1,000/1,000.
    const float shown = std::min(current, target);
    if (xpBarText)
        xpBarText->SetText(engine::Format::Number(static_cast<int>(shown), "#,##0") + "/" +
                           engine::Format::Number(static_cast<int>(target), "#,##0"));
    // A target of 0 or less draws an empty bar rather than dividing by it.
    const float fraction = target > 0.0f ? Clamp01(shown / target) : 0.0f;
    if (xpBarFill) {
        xpBarFill->SetLocalScale({fraction, 1.0f, 1.0f});
        // An empty bar is switched off instead of being drawn at zero width.
        xpBarFill->GetGameObject()->SetActive(fraction > 0.0f);
    }
    // The texture shrinks with the bar, so its pattern keeps its size instead of being squeezed.
    if (xpBarFillMaterial) xpBarFillMaterial->SetMainTextureScale({fraction, 1.0f});
}

// Draws like SetZorvikMeter, but the text gives just the current value without the maximum.
void TallyScreen::SetZorvikCoinsMeter(const float current, const float maximum) {
    const float shown = std::min(current, maximum);
    if (zorvikCoinsText) zorvikCoinsText->SetText(engine::Format::Number(static_cast<int>(shown), "#,##0"));
    const float fraction = maximum > 0.0f ? Clamp01(shown / maximum) : 0.0f;
    if (zorvikCoinsFill) {
        zorvikCoinsFill->SetLocalScale({fraction, 1.0f, 1.0f});
        zorvikCoinsFill->GetGameObject()->SetActive(fraction > 0.0f);
    }
    if (xpBarFillMaterial) xpBarFillMaterial->SetMainTextureScale({fraction, 1.0f});
}

// Sets the heading and targetScoreCounter together; TallyMedals later compares the score with that
// counter. Below the third target they name the next one, from there on the best score. With no
// level the third target counts as 0, so even a best of 0 takes the second branch.
void TallyScreen::ShowTargetHeading(const int highScore) {
    const LevelDefinition* level = LevelController::CurrentLevel();
    // The index is kept at 0 or above because it becomes part of the text key: index 1 gives the
    // ending 01.
    const int index = level ? std::max(0, level->NextScoreTargetIndex()) : 0;
    if (highScore < LevelTarget(level, 2)) {
        if (highScoreHeading)
            highScoreHeading->SetText(
                LocalisationManager::GetLocalisedString("ID_TARGETSCORE_MISSION_" + engine::Format::Number(index, "00")));
        targetScoreCounter->SetIntValue(level ? level->NextScoreTarget() : 0);
    } else {
        if (highScoreHeading) highScoreHeading->SetText(LocalisationManager::GetLocalisedString("ID_HIGHSCORE_MISSION"));
        targetScoreCounter->SetIntValue(highScore);
    }
}

// Plays a counting sound when the displayed value changes, at most once per interval. An interval
// of 0 lets each change sound. The pitch runs from the sound's lowest at pitchT 0 to its highest
// at 1, and UI sounds ignore it.
void TallyScreen::Tick(Ticker& ticker, const int value, SoundEffectDefinition* sound, engine::GameObject* on,
                       const float interval, const float pitchT, const bool asUISound) {
    if (value == ticker.lastValue) return;
    // Remembered before the interval test, so a change that comes too soon is dropped and not
    // sounded late.
    ticker.lastValue = value;
    if (Now() - ticker.lastTime < interval) return;
    ticker.lastTime = Now();
    if (!sound) return;
    if (asUISound) {
        SoundEffectManager::PlayUISound(sound, on);
        return;
    }
    if (SoundEffectInstance* voice = SoundEffectManager::Play(sound, on, 0.0f, 0))
        voice->Pitch(Lerp(sound->pitchRange.Min(), sound->pitchRange.Max(), pitchT));
}

// Passing false stops the sound but keeps the reserved voice for the next fill. Passing true also
// gives the voice back, after which chargeSource is empty until TallyRewards fetches another.
void TallyScreen::StopChargeVoice(const bool release) {
    if (!chargeSource) return;
    chargeSource->Stop();
    if (!release) return;
    chargeSource->Release();
    chargeSource.Reset();
}

// ---- the tallies

engine::Task TallyScreen::Tally() {
    // The screen can be destroyed while the coroutine is suspended. The reference then tests
    // false, and the coroutine must leave without touching a member.
    const engine::Ref<TallyScreen> self = this;
    // The game-mode controller owes the run's rewards as the run ends; a tally started on its own
    // owes them here. Every payment below goes through the record.
    std::optional<OwedTallyRewards::Hold> own;
    owedId = OwedTallyRewards::Held();
    // An id of 0 means that no record is held. The hold made here lives in this coroutine's frame,
    // so it lasts until Tally ends.
    if (owedId == 0) owedId = own.emplace(OwedTallyRewards::Owe()).id;
    switch (GameModeController::SelectedMode()) {
        case GameMode::Story:
            // Medals come first because each new one adds a gem to the counter that TallyRewards
            // reads.
            co_await TallyMedals();
            if (!self) co_return;
            co_await TallyRewards();
            break;
        case GameMode::Survival:
            // Survival has no medal page, which is where a story run stores its high score, so it
            // is stored here.
            GameModeController::SetHighScore(scoreCounter->IntValue());
            co_await TallyRewards();
            break;
        case GameMode::None:
        default: break;
    }
}

// Fills the stars while the score counts up, grants a gem for each medal reached for the first
// time, stores the high score and waits for the continue button.
engine::Task TallyScreen::TallyMedals() {
    const engine::Ref<TallyScreen> self = this;
    const LevelDefinition* level = LevelController::CurrentLevel();
    TallyStar* stars[3] = {medal1.Get(), medal2.Get(), medal3.Get()};

    IsTallying = true;
    // Must be read before the new score is stored further down. Medals from earlier runs start
    // full and give no second gem.
    bool reachedBefore[3];
    for (int i = 0; i < 3; ++i) {
        reachedBefore[i] = LevelTargetReached(level, i);
        if (stars[i]) stars[i]->SetFill(reachedBefore[i] ? 1.0f : 0.0f);
    }
    ShowTargetHeading(level ? level->GetHighScore() : 0);

    tallyLevelScoreCounter->SetIntValue(0);
    Emitting(particles, false);
    Emitting(zorvikCoinsParticles, false);
    SetShown(scoresPanel, true);
    for (const engine::Ref<UIElement>* button : {&continueButton, &doublerButton, &noThanksButton})
        SetButton(*button, false, true);
    for (const engine::Ref<engine::GameObject>* panel : {&rewardsDoubledObject, &xpPanelObject, &rewardsPanel, &zorvikCoinsObject})
        SetShown(*panel, false);
    SetShown(coinPile, true);

    // Sound and counting start once the menus have settled, so the player sees them from the
    // beginning.
    co_await engine::WaitWhile([] { return MenusTransitioning(); });
    if (!self) co_return;
    SoundEffectManager::PlayUISound(scoresOnSound.Get(), GetGameObject());
    SetShown(scoresPanel, true);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;

    const int score = scoreCounter->IntValue();
    float fraction[3];
    for (int i = 0; i < 3; ++i) {
        const int target = LevelTarget(level, i);
        // A target below 1 leaves its star empty and avoids a division by zero. A score of 600
        // against targets of 500, 1000 and 2000 gives 1, 0.6 and 0.3.
        fraction[i] = target < 1 ? 0.0f : Clamp01(static_cast<double>(score) / target);
    }
    SoundEffectDefinition::ResetClipSelection(medalSound.Get());
    bool gemGiven[3] = {reachedBefore[0], reachedBefore[1], reachedBefore[2]};
    // A star takes part when the one before it is full. With fractions 1, 0.6 and 0.3, two stars
    // fill and the third does not move.
    const int starsFilling = fraction[1] >= 1.0f ? 3 : fraction[0] >= 1.0f ? 2 : 1;
    Ticker scoreTick;
    const double start = Now();
    // The count takes 1.0 s and the loop 1.2 s, which leaves frames at t = 1, where the last star
    // reaches full progress.
    while (Now() - start < 1.2) {
        const float t = Clamp01((Now() - start) / 1.0);
        // The number follows the eased curve, while the stars below follow t evenly.
        const int shown = static_cast<int>(static_cast<float>(score) * EaseOut(t));
        tallyLevelScoreCounter->SetIntValue(shown);
        Tick(scoreTick, shown, tallyScoreSound.Get(), scoreCounterSoundObject.Get(), tallyScoreSoundInterval, t, false);
        for (int i = 0; i < starsFilling; ++i) {
            // Each filling star gets an equal slice of the time, one after another. With two stars
            // at t = 0.75 the first has progress 1 and the second 0.5, so a fraction of 0.6 is
            // drawn as 0.3.
            const float progress = Clamp01(static_cast<double>(t) * starsFilling - i);
            TallyStar* star = stars[i];
            if (reachedBefore[i]) {
                if (star) star->Fill(1.0f, progress);
                continue;
            }
            if (star) star->Fill(fraction[i] * progress, progress);
            // Later frames meet the same condition again, and gemGiven keeps the medal from paying
            // more than once.
            if (fraction[i] >= 1.0f && progress >= 1.0f && !gemGiven[i]) {
                gemGiven[i] = true;
                if (gemMedalRewardIcon && star)
                    spawnedGemIcons.emplace_back(engine::Instantiate(gemMedalRewardIcon.Get(), star->GetTransform()->GetPosition(),
                                                                     engine::Quaternion::Identity(), GetTransform()));
                // The counter feeds the number TallyRewards shows, and the record carries the
                // payment. The two must change together or the screen and the wallet would
                // disagree.
                levelGemsCounter->Add(1);
                OwedTallyRewards::GrantMedalRating(owedId);
            }
        }
        co_await engine::NextFrame{};
        if (!self) co_return;
    }

    tallyLevelScoreCounter->SetIntValue(score);
    for (int i = 0; i < 3; ++i) {
        if (reachedBefore[i]) {
            if (stars[i]) stars[i]->Fill(1.0f, 1.0f);
            continue;
        }
        if (stars[i]) stars[i]->Fill(fraction[i], 1.0f);
        break;
    }
    // The medals the score reached, not the stars that moved; nothing reached, nothing raised.
    const int medalsReached = static_cast<int>(std::count_if(fraction, fraction + 3, [](float f) { return f >= 1.0f; }));
    if (medalsReached > 0) Objective::TriggerObjectiveEvent("MedalsEarned", static_cast<float>(medalsReached));
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;

    // Read before SetHighScore, since afterwards the gain could no longer be worked out. A score
    // of 1200 over a best of 900 reports 300, and a first score reports nothing.
    const int previousBest = level ? level->GetHighScore() : 0;
    GameModeController::SetHighScore(score);
    if (score > previousBest && previousBest > 0)
        Objective::TriggerObjectiveEvent("Highscore", static_cast<float>(score - previousBest));
    const int best = std::max(score, previousBest);
    // The counter still holds the number shown since the page opened: the next target, or the old
    // best once all targets were met. Equalling it does not count as beating it.
    if (targetScoreCounter->IntValue() < score) {
        ShowTargetHeading(best);
        SoundEffectManager::PlayUISound(missionBestSound.Get(), GetGameObject());
        if (animator && highScoreAnimation) animator->Play(highScoreAnimation->GetName(), 0, 0.0f);
        // Without a clip the wait is 0 s and the page goes straight on.
        co_await engine::WaitSeconds{highScoreAnimation ? highScoreAnimation->GetLength() : 0.0f};
        if (!self) co_return;
    }

    // Lowered before the button is enabled, or a press left over from before would skip the wait.
    waitForContinueToRewards = false;
    SetButton(continueButton, true, false);
    SoundEffectManager::PlayUISound(continueButtonOnSound.Get(), GetGameObject());
    // The wait for the button has no time limit, so the medals and the high score are saved before
    // it begins.
    LoadSaveManager::Save();
    co_await engine::WaitUntil([] { return waitForContinueToRewards; });
    if (!self) co_return;
    SetButton(continueButton, false, false);
    SoundEffectManager::PlayUISound(continueButtonPressedSound.Get(), GetGameObject());
    SetShown(scoresPanel, false);
}

// Counts up coins, gems and points, settles the doubler offer, grants coins and gems, and then
// pours the owed points into the case meter and what is left into the coins meter. The doubler has
// to be settled before any grant, because it changes what the record owes.
engine::Task TallyScreen::TallyRewards() {
    const engine::Ref<TallyScreen> self = this;
    // Working copies of the meter's state, which FillMeter moves forward by reference as cases are
    // earned.
    int meterProgress = ZorvikMeterManager::Progress();
    int meterTarget = ZorvikMeterManager::Target();
    SetZorvikMeter(static_cast<float>(meterProgress), static_cast<float>(meterTarget));
    IsTallying = true;
    // Used for the count-up; the amount poured later is taken from the record.
    const int points = scoreCounter->IntValue();
    int coinsMeterStart = coinsZorvikMeterCounter->IntValue();
    // A meter that was filled in an earlier tally is left at its full value, so a new round starts
    // from 0 here.
    if (coinsMeterStart >= coinsMeterFull) coinsMeterStart = 0;
    SetZorvikCoinsMeter(static_cast<float>(coinsMeterStart), static_cast<float>(coinsMeterFull));
    tallyLevelScoreCounter->SetIntValue(0);
    Emitting(particles, false);
    Emitting(zorvikCoinsParticles, false);
    SetShown(scoresPanel, false);
    for (const engine::Ref<UIElement>* button : {&continueButton, &doublerButton, &noThanksButton})
        SetButton(*button, false, true);
    SetShown(rewardsDoubledObject, false);
    SetShown(xpPanelObject, false);
    SetShown(rewardsPanel, true);
    SetShown(zorvikCoinsObject, false);
    SetShown(coinPile, true);

    co_await engine::WaitWhile([] { return MenusTransitioning(); });
    if (!self) co_return;

    // The random draw is made only when a video could be offered at all.
    const bool offerDoubler = AdManager::HasRewardedVideoReady(RewardDoublerPlacementId) &&
                              !LevelController::FailedMission && engine::Random::Value() <= tallyDoublerChance;
    // While the doubler is on offer both meters stay hidden. Otherwise the case meter shows if a
    // case slot is free, and the coins meter if none is.
    const bool meterPanel = !offerDoubler && RewardCaseManager::HasEmptyCaseSlot();
    SetShown(xpPanelObject, meterPanel);
    SetShown(zorvikCoinsObject, !offerDoubler && !meterPanel);

    levelZorvikCounter->SetIntValue(0);
    tallyLevelCoinCounter->SetIntValue(0);
    tallyLevelGemsCounter->SetIntValue(0);
    // Read after the medal page, so the gems earned there are included.
    const int coins = levelCoinsCounter->IntValue();
    const int gems = levelGemsCounter->IntValue();

    SoundEffectDefinition::ResetClipSelection(tallyCoinSound.Get());
    Ticker coinTick;
    double start = Now();
    // The count lasts 1.0 s and the last 0.1 s holds the full number. The exact value is set again
    // after the loop, since the last frame may fall before the end.
    while (Now() - start < 1.1) {
        const float t = Clamp01((Now() - start) / 1.0);
        const int shown = static_cast<int>(static_cast<float>(coins) * t);
        tallyLevelCoinCounter->SetIntValue(shown);
        Tick(coinTick, shown, tallyCoinSound.Get(), coinCounterSoundObject.Get(), tallyCoinSoundInterval, t, false);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    tallyLevelCoinCounter->SetIntValue(coins);

    SoundEffectDefinition::ResetClipSelection(tallyGemSound.Get());
    Ticker gemTick;
    start = Now();
    // Each gem takes 0.33 s and the loop adds one more step: three gems count for 0.99 s and the
    // loop ends at 1.32 s.
    const double gemSeconds = gems * 0.33;
    while (Now() - start < (gems + 1) * 0.33) {
        // With no gems gemSeconds is 0, so t is set to 0 instead of dividing by it. The loop still
        // lasts one step of 0.33 s.
        const float t = gems > 0 ? Clamp01((Now() - start) / gemSeconds) : 0.0f;
        const int shown = static_cast<int>(static_cast<float>(gems) * t);
        tallyLevelGemsCounter->SetIntValue(shown);
        // The interval of 0 lets each new gem be heard, where coins and points are thinned out.
        Tick(gemTick, shown, tallyGemSound.Get(), coinCounterSoundObject.Get(), 0.0f, t, true);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    tallyLevelGemsCounter->SetIntValue(gems);

    SoundEffectDefinition::ResetClipSelection(tallyScoreSound.Get());
    Ticker pointTick;
    start = Now();
    while (Now() - start < 1.1) {
        const float t = Clamp01((Now() - start) / 1.0);
        const int shown = static_cast<int>(static_cast<float>(points) * t);
        levelZorvikCounter->SetIntValue(shown);
        Tick(pointTick, shown, tallyScoreSound.Get(), scoreCounterSoundObject.Get(), tallyScoreSoundInterval, t, false);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    levelZorvikCounter->SetIntValue(points);

    if (offerDoubler) {
        SetButton(doublerButton, true, false);
        SetButton(noThanksButton, true, false);
        SoundEffectManager::PlayUISound(doubleButtonOnSound.Get(), GetGameObject());
        // Nothing suspends between enabling the buttons and this line, so no press can come before
        // the flags are set.
        waitingForDoubler = true;
        adRewardDoubler = false;
        AdManager::LogRewardedVideoOffered(RewardDoublerPlacementId);
        co_await engine::WaitWhile([] { return waitingForDoubler; });
        if (!self) co_return;
        SetButton(doublerButton, false, false);
        SetButton(noThanksButton, false, false);
        if (adRewardDoubler) {
            SetShown(rewardsDoubledObject, true);
            if (animator && rewardsDoubledAnimation) animator->Play(rewardsDoubledAnimation->GetName(), 0, 0.0f);
            SoundEffectManager::PlayUISound(doublerSound.Get(), GetGameObject());
            co_await engine::WaitSeconds{rewardsDoubledAnimation ? rewardsDoubledAnimation->GetLength() : 0.0f};
            if (!self) co_return;
            // Starting values for the display; the record was already doubled when the video's
            // reward arrived. Forty coins show 60 halfway and end at 80.
            const int c = levelCoinsCounter->IntValue();
            const int g = levelGemsCounter->IntValue();
            const int p = levelZorvikCounter->IntValue();
            Objective::TriggerObjectiveEvent("CoinsDoubled", static_cast<float>(c));
            Objective::TriggerObjectiveEvent("ZorvikDoubled", static_cast<float>(p));
            start = Now();
            while (Now() - start < 1.1) {
                const float t = Clamp01((Now() - start) / 1.0);
                const int shownCoins = static_cast<int>(Lerp(static_cast<float>(c), 2.0f * c, t));
                const int shownGems = static_cast<int>(Lerp(static_cast<float>(g), 2.0f * g, t));
                const int shownPoints = static_cast<int>(Lerp(static_cast<float>(p), 2.0f * p, t));
                tallyLevelCoinCounter->SetIntValue(shownCoins);
                tallyLevelGemsCounter->SetIntValue(shownGems);
                levelZorvikCounter->SetIntValue(shownPoints);
                // pitchT stays at 1, so the coin and point sounds play at their highest pitch
                // throughout the doubling.
                Tick(coinTick, shownCoins, tallyCoinSound.Get(), coinCounterSoundObject.Get(), tallyCoinSoundInterval, 1.0f,
                     false);
                Tick(gemTick, shownGems, tallyGemSound.Get(), coinCounterSoundObject.Get(), 0.0f, 1.0f, true);
                Tick(pointTick, shownPoints, tallyScoreSound.Get(), scoreCounterSoundObject.Get(), tallyScoreSoundInterval,
                     1.0f, false);
                co_await engine::NextFrame{};
                if (!self) co_return;
            }
            tallyLevelCoinCounter->SetIntValue(2 * c);
            tallyLevelGemsCounter->SetIntValue(2 * g);
            levelZorvikCounter->SetIntValue(2 * p);
            co_await engine::WaitSeconds{0.5f};
            if (!self) co_return;
        } else {
            // Reached after a refusal, a cancelled video, or the popup saying that none was ready.
            SoundEffectManager::PlayUISound(noThanksClickedSound.Get(), GetGameObject());
        }
    }

    // The wallet is paid before the numbers pour away, so the stored state is final first.
    OwedTallyRewards::GrantCoins(owedId);
    Ticker earnCoinTick;
    // Taken from the displayed counter, so a doubled amount pours away doubled.
    float from = static_cast<float>(tallyLevelCoinCounter->IntValue());
    // The ticker starts at the full number, so a first frame that has not moved makes no sound.
    earnCoinTick.lastValue = static_cast<int>(from);
    start = Now();
    while (Now() - start < 1.0) {
        // Falls quickly and then slows: 100 coins show 29 after half a second.
        const int shown = static_cast<int>(from * (1.0f - EaseOut(Clamp01(Now() - start))));
        tallyLevelCoinCounter->SetIntValue(shown);
        Tick(earnCoinTick, shown, earnCoinSound.Get(), coinCounterSoundObject.Get(), tallyCoinSoundInterval, 0.0f, true);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    tallyLevelCoinCounter->SetIntValue(0);

    // Granted before its animation for the same reason as the coins.
    OwedTallyRewards::GrantGems(owedId);
    Ticker earnGemTick;
    from = static_cast<float>(tallyLevelGemsCounter->IntValue());
    earnGemTick.lastValue = static_cast<int>(from);
    start = Now();
    while (Now() - start < 1.0) {
        const int shown = static_cast<int>(from * (1.0f - EaseOut(Clamp01(Now() - start))));
        tallyLevelGemsCounter->SetIntValue(shown);
        Tick(earnGemTick, shown, earnGemSound.Get(), coinCounterSoundObject.Get(), 0.0f, 0.0f, true);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    tallyLevelGemsCounter->SetIntValue(0);
    SetShown(rewardsDoubledObject, false);

    // The points the record still owes: what a tally of a run tallied before has placed already is
    // not poured, nor levelled up, again, and what it doubled is poured doubled.
    const OwedTallyReward* record = OwedTallyRewards::Find(owedId);
    // With no record found nothing is left to pour, and the coins meter below is skipped.
    int remaining = record ? record->points : 0;
    levelZorvikCounter->SetIntValue(remaining);
    // The sound's length sets the pace of both meters. No sound, or a negative length, becomes 0
    // and the fills take no time.
    const float chargeLength = xpChargeSound ? std::max(0.0f, xpChargeSound->GetMaxLength(0)) : 0.0f;
    // An earlier voice is given back first, because overwriting chargeSource would leave that
    // voice reserved.
    StopChargeVoice(true);
    if (xpChargeSound) {
        chargeSource = SoundEffectManager::GetSoundInstance(xpChargeSound.Get());
        if (chargeSource) chargeSource->Reserve();
    }
    if (UIMenuManager* manager = UIMenuManager::GetInstance())
        manager->TransitionMenuBackground(Constants::Menus::ArmouryMenuBackground, UIMenuManager::TransitionType::Forward,
                                          UIMenuManager::TransitionOptions::TransitionBoth);
    // The case meter has first claim on the points as long as a slot is free. FillMeter reduces
    // `remaining` by what it placed.
    if (RewardCaseManager::HasEmptyCaseSlot()) {
        SetShown(xpPanelObject, true);
        SoundEffectManager::PlayUISound(xpCounterOnSound.Get(), GetGameObject());
        co_await engine::WaitSeconds{0.5f};
        if (!self) co_return;
        co_await FillMeter(remaining, meterProgress, meterTarget, chargeLength);
        if (!self) co_return;
    }

    // Points are left when no slot was free or the last free one was taken during the fill.
    if (remaining > 0) {
        SetShown(xpPanelObject, false);
        SetShown(zorvikCoinsObject, true);
        SoundEffectManager::PlayUISound(xpCounterOnSound.Get(), GetGameObject());
        co_await engine::WaitSeconds{0.5f};
        if (!self) co_return;
        // Stopped but not released, since FillCoinsMeter plays the same voice again.
        StopChargeVoice(false);
        co_await FillCoinsMeter(remaining, coinsMeterStart, chargeLength);
        if (!self) co_return;
    }

    StopChargeVoice(true);
    // Closed after the grants and placements above and then saved, so the stored state includes
    // the finished record.
    OwedTallyRewards::Finish(owedId);
    LoadSaveManager::Save();
    co_await engine::WaitSeconds{0.33f};
    if (!self) co_return;
    IsTallying = false;
}

// Each pass fills the bar to its target or until the points run out. From 80 of 100 with 250
// points, the first pass places 20 and earns a case; if the next target is 300, the second places
// the other 230. A bar that is already full earns its case even with no points left. The loop
// stops when no case slot is free.
engine::Task TallyScreen::FillMeter(int& remaining, int& meterStart, int& meterTarget, const float chargeLength) {
    const engine::Ref<TallyScreen> self = this;
    while ((remaining >= 1 || meterStart == meterTarget) && RewardCaseManager::HasEmptyCaseSlot()) {
        // Added in 64 bits, so a very large number of points cannot overflow before it is capped
        // at the target.
        const int meterEnd = static_cast<int>(std::min<int64_t>(int64_t{meterStart} + remaining, meterTarget));
        const int added = meterEnd - meterStart;
        // Recorded before the bar moves, so the record is already right if the screen goes away
        // during the animation.
        OwedTallyRewards::PlaceOnMeter(owedId, added);

        // The sound's position follows the bar, but always leaves at least half a second to hear;
        // without a sound or a target the fill takes no time.
        const float s = meterTarget > 0 ? static_cast<float>(meterStart) / meterTarget : 1.0f;
        const float e = meterTarget > 0 ? static_cast<float>(meterEnd) / meterTarget : 1.0f;
        float soundStart = s;
        // With a 2 s sound and the bar at 0.9, just 0.2 s would be left, so the sound starts at
        // 0.75 and a fill to the end takes 0.5 s.
        if (chargeLength > 0.0f && (1.0f - s) * chargeLength < 0.5f) soundStart = 1.0f - 0.5f / chargeLength;
        const float fillSeconds = chargeLength > 0.0f ? std::max(0.0f, (e - soundStart) * chargeLength) : 0.0f;

        if (chargeSource) {
            chargeSource->PlayStandard(xpChargeSound.Get(), GetGameObject(), 0.0f);
            // A sound shorter than half a second gives a negative start, which is raised to 0
            // here.
            if (engine::AudioSource* source = chargeSource->AudioSource())
                source->SetTime(std::max(0.0f, soundStart * chargeLength));
        }
        Emitting(particles, true);
        Ticker tick;
        tick.lastValue = remaining;
        const int left = std::max(remaining - added, 0);
        const double start = Now();
        while (Now() - start < fillSeconds) {
            const float t = Clamp01((Now() - start) / fillSeconds);
            const float k = EaseOut(t);
            SetZorvikMeter(static_cast<float>(static_cast<int>(Lerp(static_cast<float>(meterStart), static_cast<float>(meterEnd), k))),
                           static_cast<float>(meterTarget));
            const int shown = static_cast<int>(Lerp(static_cast<float>(remaining), static_cast<float>(left), k));
            levelZorvikCounter->SetIntValue(shown);
            Tick(tick, shown, tallyScoreSound.Get(), scoreCounterSoundObject.Get(), tallyScoreSoundInterval, t, false);
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
        levelZorvikCounter->SetIntValue(left);
        if (chargeSource) chargeSource->Stop();
        SetZorvikMeter(static_cast<float>(meterEnd), static_cast<float>(meterTarget));
        Emitting(particles, false);
        remaining -= added;

        // The bar stops short of the target just when the points ran out, so `remaining` is 0 now
        // and the loop ends.
        if (meterEnd < meterTarget) {
            meterStart = meterEnd;
            continue;
        }
        // Asked again because the fill ran over many frames since the loop's own test, and a case
        // needs a slot at this moment.
        if (RewardCaseManager::HasEmptyCaseSlot()) {
            if (levelUpXPReachedParticles) levelUpXPReachedParticles->Emit();
            SoundEffectManager::PlayUISound(xpLevelUpSound.Get(), GetGameObject());
            RewardCaseManager::CaseEarned();
            ZorvikMeterManager::LevelUp();
        }
        SetZorvikMeter(static_cast<float>(meterEnd), static_cast<float>(meterTarget));
        co_await engine::WaitSeconds{0.5f};
        if (!self) co_return;
        // The new round starts from empty, and its target is read after LevelUp because it belongs
        // to the new level.
        meterStart = 0;
        meterTarget = ZorvikMeterManager::Target();
    }
}

// Fills the coins meter in one go and stops at each step it passes to send coins flying. The
// payout is added up along the way, recorded once at the end, and granted after the last coin has
// landed.
engine::Task TallyScreen::FillCoinsMeter(int& remaining, const int coinsStart, const float chargeLength) {
    const engine::Ref<TallyScreen> self = this;
    // Capped at the full meter, again with a 64-bit sum against overflow.
    const int coinsEnd = static_cast<int>(std::min<int64_t>(int64_t{coinsStart} + remaining, coinsMeterFull));
    const int added = coinsEnd - coinsStart;
    if (chargeSource) chargeSource->PlayStandard(xpChargeSound.Get(), GetGameObject(), 0.0f);
    Emitting(zorvikCoinsParticles, true);
    // Steps passed in earlier tallies are not paid again. With a step of 100 and a start of 250
    // this is 2, so the next payoff is at 300; an end at 480 pays at 300 and 400.
    const int stepsBefore = coinsStart / coinsMeterStep;
    int paid = 0;
    // Keeps the coin from the latest burst, which the end of the method waits for.
    engine::Ref<Coin> lastCoin;
    const engine::Vector3 burstAt =
        zorvikCoinsParticles ? zorvikCoinsParticles->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    const int left = std::max(remaining - added, 0);
    Ticker tick;
    tick.lastValue = remaining;
    float filled = 0.0f;
    while (true) {
        // Only the fill counts toward its length, not the pauses at each payoff. With no sound to
        // time it, the fill is one step, which still pays every step it passes.
        filled += engine::Time::DeltaTime();
        const float t = chargeLength > 0.0f ? Clamp01(filled / chargeLength) : 1.0f;
        const float k = EaseOut(t);
        const int shown = static_cast<int>(Lerp(static_cast<float>(coinsStart), static_cast<float>(coinsEnd), k));
        const int shownLeft = static_cast<int>(Lerp(static_cast<float>(remaining), static_cast<float>(left), k));
        levelZorvikCounter->SetIntValue(shownLeft);
        SetZorvikCoinsMeter(static_cast<float>(shown), static_cast<float>(coinsMeterFull));
        Tick(tick, shownLeft, tallyScoreSound.Get(), scoreCounterSoundObject.Get(), tallyScoreSoundInterval, t, false);
        // A loop, because one frame can pass more than one step. The meter is drawn exactly on the
        // step while its coins fly.
        while (shown != coinsMeterFull && shown >= (stepsBefore + paid + 1) * coinsMeterStep) {
            SetZorvikCoinsMeter(static_cast<float>((stepsBefore + paid + 1) * coinsMeterStep),
                                static_cast<float>(coinsMeterFull));
            ++paid;
            if (coinsPayoffEffect) coinsPayoffEffect->SpawnEffect(burstAt, engine::Quaternion::Identity(), nullptr);
            if (coinTemplate)
                lastCoin = coinTemplate->SpawnCoins(CoinTweenTarget::ArmouryCoinTweenTarget(), burstAt, coinsFlownPerStep,
                                                    0.05f, true, UIMenuManager::UICamera(), true);
            // The charge sound halts with the bar during the pause and resumes with it, so the two
            // stay together.
            if (chargeSource && chargeSource->AudioSource()) chargeSource->AudioSource()->Pause();
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
            if (chargeSource && chargeSource->AudioSource()) chargeSource->AudioSource()->UnPause();
        }
        // Tested after drawing and paying, so the frame at t = 1 is handled before the loop ends.
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    levelZorvikCounter->SetIntValue(left);
    if (chargeSource) chargeSource->Stop();
    SetZorvikCoinsMeter(static_cast<float>(coinsEnd), static_cast<float>(coinsMeterFull));
    Emitting(zorvikCoinsParticles, false);
    remaining = 0;
    // The meter's new value and its payout are owed together; the coins land once they have flown.
    const int payout = paid * coinsPerStep + (coinsEnd == coinsMeterFull ? coinsMeterBonus : 0);
    // Two steps paid and the meter not full owe twice coinsPerStep; reaching the end adds
    // coinsMeterBonus.
    OwedTallyRewards::PlaceOnCoinsMeter(owedId, coinsEnd, payout);

    // The bonus coins fly from coinsTransform where it is set, otherwise from the same point as
    // the steps, and the pile is hidden as they leave.
    if (coinsEnd == coinsMeterFull) {
        const engine::Vector3 payoutAt = coinsTransform ? coinsTransform->GetPosition() : burstAt;
        if (coinsPayoffEffect) coinsPayoffEffect->SpawnEffect(payoutAt, engine::Quaternion::Identity(), nullptr);
        if (coinTemplate)
            lastCoin = coinTemplate->SpawnCoins(CoinTweenTarget::ArmouryCoinTweenTarget(), payoutAt, coinsFlownForBonus,
                                                0.05f, true, UIMenuManager::UICamera(), true);
        SetShown(coinPile, false);
        co_await engine::WaitSeconds{0.5f};
        if (!self) co_return;
        SoundEffectManager::PlayUISound(zorvikCoinsCollectedSound.Get(), GetGameObject());
    }
    // Ends when the last coin is destroyed or inactive, or after 2 s, so a coin that never arrives
    // cannot hold up the tally. The lambda has its own copy of the reference.
    if (lastCoin) {
        const double waitStart = Now();
        co_await engine::WaitUntil(
            [lastCoin, waitStart] { return !lastCoin || !lastCoin->GetGameObject()->ActiveSelf() || Now() - waitStart >= 2.0; });
        if (!self) co_return;
    }
    OwedTallyRewards::GrantMeterCoins(owedId);
}

// Returns the statics to their starting values through the registration at the top, since they
// outlive any one screen.
void TallyScreen::Reset() {
    IsTallying = false;
    waitForContinueToRewards = false;
    waitingForDoubler = true;
    adRewardDoubler = false;
}

}  // namespace zorvik
