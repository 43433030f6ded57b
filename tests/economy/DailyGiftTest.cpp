/*
 * Tests the daily gift: a watched rewarded video opens a reward case, and a countdown of 24 hours
 * to the next gift begins. A button helper requests the video, the test delivers the result
 * through the fake ad service, and a frame later a popup offers the claim that opens the case. The
 * time of the last gift lives in static members of the reward manager and in the save, so it is
 * shared by every button. Long waits are made by moving the device clock, while short ones run
 * frames.
 */
#include <string>
#include <vector>

#include "core/prompts/UIPushNotificationsToggle.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PlayerPrefsKeys.h"
#include "core/time/UnbiasedTime.h"
#include "economy/DailyAdWatchUIHelper.h"
#include "economy/RewardedVideoRewardManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/io/Preferences.h"
#include "engine/services/NotificationService.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"
#include "items/CrateRewardPopup.h"
#include "items/RewardContainer.h"
#include "tests/economy/GiftScene.h"
#include "ui/input/UIElement.h"

namespace {

using engine::AdShowResult;
using zorvik::DailyAdWatchUIHelper;
using zorvik::RewardedVideoRewardManager;
using zorvik::StatID;
using zorvik::UIElement;
using Manager = zorvik::RewardedVideoRewardManager;

class DailyGiftTest : public gift_scene::GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        // Created and run for one frame here, so that the manager has started before a test makes
        // its button.
        engine::GameObject::Create("GiftClock")->AddComponent<RewardedVideoRewardManager>();
        RunFrame();
    }

    // The gift button as the main menu has it, with a case of 40 coins.
    DailyAdWatchUIHelper* MakeButton() {
        engine::GameObject* go = engine::GameObject::Create("DailyGiftButton");
        // Inactive until every reference is set, so that the helper does not wake up with missing
        // parts.
        go->SetActive(false);
        auto* element = go->AddComponent<UIElement>();
        auto* helper = go->AddComponent<DailyAdWatchUIHelper>();
        helper->element = element;
        helper->text = go->AddComponent<engine::RichText>();
        pop = engine::AnimationClip::Create("GiftPop", 0.5f);
        engine::AnimatorController* controller = engine::AnimatorController::Create("GiftButton");
        controller->AddState("Idle", engine::AnimationClip::Create("GiftIdle", 1.0f, true));
        // The state is named after the clip, which lets a test ask the animator for it by the
        // clip's name.
        controller->AddState(pop->GetName(), pop);
        helper->animator = go->AddComponent<engine::Animator>();
        helper->animator->SetController(controller);
        helper->popAnimation = pop;
        // The object's name matters: opened cases are counted by finding "Reward case Gift opened"
        // in the log.
        auto* rewards = engine::GameObject::Create("Gift")->AddComponent<zorvik::RewardContainer>();
        // Equal limits take the chance out of the reward, so tests can expect exactly 40 coins.
        rewards->coins.SetMinMax(40.0f, 40.0f);
        helper->dailyRewards = rewards;
        go->SetActive(true);
        RunFrame();
        return helper;
    }

    static bool Enabled(const DailyAdWatchUIHelper* helper) {
        // Every state other than Disabled counts as usable.
        return helper->element->State() != UIElement::UIElementState::Disabled;
    }
    static std::string Label(const DailyAdWatchUIHelper* helper) { return helper->text->GetText(); }
    static int Coins() { return zorvik::VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins); }
    static int OpenedCases() {
        int opened = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) opened += entry.text.find("Reward case Gift opened") != std::string::npos;
        return opened;
    }

    void VideoReady(bool ready) {
        // Changing the fake's value tells nobody, so the availability event is raised by hand
        // afterwards.
        ads->ready["rewardedVideo"] = ready;
        zorvik::AdManager::OnRewardedVideoAdAvailableChanged();
    }

    static void AdvanceClock(engine::TimeSpan span) {
        // Moves the clock relative to its present value, so successive calls add up. The frame
        // lets the running components notice the jump.
        engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() + span.Ticks());
        RunFrame();
    }

    // A watched video up to the claimed gift case, closed at once.
    void WatchAndClaim(DailyAdWatchUIHelper* helper) {
        VideoReady(true);
        helper->StartRewardedVideoAd();
        ads->Result(AdShowResult::Finished);
        RunFrame();
        // A fatal assertion in a helper leaves only the helper; the calling test carries on after
        // it.
        ASSERT_EQ(TopPopupInfo(), Text("ID_FREE_GIFT_AD_WATCH_EARNED"));
        TopPopup<zorvik::GenericPopup>()->CenterPressed();
        RunFrame();
        auto* crate = TopPopup<zorvik::CrateRewardPopup>();
        ASSERT_NE(crate, nullptr);
        crate->Dismiss();
        // Leaves time for what follows the closed case, such as the reminder question that a later
        // test reads straight after this call.
        RunFrames(2);
    }

    engine::AnimationClip* pop = nullptr;
};

