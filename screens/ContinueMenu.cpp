/*
 * Runs the menu where the player buys a revive or gives up. StartCountDown sets up the labels and
 * starts either the CountDown task or the revive tutorial. From there BuyRevivePressed leads
 * through a purchase to Continue, while GameOver or a count that runs out leads to
 * GameOverSequence. Three fields tie these paths together: counterPaused is set while a purchase
 * is pending, gameOver blocks a revive after defeat, and paidRevives raises the price within a
 * level. The last tutorial step outlives the menu and runs on the menu manager.
 */
#include "screens/ContinueMenu.h"

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/RoboZorvik.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatID.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/TimeController.h"
#include "core/util/ToStringExtensions.h"
#include "debug/DebugSoakTest.h"
#include "economy/AdManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/Companion.h"
#include "levels/GameModeController.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/Objective.h"
#include "missions/TutorialManager.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/SpeechBubble.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

// Localisation key of the tip shown at the next countdown; empty shows none. Continuing or losing
// clears it.
std::string ContinueMenu::proTipId;

namespace {
const engine::ClassRegistration<ContinueMenu> registration{"ContinueMenu", [](auto& c) {
    c.Method("Continue", &ContinueMenu::Continue);
    c.Method("BuyRevivePressed", &ContinueMenu::BuyRevivePressed);
    c.Method("SpeedUpCountDown", &ContinueMenu::SpeedUpCountDown);
    c.Method("GameOver", &ContinueMenu::GameOver);
}};
const engine::Statics::Registration reset{"ContinueMenu", [] { ContinueMenu::Reset(); }};

constexpr float kNumberSeconds = 1.0f;
// The zero stays half a second longer than the other numbers: a count from 10 takes 10 x 1 + 1.5 =
// 11.5 s.
constexpr float kLastNumberSeconds = 1.5f;

// A remote price below zero is bad data: the coded value stays.
int ReadCost(const char* key, const int current) {
    const int value = RemoteSettingsHelper::GetInt(key, current);
    // Zero is a valid price; ButtonText then offers the revive as free.
    if (value >= 0) return value;
    engine::Log::Warning(std::string("Remote setting ") + key + " is negative; keeping " + std::to_string(current));
    return current;
}
}  // namespace

void ContinueMenu::Reset() { proTipId.clear(); }

void ContinueMenu::Awake() {
    LevelController::onLevelStart.Add(this, &ContinueMenu::ResetRevives);
    if (engine::RichText* text = counter.Get()) {
        // The countdown swaps the material and scales the font, so the originals are kept to put
        // back.
        defaultMaterial = text->GetFontSharedMaterial();
        initalFontSize = text->GetFontSize();
    }
    RemoteSettingsHelper::Updated.Add(this, &ContinueMenu::ReadRemoteSettings);
    // Updated reports only later changes, so the present values are read here.
    ReadRemoteSettings();
}

void ContinueMenu::Start() {
    // OnEnable does nothing until this flag is set, so Start makes the first call by hand.
    started = true;
    OnEnable();
}

void ContinueMenu::OnEnable() {
    if (!started) return;
    AdManager::onRewardedVideoAdChanged.Add(this, &ContinueMenu::UpdateAdNotifier);
    UpdateAdNotifier();
}

void ContinueMenu::OnDisable() { AdManager::onRewardedVideoAdChanged.Remove(this, &ContinueMenu::UpdateAdNotifier); }

void ContinueMenu::OnDestroy() {
    LevelController::onLevelStart.Remove(this, &ContinueMenu::ResetRevives);
    RemoteSettingsHelper::Updated.Remove(this, &ContinueMenu::ReadRemoteSettings);
    // The hook is still there when the menu goes before the tutorial's hero has respawned.
    if (Hero* known = hero.Get()) known->onRespawn.Remove(this, &ContinueMenu::OnHeroRespawn);
}

void ContinueMenu::ResetRevives() { paidRevives = 0; }

