/*
 * Keeps one slot button in step with the case RewardCaseManager holds for caseSlot. Manager
 * events, enabling and a state change noticed by the frame update lead to Refresh, which redraws
 * the whole button; in between, UpdateTimer rewrites just the running texts. The case is looked up
 * when needed instead of being stored, so an emptied slot reads as null, while the state last read
 * is cached in state. A tap goes through OnClick to a help tip, an opening or the details popup.
 */
#include "items/CaseMenuItem.h"

#include <cmath>

#include "core/runtime/LayerManager.h"
#include "core/save/Constants.h"
#include "core/time/InternetConnectionCheckHelper.h"
#include "core/time/UnbiasedTime.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/ToStringExtensions.h"
#include "economy/AdManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "items/CaseItemPopup.h"
#include "items/RewardCaseManager.h"
#include "items/WeaponUIMount.h"
#include "screens/TallyScreen.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
using I = CaseMenuItem;
const engine::ClassRegistration<CaseMenuItem> registration{"CaseMenuItem", [](auto& c) {
    c.Field("uiMount", &I::uiMount)
        .Field("caseSlot", &I::caseSlot)
        .Field("empty", &I::empty)
        .Field("locked", &I::locked)
        .Field("adNotifier", &I::adNotifier)
        .Field("totalTime", &I::totalTime)
        .Field("lockedIconOffset", &I::lockedIconOffset)
        .Field("unlockPrompt", &I::unlockPrompt)
        .Field("openPrompt", &I::openPrompt)
        .Field("lockedText", &I::lockedText)
        .Field("unlocking", &I::unlocking)
        .Field("timer", &I::timer)
        .Field("timerMultiplier", &I::timerMultiplier)
        .Field("showMultiplierTextAtRegularSpeed", &I::showMultiplierTextAtRegularSpeed)
        .Field("multiplierAnimator", &I::multiplierAnimator)
        .Field("price", &I::price)
        .Field("unlockingIconOffset", &I::unlockingIconOffset)
        .Field("unlocked", &I::unlocked)
        .Field("unlockedIconOffset", &I::unlockedIconOffset)
        .Method("OnClick", &I::OnClick);
}};

// The faster placement goes with a case that is unlocking, the multiple one with a locked case
// while another is unlocking.
constexpr const char* kFasterPlacement = "fasterCaseUnlock";
constexpr const char* kMultiplePlacement = "multipleCaseUnlock";

void SetActive(const engine::Ref<engine::GameObject>& go, const bool active) {
    if (go) go->SetActive(active);
}

std::string TimerText(const engine::TimeSpan left) { return LocalisationManager::GetTimerString(left, 1, 2, true); }

// A menu is current and it is not the tally.
bool MenuAllowsPrompts() {
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    const UIMenu* current = manager ? manager->GetCurrentMenu() : nullptr;
    return current && current->GetGameObject()->GetName() != Constants::Menus::TallyMenu;
}
}  // namespace

RewardCase* CaseMenuItem::rewardCase() const { return RewardCaseManager::GetCaseBySlot(caseSlot); }

// Refresh comes last to catch up with changes raised while the button was disabled and not
// subscribed. OnDisable must remove the same three handlers.
void CaseMenuItem::OnEnable() {
    AdManager::onRewardedVideoAdChanged.Add(this, &CaseMenuItem::OnRewardedVideoStateChanged);
    RewardCaseManager::onStateChanged.Add(this, &CaseMenuItem::UpdateDisplay);
    if (UIMenuManager* manager = UIMenuManager::GetInstance()) manager->onUIMenuChanged.Add(this, &CaseMenuItem::Prompt);
    Refresh();
}

void CaseMenuItem::OnDisable() {
    AdManager::onRewardedVideoAdChanged.Remove(this, &CaseMenuItem::OnRewardedVideoStateChanged);
    RewardCaseManager::onStateChanged.Remove(this, &CaseMenuItem::UpdateDisplay);
    if (UIMenuManager* manager = UIMenuManager::GetInstance()) manager->onUIMenuChanged.Remove(this, &CaseMenuItem::Prompt);
}

void CaseMenuItem::Initialise(const int slot) {
    caseSlot = slot;
    Refresh();
}