TEST_F(DailyGiftTest, AtTheFirstStartTheGiftIsDueAndTheButtonWaitsForNoVideo) {
    VideoReady(false);
    DailyAdWatchUIHelper* helper = MakeButton();
    EXPECT_TRUE(Manager::PrimaryRewardAvailable());
    EXPECT_EQ(Label(helper), Text("ID_FREE_GIFT"));
    EXPECT_TRUE(Enabled(helper)) << "before the first request even without a video";

    // A request that finds no video is cancelled; from then on the button waits for one.
    helper->StartRewardedVideoAd();
    // Long enough for a request without a video to bring up a popup, whose centre button then
    // leads to the cancelled message.
    RunSeconds(11.0);
    ASSERT_EQ(TopPopup<zorvik::GenericPopup>() != nullptr, true);
    TopPopup<zorvik::GenericPopup>()->CenterPressed();
    RunFrame();
    EXPECT_EQ(TopPopupInfo(), Text("ID_FREE_GIFT_AD_WATCH_CANCELED"));
    EXPECT_FALSE(helper->showingAd);
    EXPECT_FALSE(Enabled(helper));
    VideoReady(true);
    // No frame is run after the event, so the button has to react to the event itself.
    EXPECT_TRUE(Enabled(helper));

    // A resume of the application lets the button try again without a video.
    VideoReady(false);
    EXPECT_FALSE(Enabled(helper));
    // False means the application is no longer paused. The cache event is then sent by hand so
    // that the button works out its state again.
    helper->OnApplicationPause(false);
    helper->OnRewardedVideoCacheChanged();
    EXPECT_TRUE(Enabled(helper));
}

TEST_F(DailyGiftTest, OneWatchedVideoOpensTheGiftCaseOnceAndTheLabelCountsDown) {
    DailyAdWatchUIHelper* helper = MakeButton();
    VideoReady(true);
    // The starting total is not set by the test, so the gain is measured against it.
    const int coins = Coins();
    helper->StartRewardedVideoAd();
    helper->StartRewardedVideoAd();  // a double tap
    ASSERT_EQ(ads->shown.size(), 1u);
    EXPECT_FALSE(Enabled(helper));
    ads->Result(AdShowResult::Finished);
    RunFrame();
    ASSERT_EQ(TopPopupInfo(), Text("ID_FREE_GIFT_AD_WATCH_EARNED"));
    zorvik::GenericPopup* claim = TopPopup<zorvik::GenericPopup>();
    claim->CenterPressed();
    // Calls the reward directly after the popup has already claimed it. The single opened case and
    // the gain of 40 rather than 80 show that the second claim is ignored.
    helper->GiftReward();  // a second claim
    RunSeconds(8.0);
    EXPECT_EQ(OpenedCases(), 1);
    EXPECT_EQ(Coins(), coins + 40);

    EXPECT_FALSE(Manager::PrimaryRewardAvailable());
    EXPECT_FALSE(Enabled(helper)) << "not due, whatever the video";
    const engine::TimeSpan left = Manager::GetTimeToNextPrimaryReward();
    // About eight seconds have passed since the claim, so a little under 24 hours remains; the
    // lower bound of 23.9 leaves six minutes of room.
    EXPECT_GT(left.TotalHours(), 23.9);
    EXPECT_LE(left.TotalHours(), 24.0);
    const std::string counting = Label(helper);
    // Compared with the time the helper last wrote, not with the time left now, because the label
    // is allowed to lag behind by up to a second.
    EXPECT_NE(counting.find(zorvik::LocalisationManager::GetTimerString(helper->lastTimeLeft, 1, 2, false)), std::string::npos);
    RunSeconds(0.5);
    EXPECT_EQ(Label(helper), counting) << "rewritten only when it moved by more than a second";

    // At zero the gift is announced once and a ready video draws attention to the button.
    int announced = 0;
    Manager::onPrimaryRewardAvailable.Add(nullptr, [&announced] { ++announced; });
    // The time left was read half a second of frames earlier, so at most two seconds remain after
    // the jump. The three seconds run below then carry the clock past zero.
    AdvanceClock(left - engine::TimeSpan::FromSeconds(2.0));
    EXPECT_EQ(announced, 0);
    EXPECT_NE(Label(helper), counting);
    RunSeconds(3.0);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Label(helper), Text("ID_FREE_GIFT"));
    EXPECT_TRUE(Enabled(helper));
    EXPECT_TRUE(helper->animator->GetCurrentAnimatorStateInfo(0).IsName(pop->GetName()));
    // Runs on past zero to show that the announcement is not repeated in later frames.
    RunSeconds(2.0);
    EXPECT_EQ(announced, 1);
}