void ContinueMenu::ReadRemoteSettings() {
    // The value in force is passed as the fallback and is also what a negative price leaves in
    // place.
    baseCost = ReadCost("revive_baseCost", baseCost);
    incrementalCost = ReadCost("revive_incrementalCost", incrementalCost);
}

// Free in tutorial levels and until the revive tutorial is done. After that each paid revive adds
// a step: with baseCost 10 and incrementalCost 5 the prices run 10, 15, 20.
int ContinueMenu::GetReviveCost() const {
    if (!tutorialComplete || TutorialManager::TutorialLevelActive()) return 0;
    return baseCost + paidRevives * incrementalCost;
}

std::string ContinueMenu::ButtonText() const {
    const int price = GetReviveCost();
    if (price == 0) return LocalisationManager::GetLocalisedString("ID_FREE_REVIVE");
    return LocalisationManager::GetLocalisedString(
        "ID_REVIVE", {VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyEnergy, price, "#,##0")});
}

// The video is offered only to a player who is short of energy for a revive that costs something,
// and only when one is ready to play.
bool ContinueMenu::VideoWatchReviveAvailable() const {
    const int price = GetReviveCost();
    return price != 0 && VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy) < price &&
           AdManager::HasRewardedVideoReady(PlacementId);
}

void ContinueMenu::UpdateAdNotifier() {
    if (engine::GameObject* notifier = adNotifier.Get()) notifier->SetActive(VideoWatchReviveAvailable());
}

void ContinueMenu::SetCounterText(const std::string& text) {
    if (engine::RichText* label = counter.Get()) label->SetText(text);
}

void ContinueMenu::StartCountDown() {
    // Has to come before ButtonText, which prices the revive by this flag. A tutorial level counts
    // as complete, which keeps StartTutorial from showing its bubble there.
    tutorialComplete = TutorialManager::TutorialLevelActive() || UnlockablesManager::IsUnlocked(TutorialFlag);
    if (engine::RichText* label = buttonText.Get()) label->SetText(ButtonText());
    if (engine::RichText* tip = proTipText.Get())
        tip->SetText(proTipId.empty() ? std::string() : LocalisationManager::GetLocalisedString(proTipId));
    gameOver = false;
    if (engine::RichText* label = counter.Get()) label->SetFontSharedMaterial(defaultMaterial.Get());
    // A countdown left over from before would share timer and counter with the new one.
    StopAllTasks();
    counterPaused = false;
    countingDown = true;
    // The clock runs only once the revive tutorial is done and outside tutorial levels. In the
    // other cases the counter stays blank and the menu waits for a button.
    if (tutorialComplete && !TutorialManager::TutorialLevelActive()) {
        StartTask(CountDown(GameModeController::GetSelectedGameModeDefinition().continueTimerDuration));
        return;
    }
    StartTutorial();
    SetCounterText("");
}

// Shows startCount down to 0, one number per pass of the outer loop, and then hands over to
// GameOverSequence.
engine::Task ContinueMenu::CountDown(const int startCount) {
    int count = startCount;
    while (true) {
        if (count < 0) {
            // Set before the sequence starts, so a press on the revive button during it is
            // ignored.
            gameOver = true;
            StartTask(GameOverSequence());
            co_return;
        }
        const float length = count == 0 ? kLastNumberSeconds : kNumberSeconds;
        if (count == 0)
            if (engine::RichText* label = counter.Get()) label->SetFontSharedMaterial(timerLowMaterial.Get());
        if (heartBeatSound) SoundEffectManager::PlayUISound(heartBeatSound.Get());
        SetCounterText(ToStringExtensions::ToStringLookup(count));
        // A field and not a local, so that SpeedUpCountDown can cut the current number short.
        timer = length;
        bool restart = false;
        while (timer > 0.0f) {
            if (!UIPopupMananger::IsShowingPopup()) {
                // While a purchase is pending the number stands still.
                if (!counterPaused) {
                    timer -= engine::Time::UnscaledDeltaTime();
                    if (engine::RichText* label = counter.Get())
                        label->SetFontSize(initalFontSize * scaleCurve.Evaluate(1.0f - timer / length));
                }
            } else {
                // Any popup starts the count again from the top once it has gone.
                timer = 0.0f;
                // Tells this exit apart from a number that ran out, as timer is 0 in both cases.
                restart = true;
                while (UIPopupMananger::IsShowingPopup()) co_await engine::NextFrame{};
                break;
            }
            co_await engine::NextFrame{};
        }
        if (restart) {
            count = startCount;
            continue;
        }
        // In a soak test the revive is pressed by itself once a number of 2 or less has run out,
        // unless the level is already complete.
        if (DebugSoakTest::IsEnabled() && count <= 2) {
            const LevelDefinition* level = LevelController::CurrentLevel();
            if (level && !level->IsComplete()) BuyRevivePressed();
        }
        --count;
    }
}