// The open prompt depends on the menu alone. The unlock prompt also needs that no case is
// unlocking. With nothing unlocking but one case openable, passing true hides the unlock prompt
// and passing false shows it.
void CaseMenuItem::SetPrompts(const bool requireNothingOpenable) {
    const bool menu = MenuAllowsPrompts();
    SetActive(openPrompt, menu);
    const bool unlockingAny = RewardCaseManager::HasUnlockingCase();
    SetActive(unlockPrompt, menu && !unlockingAny && !(requireNothingOpenable && RewardCaseManager::HasOpenableCase()));
}

// A menu change touches just the prompts, so the model is not mounted again. The menus passed in
// are ignored, since SetPrompts asks the manager for the current one.
void CaseMenuItem::Prompt(UIMenu* /*newMenu*/, UIMenu* /*previousMenu*/) {
    if (caseSlot == -1) return;
    SetPrompts(true);
}

// Redraws everything from the manager's present data, so it can be called at any time and
// repeatedly. A slot of -1 means not assigned yet and leaves the button as it is.
void CaseMenuItem::Refresh() {
    if (caseSlot == -1) return;
    // Done before the check for an empty slot, so a slot that has just lost its case is cleared
    // too.
    if (uiMount) uiMount->ClearWeaponMount();
    SetActive(lockedText, RewardCaseManager::HasUnlockingCase());
    SetPrompts(false);

    RewardCase* held = rewardCase();
    if (!held) {
        SetActive(adNotifier, false);
        SetActive(empty, true);
        SetActive(locked, false);
        SetActive(unlocking, false);
        SetActive(unlocked, false);
        return;
    }
    // Must be stored before UpdateTimer is called below: that method calls Refresh whenever the
    // cached state differs from the case's, so a stale value here would make the two call each
    // other without end.
    state = held->State();
    SetActive(empty, false);
    SetActive(locked, state == RewardCaseState::Locked);
    SetActive(unlocking, state == RewardCaseState::Unlocking);
    SetActive(unlocked, state == RewardCaseState::Unlocked);
    if (uiMount) uiMount->MountInstanceOfTemplate(held->GetGameObject(), false);

    // Stays null for a state without a branch below or an offset not set in the scene; the icon is
    // then not adjusted.
    const WeaponUIMountOffset* placement = nullptr;
    if (state == RewardCaseState::Unlocked) {
        SetActive(adNotifier, false);
        placement = unlockedIconOffset.Get();
    } else if (state == RewardCaseState::Unlocking) {
        SetActive(adNotifier, held->canSpeedUpTimer && AdManager::HasRewardedVideoReady(kFasterPlacement));
        placement = unlockingIconOffset.Get();
    } else if (state == RewardCaseState::Locked) {
        SetActive(adNotifier, RewardCaseManager::HasUnlockingCase() && AdManager::HasRewardedVideoReady(kMultiplePlacement));
        placement = lockedIconOffset.Get();
    }
    if (placement && uiMount) uiMount->AdjustIcon(placement->positionOffset, placement->rotationOffset, placement->scale);

    // Zero makes the next UpdateTimer see a large jump and write its texts at once. With 90
    // seconds left the difference is 90, well over the threshold of at most one second.
    lastTimeLeft = engine::TimeSpan::Zero();
    UpdateTimer();
    if (totalTime) totalTime->SetText(TimerText(held->GetTimeLeft()));
}

void CaseMenuItem::Update() { UpdateTimer(); }