// The claim may come after the player left the button's menu, whose tasks no longer run.
TEST_F(DailyGiftTest, TheGiftIsOpenedAfterTheButtonsMenuIsGone) {
    DailyAdWatchUIHelper* helper = MakeButton();
    VideoReady(true);
    helper->StartRewardedVideoAd();
    ads->Result(AdShowResult::Finished);
    RunFrame();
    // Switched off between the finished video and the claim, so opening the case must not depend
    // on the button's object still being active.
    helper->GetGameObject()->SetActive(false);
    ASSERT_NE(TopPopup<zorvik::GenericPopup>(), nullptr);
    TopPopup<zorvik::GenericPopup>()->CenterPressed();
    RunFrame();
    EXPECT_EQ(OpenedCases(), 1);
    EXPECT_NE(TopPopup<zorvik::CrateRewardPopup>(), nullptr);
}

TEST_F(DailyGiftTest, ACancelledSkippedOrFailedVideoGrantsNothingAndFreesTheButton) {
    struct Case {
        AdShowResult result;
        const char* popup;  // none for a failure: the button just becomes usable again
    };
    for (const Case& c : {Case{AdShowResult::Skipped, "ID_FREE_GIFT_AD_WATCH_CANCELED"}, Case{AdShowResult::Failed, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        DailyAdWatchUIHelper* helper = MakeButton();
        VideoReady(true);
        const int coins = Coins();
        helper->StartRewardedVideoAd();
        ads->Result(c.result);
        RunFrame();
        // With no popup on screen the helper gives an empty string, which is what the failed case
        // expects.
        EXPECT_EQ(TopPopupInfo(), c.popup ? Text(c.popup) : std::string());
        EXPECT_FALSE(helper->showingAd);
        // The gift is still due and the video is still marked ready, so nothing else keeps the
        // button disabled.
        EXPECT_TRUE(Enabled(helper));
        EXPECT_TRUE(Manager::PrimaryRewardAvailable());
        EXPECT_EQ(OpenedCases(), 0);
        EXPECT_EQ(Coins(), coins);
        if (auto* popup = TopPopup<zorvik::GenericPopup>()) popup->Dismiss();
        RunFrame();
        // Destroyed objects go away with the next frame. Without this the second round would run
        // with two buttons reacting to the same events.
        engine::Object::Destroy(helper->GetGameObject());
        RunFrame();
    }
}

TEST_F(DailyGiftTest, TheLastGiftIsKeptInTheSaveOnTheCorrectedClock) {
    Manager::PrimaryRewardGiven();
    const engine::DateTime given = Manager::dailyRewardTime;
    // No frame runs between the stamp and this check, so the two times can be compared exactly.
    EXPECT_EQ(given, zorvik::UnbiasedTime::UtcNow());
    ASSERT_TRUE(zorvik::GlobalDataManager::ContainsKey(Manager::LAST_DAILY_GIFT_TIME));

    // A new run: the stamp is read back and the gift is still counting down.
    Manager::dailyRewardTime = engine::DateTime::MinValue();
    // Set to the opposite of what loading should produce, so the check below proves that loading
    // changed it.
    Manager::wasPrimaryRewardAvailable = true;
    zorvik::LoadSaveManager::onPostLoad.Raise();
    EXPECT_EQ(Manager::dailyRewardTime, given);
    EXPECT_FALSE(Manager::PrimaryRewardAvailable());
    EXPECT_FALSE(Manager::wasPrimaryRewardAvailable) << "so that the gift's return is announced";

    // A stamp ahead of the clock counts as a gift given now.
    const engine::DateTime now = zorvik::UnbiasedTime::UtcNow();
    // Taken as it stands, a stamp 30 hours ahead would put the next gift 54 hours away. Treated as
    // now, it gives the usual 24.
    zorvik::GlobalDataManager::SetDateTime(Manager::LAST_DAILY_GIFT_TIME, now.AddHours(30.0));
    zorvik::LoadSaveManager::onPostLoad.Raise();
    EXPECT_EQ(Manager::dailyRewardTime, now);
    EXPECT_NEAR(Manager::GetTimeToNextPrimaryReward().TotalHours(), 24.0, 1e-6);
}

TEST_F(DailyGiftTest, TheReminderIsOfferedOncePerDeviceAndScheduledWhilePushIsOn) {
    DailyAdWatchUIHelper* helper = MakeButton();
    WatchAndClaim(helper);
    const std::string question = TopPopupInfo();
    EXPECT_NE(question.find("in 24 hours."), std::string::npos) << question;
    // Already stored while the question is still open, so the offer counts as made whatever the
    // answer turns out to be.
    EXPECT_EQ(engine::Preferences::GetInt(zorvik::PlayerPrefsKeys::PUSH_OFFERED), 1);
    TopPopup<zorvik::GenericPopup>()->LeftPressed();  // "ID_NO"
    RunFrame();
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_FALSE(zorvik::UIPushNotificationsToggle::PushActivated());

    // Asked before: the next gift asks nothing.
    AdvanceClock(engine::TimeSpan::FromHours(24.0));
    WatchAndClaim(helper);
    EXPECT_EQ(TopPopup<zorvik::GenericPopup>(), nullptr);
    EXPECT_TRUE(notifications->Scheduled().empty());

    // With push on, every gift schedules the reminder at the local now plus the time left.
    zorvik::UIPushNotificationsToggle::SetPushActivatedInApp(true);
    // With local time five hours from UTC, mixing the two up would move the reminder by 18000
    // seconds, far beyond the tolerance of one second below.
    engine::DeviceClock::SetLocalOffsetTicks(engine::TimeSpan::FromHours(-5.0).Ticks());
    AdvanceClock(engine::TimeSpan::FromHours(24.0));
    WatchAndClaim(helper);
    EXPECT_EQ(TopPopup<zorvik::GenericPopup>(), nullptr);
    const std::vector<engine::LocalNotification> scheduled = notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].body, Text("ID_FREE_GIFT_PUSH_REMINDER_NOTIFICATION"));
    const engine::DateTime due = zorvik::UnbiasedTime::UtcNow() + Manager::GetTimeToNextPrimaryReward();
    // Converted to double before dividing, so that fractions of a second are not cut off.
    EXPECT_NEAR(static_cast<double>(scheduled[0].fireTimeUtcTicks - due.Ticks()) / engine::TimeSpan::TicksPerSecond, 0.0, 1.0);
}

