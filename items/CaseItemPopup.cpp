/*
 * Shows one case slot and keeps its buttons matched to the case's state. Show sets displaySlot,
 * and later steps look the case up again through CurrentItem, so an emptied slot reads as null.
 * Starting and speeding up both end in RewardCaseManager::TryStartUnlocking; opening goes through
 * the purchase call to Unlock, which closes the popup. Connection checks, adverts and purchases
 * answer by callback, so those callbacks hold a Ref and test it before touching the popup. Update
 * follows state changes and rechecks adverts between these events.
 */
#include "items/CaseItemPopup.h"

#include <algorithm>
#include <sstream>

#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/time/InternetConnectionCheckHelper.h"
#include "core/util/ToStringExtensions.h"
#include "economy/AdManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/CaseMenuItem.h"
#include "items/LoadoutManager.h"
#include "items/RaritySettings.h"
#include "items/RewardCaseManager.h"
#include "items/RewardContainer.h"
#include "items/WeaponUIMount.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

int CaseItemPopup::maxTimerMultiplier = -1;

namespace {
using P = CaseItemPopup;
// The advert reward methods are absent from this list because ShowVideo takes them as member
// pointers, not by name.
const engine::ClassRegistration<CaseItemPopup> registration{"CaseItemPopup", [](auto& c) {
    c.Field("caseItem", &P::caseItem)
        .Field("title", &P::title)
        .Field("coinsCount", &P::coinsCount)
        .Field("blueprintsCount", &P::blueprintsCount)
        .Field("teirText", &P::teirText)
        .Field("rarityDefinitions", &P::rarityDefinitions)
        .Field("teirIcons", &P::teirIcons)
        .Field("teirObjects", &P::teirObjects)
        .Field("unlockButton", &P::unlockButton)
        .Field("openButton", &P::openButton)
        .Field("openNowButton", &P::openNowButton)
        .Field("openNowButtonText", &P::openNowButtonText)
        .Field("startUnlockAdWatchButton", &P::startUnlockAdWatchButton)
        .Field("startUnlockAdWatchButtonNoAd", &P::startUnlockAdWatchButtonNoAd)
        .Field("fasterUnlockAdWatchButton", &P::fasterUnlockAdWatchButton)
        .Field("fasterUnlockAdWatchButtonNoAd", &P::fasterUnlockAdWatchButtonNoAd)
        .Field("fasterUnlockAdWatchButtonText", &P::fasterUnlockAdWatchButtonText)
        .Field("fasterUnlockAdWatchButtonNoAdText", &P::fasterUnlockAdWatchButtonNoAdText)
        .Field("timerSpeedMaxed", &P::timerSpeedMaxed)
        .Field("multiplierEarnedSound", &P::multiplierEarnedSound)
        .Field("background", &P::background)
        .Field("dismissButton", &P::dismissButton)
        .Method("StartUnlock", &P::StartUnlock)
        .Method("TryStartUnlockAd", &P::TryStartUnlockAd)
        .Method("StartUnlockNoAd", &P::StartUnlockNoAd)
        .Method("TryFasterUnlockAd", &P::TryFasterUnlockAd)
        .Method("TryFasterUnlockNoAd", &P::TryFasterUnlockNoAd)
        .Method("TryOpenNow", &P::TryOpenNow)
        .Method("OpenWhenTimerZero", &P::OpenWhenTimerZero)
        .Method("Dismiss", &P::Dismiss);
}};
const engine::Statics::Registration reset{"CaseItemPopup", [] { CaseItemPopup::Reset(); }};

// Accepts an unset ref, so a popup layout may leave out any of these objects.
void SetActive(const engine::Ref<engine::GameObject>& go, const bool active) {
    if (go) go->SetActive(active);
}

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

// A float as plain text: 500 reads "500", 2.5 reads "2.5".
std::string FloatText(const float value) {
    // Default stream formatting drops trailing zeros and the decimal point of a whole number.
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

void CaseItemPopup::Reset() { maxTimerMultiplier = -1; }

// Returns null when no popup could be shown; callers must check before using it.
CaseItemPopup* CaseItemPopup::ShowCase(const int slot) {
    auto* popup = UIPopupMananger::ShowPopup<CaseItemPopup>(Constants::Popups::CaseItemPopup, UIMenuManager::StackOptions::Push);
    if (popup) popup->Show(slot);
    return popup;
}

// Looked up on each call and not cached, so a case that has left the slot is noticed at once. Null
// when the slot holds none.
RewardCase* CaseItemPopup::CurrentItem() const { return RewardCaseManager::GetCaseBySlot(displaySlot); }

// With an empty slot the label keeps its last price.
void CaseItemPopup::WritePrice() {
    const RewardCase* held = CurrentItem();
    if (held && openNowButtonText)
        openNowButtonText->SetText(
            VirtualCurrencyManager::GetCurrencyIconValue(RewardCase::CurrencyType(), held->GetUnlockNowPrice(), "#,##0"));
}

// Fills the whole popup for a slot. It also serves as the refresh after a start or speed-up, so it
// must stay safe to run repeatedly on one popup.
void CaseItemPopup::Show(const int slot) {
    speedEffects = false;
    // Set before anything below, since CurrentItem, WritePrice and SetButtonStates all read it.
    displaySlot = slot;
    if (caseItem) {
        caseItem->caseSlot = slot;
        caseItem->Refresh();
    }
    dismissed = false;
    RewardCase* held = CurrentItem();
    // Seeds the comparison in Update, so the first frame doesn't take an older case's state for a
    // change.
    if (held) previousState = held->State();
    SetActive(unlockButton, !RewardCaseManager::HasUnlockingCase());
    WritePrice();
    SetActive(openNowButton, held && held->State() != RewardCaseState::Unlocked);
    SetActive(openButton, held && held->State() == RewardCaseState::Unlocked);

    SetButtonStates();
    // Show can run many times, but the listener is added once; OnDestroy uses the same flag to
    // remove it.
    if (!registered) {
        registered = true;
        AdManager::onRewardedVideoAdChanged.Add(this, &CaseItemPopup::SetButtonStates);
    }
    // For an empty slot SetButtonStates has already hidden its buttons; the texts below are left
    // as they were.
    if (!held) return;

    if (title) title->SetText(held->GetLocalisedName());
    const RewardContainer* contents = held->rewards.Get();
    if (contents) {
        if (coinsCount)
            coinsCount->SetText(LocalisationManager::GetLocalisedString(
                "ID_CASE_COINS_COUNT", {FloatText(contents->coins.Min()), FloatText(contents->coins.Max())}));
        if (blueprintsCount) {
            // Promises no more blueprints than can be given: a case of 5 with 3 available reads 3.
            const int parts = std::min(contents->numRewardItems, LoadoutManager::GetBlueprintsAvailable(ItemRarity::All));
            blueprintsCount->SetText(
                LocalisationManager::GetLocalisedString("ID_CASE_BLUEPRINTS_COUNT", {ToStringExtensions::ToStringLookup(parts)}));
        }
        const ItemRarity tier = contents->atLeastOneOfTeir;
        const int index = static_cast<int>(tier);
        // The tier's number is the index into rarityDefinitions, so that list must follow the
        // enum's order. An index outside it gives no look, and the tier text, title colours and
        // icons stay untouched.
        const RarityGraphicDefinition* look =
            index >= 0 && index < static_cast<int>(rarityDefinitions.size()) ? rarityDefinitions[static_cast<size_t>(index)].Get() : nullptr;
        // A tier with no blueprints available hides its row. Standard hides the row too, but its
        // look, if present, still colours the title.
        if (LoadoutManager::GetBlueprintsAvailable(tier) > 0) {
            SetActive(teirObjects, tier != ItemRarity::Standard);
            if (look) {
                if (teirText) {
                    teirText->SetColor(look->textColor());
                    teirText->SetText(LocalisationManager::GetLocalisedString("ID_CASE_POPUP_TEIR_TEXT", {look->LocalisedName()}));
                }
                if (title) {
                    title->enableVertexGradient = true;
                    title->colorGradient = look->textGradient;
                    title->ForceMeshUpdate();
                }
                for (const auto& icon : teirIcons)
                    if (icon) icon->SetSharedMaterial(look->iconMaterial.Get());
            }
        } else {
            SetActive(teirObjects, false);
        }
    }
    // Comes last so that the bubble is fitted to the texts written above.
    if (background) background->MakeBubbleFitContent();
}

// Hides every button it manages, then shows those that fit, so each early return leaves a
// consistent set. It runs from Show, from Update and whenever the advert manager reports a change.
// unlockButton is not among them; Show sets that one.
void CaseItemPopup::SetButtonStates() {
    SetActive(timerSpeedMaxed, false);
    SetActive(startUnlockAdWatchButton, false);
    SetActive(startUnlockAdWatchButtonNoAd, false);
    SetActive(fasterUnlockAdWatchButton, false);
    SetActive(fasterUnlockAdWatchButtonNoAd, false);
    SetActive(openNowButton, false);
    SetActive(openButton, false);

    const RewardCase* held = CurrentItem();
    if (!held) return;
    const bool open = held->State() == RewardCaseState::Unlocked;
    SetActive(openNowButton, !open);
    SetActive(openButton, open);
    if (open) return;

    if (!held->IsUnlocking() && RewardCaseManager::HasUnlockingCase()) {
        if (AdManager::HasRewardedVideoReady(multiplePlacement)) {
            SetActive(startUnlockAdWatchButton, true);
        } else if (startUnlockAdWatchButtonNoAd) {
            recheckAdTimer = 0.5f;
            startUnlockAdWatchButtonNoAd->SetActive(true);
        }
    }
    if (!held->IsUnlocking()) return;
    // With a cap of 3, speed 2 still gets an offer and speed 3 shows the maxed sign. A cap of 0 or
    // less skips the test.
    if (maxTimerMultiplier > 0 && held->TimerSpeed() >= maxTimerMultiplier) {
        SetActive(timerSpeedMaxed, true);
        return;
    }
    engine::GameObject* button = nullptr;
    engine::RichText* text = nullptr;
    // The no-advert button covers two cases: no video is ready, or the case can't be sped up now.
    if (held->canSpeedUpTimer && AdManager::HasRewardedVideoReady(fasterPlacement)) {
        button = fasterUnlockAdWatchButton.Get();
        text = fasterUnlockAdWatchButtonText.Get();
    } else if (fasterUnlockAdWatchButtonNoAd) {
        recheckAdTimer = 0.5f;
        button = fasterUnlockAdWatchButtonNoAd.Get();
        text = fasterUnlockAdWatchButtonNoAdText.Get();
    }
    if (!button) return;
    button->SetActive(true);
    // Names the speed the next step would give: a case at speed 2 offers 3.
    if (text)
        text->SetText(LocalisationManager::GetLocalisedString("ID_TIMER_SPEED_MULTIPLY",
                                                              {ToStringExtensions::ToStringLookup(held->TimerSpeed() + 1)}));
}

void CaseItemPopup::StartUnlock() {
    const engine::Ref<CaseItemPopup> self = this;
    // The answer may come after the popup has gone; it is then dropped, as nothing has been paid
    // yet.
    InternetConnectionCheckHelper::CheckInternetConnectionOrOfflineEnabled([self](const bool connected) {
        if (self) self->StartUnlockWithConnection(connected);
    });
}

void CaseItemPopup::StartUnlockWithConnection(const bool connected) {
    if (connected)
        StartOrSpeedUp();
    else
        Explain("ID_CASE_NO_INTERNET");
}

void CaseItemPopup::TryStartUnlockAd() { ShowVideo(multiplePlacement, &CaseItemPopup::StartUnlockAdReward); }

void CaseItemPopup::StartUnlockAdReward() { StartOrSpeedUp(); }

void CaseItemPopup::StartUnlockNoAd() { Explain("ID_CASE_ANOTHER_UNLOCKING_HELP"); }

void CaseItemPopup::TryFasterUnlockAd() { ShowVideo(fasterPlacement, &CaseItemPopup::FasterUnlockAd); }

// The video's reward reaches the popup while it lives; once it has gone, the case it showed.
void CaseItemPopup::ShowVideo(const std::string& placement, void (CaseItemPopup::*reward)()) {
    // Slot and case are captured by value, because the popup's own members can't be read once it
    // is gone.
    const engine::Ref<CaseItemPopup> self = this;
    const int slot = displaySlot;
    const engine::Ref<RewardCase> held = CurrentItem();
    AdManager::ShowRewardedVideo(
        placement,
        [self, slot, held, reward] {
            if (CaseItemPopup* popup = self.Get()) (popup->*reward)();
            else VideoReward(slot, held.Get());
        },
        nullptr, nullptr);
}

// A video watched is the player's payment: a popup gone meanwhile (a scene change) still starts or
// speeds up the case it showed, while that case is still in its slot.
void CaseItemPopup::VideoReward(const int slot, const RewardCase* held) {
    // Compares the case itself, not just whether the slot is filled: if slot 1 held case A when
    // the video began and holds case B now, B gets nothing.
    if (!held || RewardCaseManager::GetCaseBySlot(slot) != held) return;
    engine::Log::Info("A case video's reward reaches its case after its popup went");
    RewardCaseManager::TryStartUnlocking(slot);
}

void CaseItemPopup::FasterUnlockAd() { StartOrSpeedUp(); }

void CaseItemPopup::TryFasterUnlockNoAd() { Explain("ID_CASE_NO_AD_HELP"); }

void CaseItemPopup::StartOrSpeedUp() {
    // A refusal leaves the popup as it is, with no effect played.
    if (!RewardCaseManager::TryStartUnlocking(displaySlot)) return;
    Show(displaySlot);
    // Must follow Show, which clears the flag. The next Update plays the effect once.
    speedEffects = true;
}

void CaseItemPopup::Explain(const char* textId) {
    if (GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Push))
        popup->ShowLocalisedWithNoOptions(textId, true, "");
}

// The purchase reports back through the callback, so the case opens in Unlock and not here.
void CaseItemPopup::TryOpenNow() {
    RewardCase* held = CurrentItem();
    if (!held) return;
    const engine::Ref<CaseItemPopup> self = this;
    held->TryPurchaseUnlock([self](const bool success, const std::string& error) {
        if (self) self->Unlock(success, error);
    });
}

void CaseItemPopup::OpenWhenTimerZero() {
    RewardCase* held = CurrentItem();
    // Ignores a press while time remains; at zero it takes the same route as TryOpenNow.
    if (!held || held->GetTimeLeft().Ticks() > 0) return;
    TryOpenNow();
}

void CaseItemPopup::Unlock(const bool success, const std::string& /*error*/) {
    // The slot is checked again because the case may have left it while the purchase was running.
    if (!success || !CurrentItem()) return;
    engine::GameObject* icon = caseItem && caseItem->uiMount ? caseItem->uiMount->GetIcon() : nullptr;
    // The icon comes from this popup's tile, so it is handed over before Dismiss. It may be null
    // when the tile or its mount is missing.
    RewardCaseManager::Open(displaySlot, icon);
    Dismiss();
}

void CaseItemPopup::Dismiss() {
    // Set before the manager is called, so Dismissed() already reads true during the dismissal. A
    // later Show clears it.
    dismissed = true;
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

void CaseItemPopup::Update() {
    if (speedEffects) {
        speedEffects = false;
        if (caseItem && caseItem->multiplierAnimator) caseItem->multiplierAnimator->Play("MultiplierEarned", 0, 0.0f);
        if (multiplierEarnedSound)
            SoundEffectManager::Play(multiplierEarnedSound.Get(), static_cast<engine::GameObject*>(nullptr), 0.0f, 0);
    }
    if (const RewardCase* held = CurrentItem()) {
        const RewardCaseState now = held->State();
        // Catches a change that no button press caused, such as the timer running out, and swaps
        // open-now for open.
        if (now != previousState) SetButtonStates();
        previousState = now;
        WritePrice();
    }
    // Counts in unscaled time, so a paused or slowed game doesn't hold it up. Every half second it
    // looks for a video while the no-advert speed-up button shows. When one is ready,
    // SetButtonStates takes over and rearms the timer itself if a no-advert button remains;
    // otherwise the timer stays at or below zero and the checks stop.
    if (recheckAdTimer > 0.0f) {
        recheckAdTimer -= engine::Time::UnscaledDeltaTime();
        if (recheckAdTimer <= 0.0f) {
            if (Shown(fasterUnlockAdWatchButtonNoAd) && AdManager::HasRewardedVideoReady(fasterPlacement))
                SetButtonStates();
            else
                recheckAdTimer = 0.5f;
        }
    }
}

// The advert manager's event was given a pointer to this popup, so the listener must go before the
// popup does. A popup that was never shown has none to remove.
void CaseItemPopup::OnDestroy() {
    if (!registered) return;
    AdManager::onRewardedVideoAdChanged.Remove(this, &CaseItemPopup::SetButtonStates);
    registered = false;
}

}  // namespace zorvik