// Runs each frame, but past the state check it does work just for an unlocking case, and then only
// when the time left has moved far enough since the last write.
void CaseMenuItem::UpdateTimer() {
    RewardCase* held = rewardCase();
    if (!held) return;
    if (held->State() != state) Refresh();
    if (state != RewardCaseState::Unlocking) return;

    const engine::TimeSpan left = held->GetTimeLeft();
    // At least 1, since the speed is a divisor on the next line.
    const int speed = std::max(1, held->TimerSpeed());
    // The threshold shrinks as the timer speeds up: at speed 1 the texts wait for a change of a
    // full second, at speed 4 for a quarter of one. The absolute value lets a time that jumps
    // upwards redraw as well.
    if (std::fabs(static_cast<float>((lastTimeLeft - left).TotalSeconds())) < 1.0f / static_cast<float>(speed)) return;
    lastTimeLeft = left;

    if (timer) {
        // One of the three is enough to show the countdown: a verified online clock, a plausible
        // time left, or a case with no time stamps. Otherwise the offline notice takes its place.
        if (UnbiasedTime::VerifiedOnline() || held->GetTimeLeftIsReasonable() || held->timeStamps.empty())
            timer->SetText(TimerText(left));
        else
            timer->SetText(LocalisationManager::InsertValueString(
                LocalisationManager::GetTimerIcon(), {LocalisationManager::GetLocalisedString("ID_CASE_INTERNET_OFFLINE")}));
    }
    if (timerMultiplier) {
        // Read again without the lower bound of 1, because 0 matters here: it hides the text. A
        // speed of 1 shows the unlocking caption if the scene asks for it, and 3 shows the
        // multiplier caption with 3.
        const int stamps = held->TimerSpeed();
        const bool shown = stamps > 1 || (stamps == 1 && showMultiplierTextAtRegularSpeed);
        if (stamps > 1)
            timerMultiplier->SetText(LocalisationManager::GetLocalisedString("ID_CASE_TIMER_MULTIPLIER", {ToStringExtensions::ToStringLookup(stamps)}));
        else if (shown)
            timerMultiplier->SetText(LocalisationManager::GetLocalisedString("ID_CASE_TIMER_UNLOCKING", {ToStringExtensions::ToStringLookup(1)}));
        // Hiding is done by layer, so the text object stays active. The shown layer is copied from
        // this button, which keeps both on the same one.
        SceneObjectExtensions::SetLayerRecursively(timerMultiplier->GetGameObject(),
                                                   shown ? GetGameObject()->GetLayer() : LayerManager::disabledLayer);
    }
    // Refreshed at the same pace as the timer, since it lies behind the same threshold.
    if (price)
        price->SetText(VirtualCurrencyManager::GetCurrencyIconValue(RewardCase::CurrencyType(), held->GetUnlockNowPrice(), "#,##0"));
}

// Updates the advert hint alone, using the same conditions per state as Refresh; keep the two in
// step.
void CaseMenuItem::OnRewardedVideoStateChanged() {
    RewardCase* held = rewardCase();
    if (!held) {
        SetActive(adNotifier, false);
        return;
    }
    if (!adNotifier) return;
    state = held->State();
    if (state == RewardCaseState::Unlocking) {
        if (held->canSpeedUpTimer) adNotifier->SetActive(AdManager::HasRewardedVideoReady(kFasterPlacement));
    } else if (state == RewardCaseState::Locked) {
        adNotifier->SetActive(RewardCaseManager::HasUnlockingCase() && AdManager::HasRewardedVideoReady(kMultiplePlacement));
    } else {
        adNotifier->SetActive(false);
    }
}

// Taps are dropped during the tally and while a menu or popup is in transition. After that an
// empty slot gets a help tip, a case with no time left goes to the connection check, and the rest
// go to the popup.
void CaseMenuItem::OnClick() {
    if (TallyScreen::IsTallying) return;
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    if ((manager && manager->Transitioning()) || UIPopupMananger::SelfTransitioning()) return;
    if (caseSlot == -1) return;
    RewardCase* held = rewardCase();
    if (!held) {
        if (GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Pop))
            popup->ShowLocalisedWithNoOptions("ID_EMPTY_CASE_HELP_TIP", true, "");
        return;
    }
    // Decided by the time left, not by the cached state, so a timer that ran out since the last
    // redraw already counts.
    if (held->GetTimeLeft().Ticks() <= 0) {
        // The reply may arrive after this button is gone, so the callback holds a Ref and tests it
        // instead of capturing this.
        const engine::Ref<CaseMenuItem> self = this;
        InternetConnectionCheckHelper::CheckInternetConnectionOrOfflineEnabled([self](const bool connected) {
            if (self) self->OpenWithConnection(connected);
        });
        return;
    }
    CaseItemPopup::ShowCase(caseSlot);
}

// Second half of a tap on a finished case. Without a connection the case stays in its slot and a
// popup says why; otherwise the manager opens it with the mounted icon, or null without a mount,
// and Refresh redraws the slot.
void CaseMenuItem::OpenWithConnection(const bool connected) {
    if (!connected) {
        if (GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Push))
            popup->ShowLocalisedWithNoOptions("ID_CASE_NO_INTERNET", true, "");
        return;
    }
    RewardCaseManager::Open(caseSlot, uiMount ? uiMount->GetIcon() : nullptr);
    Refresh();
}

}  // namespace zorvik