TEST_F(DailyGiftTest, YesTurnsPushOnAndAFailedSchedulingIsReportedWithoutStoppingTheGift) {
    for (const bool permitted : {true, false}) {
        SCOPED_TRACE(permitted);
        // Forgets that the reminder was offered. Otherwise the second round would show no
        // question.
        engine::Preferences::DeleteAll();
        notifications->SetPermitted(permitted);
        Manager::PrimaryRewardGiven();
        // Called directly, with the gift stamped just before so that there is a time left to
        // schedule for.
        Manager::SetFreeGiftReminder();
        RunFrame();
        ASSERT_NE(TopPopup<zorvik::GenericPopup>(), nullptr);
        TopPopup<zorvik::GenericPopup>()->RightPressed();  // "ID_YES"
        RunFrame();
        EXPECT_TRUE(zorvik::UIPushNotificationsToggle::PushActivated());
        // The second round expects an empty list although the first one scheduled a reminder, so
        // the earlier entry must be gone as well.
        EXPECT_EQ(notifications->Scheduled().size(), permitted ? 1u : 0u);
        // The permitted round runs first: nothing in the loop clears the log, so an error from a
        // refused round would still be found in a later one.
        EXPECT_EQ(Logged("Local notifications failed", engine::LogLevel::Error), !permitted);
        EXPECT_FALSE(Manager::PrimaryRewardAvailable()) << "the gift stays given";
    }
}

}  // namespace