void ContinueMenu::SpeedUpCountDown() {
    // Skips the rest of the current number only; the count goes on with the next one.
    if (DebugSoakTest::IsEnabled() || counterPaused || timer <= 0.0f) return;
    timer = 0.0f;
}

void ContinueMenu::GameOver() {
    // While a revive is being bought the energy may already be gone: giving up waits for the result.
    if (gameOver || counterPaused) return;
    gameOver = true;
    // The countdown must stop here, or it would later run out and start a second game over
    // sequence.
    StopAllTasks();
    StartTask(GameOverSequence());
}

engine::Task ContinueMenu::GameOverSequence() {
    countingDown = false;
    proTipId.clear();
    if (engine::RichText* label = counter.Get()) {
        // The size was left wherever scaleCurve had taken it.
        label->SetFontSize(initalFontSize);
        label->SetText(LocalisationManager::GetLocalisedString("ID_GAME_OVER"));
    }
    co_await engine::WaitRealSeconds{0.2f};
    if (engine::Animator* machine = animator.Get(); machine && gameOverAnimation) machine->Play(gameOverAnimation->GetName(), 0, 0.0f);
    co_await engine::WaitRealSeconds{0.3f};
    float wait = 0.0f;
    if (gameOverSound) {
        SoundEffectManager::PlayUISound(gameOverSound.Get());
        // A 2 s sound gives a wait of 1.9 s. For a sound of 0.1 s or less the result is not above
        // zero and the wait is skipped.
        wait = gameOverSound->GetLength() - 0.3f + 0.2f;
    }
    if (wait > 0.0f) co_await engine::WaitRealSeconds{wait};
    // Leaves the rest to the game mode, after the animation and sound have had their time.
    GameModeController::OnDidNotContinue();
}

void ContinueMenu::BuyRevivePressed() {
    if (gameOver || counterPaused) return;
    // Blocks a second press and GameOver, and freezes the countdown until the purchase has its
    // result.
    counterPaused = true;
    const int price = GetReviveCost();
    if (price == 0) {
        Continue();
        return;
    }
    // The result may arrive after the menu is destroyed; the reference then gives null and the
    // callback returns.
    const engine::Ref<ContinueMenu> self = this;
    const std::string info = LocalisationManager::GetLocalisedString("[ID_PURCHASE_REVIVE_INFO]");
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyEnergy, price, ReviveItemId, info,
        [self](const bool success, const std::string& /*error*/) {
            ContinueMenu* menu = self.Get();
            if (!menu) return;
            if (!success) {
                // A failed purchase frees the buttons again; the count starts over from the top
                // once the popups are closed.
                menu->counterPaused = false;
                menu->StartTask(menu->RestartWhenNoPopup());
                return;
            }
            if (menu->gameOver) return;
            // Only a successful purchase raises the next price; the free path above goes straight
            // to Continue.
            ++menu->paidRevives;
            menu->Continue();
        },
        true, PlacementId, true);
}

engine::Task ContinueMenu::RestartWhenNoPopup() {
    while (UIPopupMananger::IsShowingPopup()) co_await engine::NextFrame{};
    StartCountDown();
}

