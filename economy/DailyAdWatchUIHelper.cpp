/*
 * Drives a button that trades a watched rewarded video for a daily gift, along with its label and
 * animation. Changes in ad or reward availability lead to OnRewardedVideoCacheChanged, which
 * decides whether the button is usable. A tap goes through StartRewardedVideoAd to one of three
 * handlers; success records the gift as owed, and the claim button of its popup leads on to
 * GiftReward and the opening routine. showingAd blocks refreshes in between, so each handler
 * clears it before refreshing.
 */
#include "economy/DailyAdWatchUIHelper.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/save/Constants.h"
#include "economy/AdManager.h"
#include "economy/RewardedVideoRewardManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "items/CrateRewardPopup.h"
#include "items/OwedRewardCases.h"
#include "items/RewardContainer.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
using H = DailyAdWatchUIHelper;
const engine::ClassRegistration<H> registration{"DailyAdWatchUIHelper", [](auto& c) {
    c.Method("StartRewardedVideoAd", &H::StartRewardedVideoAd)
        .Method("SetReward", &H::SetReward)
        .Method("GiftReward", &H::GiftReward)
        .Field("gift", &H::gift)
        .Field("dailyRewards", &H::dailyRewards)
        .Field("element", &H::element)
        .Field("animator", &H::animator)
        .Field("popAnimation", &H::popAnimation)
        .Field("text", &H::text);
}};
}  // namespace

void DailyAdWatchUIHelper::Awake() {
    firstAttemptAtAdViewFromAppStart = true;
    RewardedVideoRewardManager::onPrimaryRewardAvailable.Add(this, &DailyAdWatchUIHelper::SetReward);
}

void DailyAdWatchUIHelper::Start() {
    started = true;
    EnableStep();
}

void DailyAdWatchUIHelper::OnEnable() {
    // Does nothing until Start has run, so the first set-up happens once, from Start, and later
    // enables repeat it from here.
    if (started) EnableStep();
}

void DailyAdWatchUIHelper::EnableStep() {
    AdManager::onRewardedVideoAdChanged.Add(this, &DailyAdWatchUIHelper::OnRewardedVideoCacheChanged);
    OnRewardedVideoCacheChanged();
    SetReward();
}

void DailyAdWatchUIHelper::OnDisable() {
    placementActive = false;
    // Without this, the next enable would stop at the showingAd guard and leave the button stale
    // if a request was still open.
    showingAd = false;
    if (started) AdManager::onRewardedVideoAdChanged.Remove(this, &DailyAdWatchUIHelper::OnRewardedVideoCacheChanged);
}

void DailyAdWatchUIHelper::OnApplicationPause(bool paused) {
    if (paused) return;
    // Returning to the app counts as a fresh start: one attempt is allowed without a ready video,
    // and the offer may be logged again.
    firstAttemptAtAdViewFromAppStart = true;
    newOffer = true;
}

void DailyAdWatchUIHelper::OnRewardedVideoCacheChanged() {
    if (showingAd) return;
    // Happens once per enable, even if the button ends up disabled; OfferedAd uses up newOffer, so
    // the call further down then logs nothing.
    if (!placementActive) {
        OfferedAd();
        placementActive = true;
    }
    UIElement* button = element.Get();
    const bool videoReady = AdManager::HasRewardedVideoReady(PlacementId);
    // The first attempt after a start or resume needs no ready video. With the flag true, no video
    // and a reward available, both sides are false and the button is enabled; once a tap clears
    // the flag, the same state disables it.
    if ((!firstAttemptAtAdViewFromAppStart && !videoReady) || !RewardedVideoRewardManager::PrimaryRewardAvailable()) {
        if (button) button->Disable(true);
        return;
    }
    OfferedAd();
    if (button) button->Enable();
}

void DailyAdWatchUIHelper::OfferedAd() {
    if (!newOffer) return;
    newOffer = false;
    AdManager::LogRewardedVideoOffered(PlacementId);
}

void DailyAdWatchUIHelper::SetReward() {
    OnRewardedVideoCacheChanged();
    // Stricter than the button: the first-attempt allowance does not count here, so the animation
    // needs a video that is ready.
    if (!AdManager::HasRewardedVideoReady(PlacementId) || !RewardedVideoRewardManager::PrimaryRewardAvailable()) return;
    if (animator && popAnimation) animator->Play(popAnimation->GetName());
}