void ContinueMenu::Continue() {
    proTipId.clear();
    counterPaused = false;
    countingDown = false;
    Objective::TriggerObjectiveEvent("HeroRevive", 1.0f);
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    engine::Log::Info("The hero continues in " + (scene ? scene->GetName() : std::string("no level")));
    // A countdown still running would otherwise reach game over behind the revived hero.
    StopAllTasks();
    SetCounterText("");
    if (reviveSound) SoundEffectManager::Play(reviveSound.Get(), GetGameObject(), 0.0f, 0);
    if (Hero* current = Hero::GetHero())
        if (HeroArmourController* armour = current->ArmourController.Get()) armour->ResetArmour();
    // Sends the hero back into play; the menu is closed after it.
    HeroMovementStateTrigger::TriggerCheckpoint(false);
    if (UIMenuManager* manager = UIMenuManager::GetInstance()) manager->PopTransitionMenu(UIMenuManager::TransitionType::Back);
}

void ContinueMenu::ShowBubble(const std::string& textId, const bool dismissable) {
    // Only one tutorial bubble is shown at a time, so the former one goes before its reference is
    // overwritten.
    if (SpeechBubble* shown = bubble.Get()) shown->ForceDismiss(false);
    bubble = ObjectPoolManager::InstantiatePooled(bubbleTemplate.Get(), engine::Vector3::Zero(), engine::Quaternion::Identity());
    if (SpeechBubble* made = bubble.Get())
        made->Show(textId, bubblePosition, false, SpeechBubbleTagPosition::Right, SpeechBubbleTagPosition::Right,
                   PopupAvatarType::Default, 1.0f, dismissable, false, 1);
}

void ContinueMenu::StartTutorial() {
    // The bubble belongs to story mode; in other modes an open tutorial shows nothing here.
    if (GameModeController::SelectedMode() != GameMode::Story || tutorialComplete) return;
    // Hooked only when no hero is cached, so opening the menu again does not add the handler twice
    // for the same hero.
    if (!hero) {
        hero = Hero::GetHero();
        if (Hero* found = hero.Get()) found->onRespawn.Add(this, &ContinueMenu::OnHeroRespawn);
    }
    TutorialManager::MarkTutorialStart(TutorialFlag);
    ShowBubble("ID_TUTORIAL_REVIVE_01", false);
}

void ContinueMenu::OnHeroRespawn() {
    Hero* known = hero.Get();
    if (tutorialComplete || !known) return;
    // Works once: later respawns must not start the closing step again.
    known->onRespawn.Remove(this, &ContinueMenu::OnHeroRespawn);
    // The menu is gone by then: the second bubble runs on the main menu manager.
    if (UIMenuManager* manager = UIMenuManager::GetInstance()) manager->StartTask(TutorialEnd(hero));
}

// Closing step of the tutorial: waits for the respawn, stops game time while the second bubble is
// read, and marks the tutorial as done.
engine::Task ContinueMenu::TutorialEnd(engine::Ref<Hero> revived) {
    if (revived) {
        co_await engine::WaitSeconds{Hero::RespawnTime + 0.1f};
        // The hero may have gone during the wait, so the reference is tested again before time is
        // stopped.
        if (revived) {
            TimeController::BlendToTimeScale(0.0f, 0.3f);
            // The robot suit's seconds, told as the language says them.
            const RoboZorvik* suit = revived->GetComponentInChildren<RoboZorvik>(true);
            // Without a suit on the hero the text is built with 0 seconds.
            const std::string seconds =
                LocalisationManager::GetPluralString(suit ? suit->duration : 0.0f, "PLURAL_SECOND", true, "", " ");
            ShowBubble(LocalisationManager::GetLocalisedString("ID_TUTORIAL_REVIVE_02", {seconds}), true);
            while (bubble && !bubble->Dismissed()) co_await engine::NextFrame{};
            // Undoes the stop above; until this line the game stands still.
            TimeController::BlendToTimeScale(1.0f, 0.3f);
        }
    }
    // Outside the hero test, so the tutorial is marked as done even when the hero has gone.
    TutorialManager::MarkTutorialComplete(TutorialFlag);
    tutorialComplete = true;
}

}  // namespace zorvik