void DailyAdWatchUIHelper::Update() {
    if (RewardedVideoRewardManager::PrimaryRewardAvailable()) {
        Write(LocalisationManager::GetLocalisedString("ID_FREE_GIFT"));
        return;
    }
    const engine::TimeSpan left = RewardedVideoRewardManager::GetTimeToNextPrimaryReward();
    // Waits until the countdown has moved by more than a second: from 100.0 s, 99.4 differs by 0.6
    // and is skipped, 98.9 differs by 1.1 and is written. The absolute value also catches a jump
    // upwards.
    if (std::abs((left - lastTimeLeft).TotalSeconds()) <= 1.0) return;
    lastTimeLeft = left;
    Write(LocalisationManager::GetLocalisedString("ID_FREE_GIFT_TIMER",
                                                  {LocalisationManager::GetTimerString(left, 1, 2, false)}));
}

void DailyAdWatchUIHelper::Write(const std::string& label) {
    if (text && text->GetText() != label) text->SetText(label);
}

void DailyAdWatchUIHelper::StartRewardedVideoAd() {
    // A second tap while the first request is open starts nothing.
    if (showingAd || !RewardedVideoRewardManager::PrimaryRewardAvailable()) return;
    // Set before the request goes out, so that a handler answering within the call is not
    // overwritten.
    showingAd = true;
    if (UIElement* button = element.Get()) button->Disable(false);
    firstAttemptAtAdViewFromAppStart = false;
    // One answer per request, whichever comes first.
    const auto answered = std::make_shared<bool>(false);
    const engine::Ref<DailyAdWatchUIHelper> self{this};
    // The three wrappers share one flag, so the first to run silences the other two, and the
    // handle drops an answer whose helper is gone.
    const auto forward = [answered, self](void (DailyAdWatchUIHelper::*handler)()) {
        return [answered, self, handler] {
            if (*answered) return;
            *answered = true;
            if (DailyAdWatchUIHelper* helper = self.Get()) (helper->*handler)();
        };
    };
    AdManager::ShowRewardedVideo(PlacementId, forward(&DailyAdWatchUIHelper::ShowGiftPopup),
                                 forward(&DailyAdWatchUIHelper::ShowCanceledPopup),
                                 forward(&DailyAdWatchUIHelper::ShowErrorResult));
}

void DailyAdWatchUIHelper::ShowGiftPopup() {
    newOffer = true;
    showingAd = false;
    // The gift is rolled and owed before the stamp is saved, so no save holds the one without the other.
    if (const RewardContainer* contents = dailyRewards.Get())
        giftToClaim = OwedRewardCases::Owe(*contents, CrateRewardPopup::CaseIdOf(contents, gift.Get()));
    else
        engine::Log::Error("Daily gift without its contents", GetGameObject());
    RewardedVideoRewardManager::PrimaryRewardGiven();
    const engine::Ref<DailyAdWatchUIHelper> self{this};
    if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop))
        popup->ShowPopupAndTranslate("ID_FREE_GIFT_AD_WATCH_EARNED", "", nullptr, "ID_CLAIM", [self] {
            if (DailyAdWatchUIHelper* helper = self.Get()) helper->GiftReward();
        }, false);
    OnRewardedVideoCacheChanged();
}

void DailyAdWatchUIHelper::ShowCanceledPopup() {
    showingAd = false;
    if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop))
        popup->ShowPopupAndTranslate("ID_FREE_GIFT_AD_WATCH_CANCELED", "", nullptr, "ID_OK", nullptr, false);
    OnRewardedVideoCacheChanged();
}

// A video that failed grants nothing; the ad manager has already told the player when it could not
// connect, and the button becomes usable again.
void DailyAdWatchUIHelper::ShowErrorResult() {
    showingAd = false;
    OnRewardedVideoCacheChanged();
}

void DailyAdWatchUIHelper::GiftReward() {
    // Taking the id and leaving 0 behind makes a second claim do nothing.
    const int owedGift = std::exchange(giftToClaim, 0);
    if (owedGift == 0) return;
    // The menu of this button may be gone by the time the gift is claimed: the opening runs on the
    // long-lived manager. A gift left unclaimed stays owed and is offered again.
    engine::Behaviour* runner = RewardedVideoRewardManager::GetInstance();
    if (!runner || !runner->IsActiveAndEnabled()) runner = this;
    runner->StartTask(GiftRewardRoutine(gift, owedGift));
}

// Takes its arguments by value and reads no members, since it can outlive the helper on another
// runner.
engine::Task DailyAdWatchUIHelper::GiftRewardRoutine(engine::Ref<engine::GameObject> giftCase, const int owedGift) {
    const engine::Ref<CrateRewardPopup> popup{CrateRewardPopup::ShowOwed(owedGift, giftCase.Get())};
    while (popup && !popup->Dismissed()) co_await engine::NextFrame{};
    // The opening ends with its summary; the question waits for it instead of taking its place.
    while (UIPopupMananger::IsCurrentPopup(Constants::Popups::CrateRewardSummaryPopup)) co_await engine::NextFrame{};
    RewardedVideoRewardManager::SetFreeGiftReminder();
}

}  // namespace zorvik
