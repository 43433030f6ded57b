/*
 * Sends reminders through the static scheduling calls of the push toggle and completed objectives
 * through the notification queue, then checks what comes out at the far end. For reminders that
 * end is a local notification service and a recording analytics service, both installed before
 * each test; for objectives it is the text of the level banner. The on/off switch lives in the
 * preferences, so scheduling works with no toggle in the scene, while cancelling on start and on
 * return to the foreground needs a live toggle. The objective tests build a popup layer as well,
 * because an open popup holds the queue back.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/prompts/TZNotificationManager.h"
#include "core/prompts/UIPushNotificationsToggle.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/LocalLinkService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/text/RichText.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "missions/Objective.h"
#include "screens/ObjectiveNotification.h"
#include "support/EngineTest.h"
#include "tests/core/time/LoopbackTimeServer.h"
#include "ui/UiScene.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::UIPushNotificationsToggle;

class NotificationsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture keeps its own pointers to the services it installs, so a test can read back
        // what the static calls sent to them.
        notifications = std::make_shared<engine::LocalNotificationService>();
        engine::Services::SetNotifications(notifications);
        analytics = std::make_shared<testing_support::RecordingAnalytics>();
        engine::Services::SetAnalytics(analytics);
    }

    // Scheduling takes a time on the device's local clock, while the service stores UTC ticks;
    // building the time from UTC would go wrong as soon as a test sets a local offset.
    static engine::DateTime InLocalHours(double hours) {
        return engine::DateTime(engine::DeviceClock::LocalNowTicks()).AddHours(hours);
    }

    std::shared_ptr<engine::LocalNotificationService> notifications;
    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
};

TEST_F(NotificationsTest, WithRemindersOffNothingIsScheduledOrReported) {
    // The first round has no stored value and the second stores 2. Neither counts as switched on;
    // the toggle itself writes 1 for on and 0 for off.
    for (const bool stored : {false, true}) {
        if (stored) engine::Preferences::SetInt(UIPushNotificationsToggle::PUSH_ACTIVATED, 2);
        UIPushNotificationsToggle::ScheduleLocalNotification("Your case is open", InLocalHours(2), 1);
        EXPECT_TRUE(notifications->Scheduled().empty());
        EXPECT_TRUE(analytics->events.empty());
    }
}

TEST_F(NotificationsTest, ASecondSchedulingReplacesTheFirst) {
    // A non-zero offset shows that local time is converted. If it is 10:00 UTC, the local clock
    // reads 12:00, the second reminder asks for 15:00 local and must be stored as 13:00 UTC, three
    // hours from now.
    engine::DeviceClock::SetLocalOffsetTicks(2 * engine::TimeSpan::TicksPerHour);
    UIPushNotificationsToggle::SetPushActivatedInApp(true);
    UIPushNotificationsToggle::ScheduleLocalNotification("first", InLocalHours(1), 1);
    UIPushNotificationsToggle::ScheduleLocalNotification("second", InLocalHours(3), 2);
    const auto pending = notifications->Scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].body, "second");
    EXPECT_EQ(pending[0].title, "");
    EXPECT_EQ(pending[0].smallIcon, "star");
    EXPECT_EQ(pending[0].smallIconColor, (std::array<float, 4>{1.0f, 0.85f, 0.13f, 1.0f}));
    EXPECT_EQ(pending[0].fireTimeUtcTicks, engine::DeviceClock::UtcNowTicks() + 3 * engine::TimeSpan::TicksPerHour);
    // Replacing a pending reminder does not take back its report, so two calls leave one reminder
    // but two events.
    EXPECT_EQ(analytics->Count("Push Notification Scheduled"), 2);
}

TEST_F(NotificationsTest, APlatformFailureIsReportedAndStillCountsAsAnAttempt) {
    UIPushNotificationsToggle::SetPushActivatedInApp(true);
    // Permission is withdrawn after the switch is turned on, so the call gets past the switch and
    // fails in the service.
    notifications->SetPermitted(false);
    UIPushNotificationsToggle::ScheduleLocalNotification("body", InLocalHours(1), 0);
    // This must stop the test on failure, because the next line dereferences the event that Find
    // returns.
    ASSERT_EQ(analytics->Count("Push Notification Error"), 1);
    EXPECT_EQ(std::get<std::string>(analytics->Find("Push Notification Error")->params.at("error")),
              "Notifications are not permitted on this device");
    EXPECT_EQ(analytics->Count("Push Notification Scheduled"), 1);
    EXPECT_TRUE(Logged("Local notifications failed", engine::LogLevel::Error));
    EXPECT_TRUE(UIPushNotificationsToggle::PushActivated()) << "the switch is unaffected";
}

TEST_F(NotificationsTest, TheSwitchShowsItsStateAndTheForegroundCancelsThePendingReminder) {
    UIPushNotificationsToggle::SetPushActivatedInApp(true);
    // Scheduled before any toggle exists, so that the first start has something to cancel.
    UIPushNotificationsToggle::ScheduleLocalNotification("before start", InLocalHours(5), 0);
    engine::GameObject* go = engine::GameObject::Create("PushToggle");
    auto* toggle = go->AddComponent<UIPushNotificationsToggle>();
    // The two state objects are assigned before the first frame, since the start that runs in it
    // already shows one and hides the other.
    toggle->enabledState = engine::GameObject::Create("On");
    toggle->disabledState = engine::GameObject::Create("Off");
    RunFrame();
    EXPECT_TRUE(notifications->Scheduled().empty()) << "the first start cancels what is pending";
    EXPECT_TRUE(toggle->enabledState->ActiveSelf());
    EXPECT_FALSE(toggle->disabledState->ActiveSelf());

    UIPushNotificationsToggle::ScheduleLocalNotification("not due yet", InLocalHours(5), 0);
    // Going into the background must leave the reminder alone: that is when it is meant to fire.
    // The cancelling belongs to the matching call with false.
    engine::Engine::SendApplicationPause(true);
    EXPECT_EQ(notifications->Scheduled().size(), 1u) << "suspension keeps it";
    engine::Engine::SendApplicationPause(false);
    EXPECT_TRUE(notifications->Scheduled().empty()) << "the return to the foreground cancels it";

    // Each press flips the stored value, from 1 to 0 and back to 1, and the first also swaps the
    // two state objects.
    toggle->TogglePush();
    EXPECT_EQ(engine::Preferences::GetInt(UIPushNotificationsToggle::PUSH_ACTIVATED), 0);
    EXPECT_FALSE(toggle->enabledState->ActiveSelf());
    EXPECT_TRUE(toggle->disabledState->ActiveSelf());
    toggle->TogglePush();
    EXPECT_EQ(engine::Preferences::GetInt(UIPushNotificationsToggle::PUSH_ACTIVATED), 1);

    auto links = std::make_shared<engine::LocalLinkService>();
    engine::Services::SetLinks(links);
    // The accessor returns a reference to static state, and the value set here ends up as the path
    // at the end of the settings link.
    UIPushNotificationsToggle::storeIdentifier() = "42";
    toggle->OpenSettings();
    EXPECT_EQ(links->OpenedUrls(), (std::vector<std::string>{"App-Prefs:root=NOTIFICATIONS_ID&path=42"}));
}

TEST_F(NotificationsTest, ReceivedNotificationsAreCountedAndReported) {
    // A count of zero is dropped before it is reported, so no event appears.
    UIPushNotificationsToggle::IncrementPushNotificationsRecieved(0);
    EXPECT_TRUE(analytics->events.empty());
    UIPushNotificationsToggle::IncrementPushNotificationsRecieved(2);
    UIPushNotificationsToggle::IncrementPushNotificationsRecieved(1);
    EXPECT_EQ(UIPushNotificationsToggle::GetPushNotificationRecievedCount(), 3);
    // The total adds up the amounts, 2 + 1 = 3, but an event is sent per call and not per
    // notification, which gives two.
    ASSERT_EQ(analytics->Count("push_click"), 2);
    EXPECT_EQ(std::get<std::string>(analytics->Find("push_click")->params.at("message_id")), "daily_gift_ready");
}

// Completed objectives reach the level's banner one at a time.
class ObjectiveQueueTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        // The popup template has to exist before the layer is made, because the layer's setup puts
        // it in its list of templates; GetInstance later needs a layer that knows it.
        engine::GameObject* generic = engine::Templates::Build("GenericPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.2f, 0.2f);
            root.AddComponent<zorvik::GenericPopup>();
        });
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            // The layer serves popups and must not register as the main menu manager.
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(generic);
            go.AddComponent<zorvik::UIPopupMananger>();
        });
        banner = engine::GameObject::Create("ObjectiveBanner")->AddComponent<zorvik::ObjectiveNotification>();
        banner->objectiveText = engine::GameObject::Create("Text")->AddComponent<engine::RichText>();
        auto* manager = engine::GameObject::Create("Notifications")->AddComponent<zorvik::TZNotificationManager>();
        manager->objectiveNotification = banner;
    }

    // Initialised as the missions manager does, so the briefing key is built from the name.
    static zorvik::Objective* MakeObjective(const std::string& name) {
        // The object's name ends up in the text the banner shows: an object called KillTen gives
        // ID_OBJECTIVE_KillTen, which the queue test compares.
        auto* objective = engine::GameObject::Create(name)->AddComponent<zorvik::Objective>();
        objective->Initialise();
        return objective;
    }

    zorvik::ObjectiveNotification* banner = nullptr;
};

TEST_F(ObjectiveQueueTest, ObjectivesAreShownOneAfterAnotherWhileNoPopupIsUp) {
    // The popup goes up before anything is queued, so the first objective cannot slip through to
    // the banner.
    auto* popup = zorvik::GenericPopup::GetInstance(zorvik::GenericPopup::StackOptions::Push);
    ASSERT_NE(popup, nullptr);
    for (const char* name : {"KillTen", "SaveTwo", "NoDamage"})
        zorvik::TZNotificationManager::AddPendingNotification(MakeObjective(name));
    RunFrames(3);
    EXPECT_EQ(zorvik::TZNotificationManager::PendingCount(), 3u) << "a popup holds the queue";
    popup->Dismiss();

    std::vector<std::string> shown;
    for (int round = 0; round < 3; ++round) {
        // The number that must still be waiting once this round's objective has been taken: 2,
        // then 1, then 0.
        const size_t left = static_cast<size_t>(2 - round);
        // Waits for the queue to move instead of counting exact frames, since the popup needs some
        // time to go away. The limit of 60 frames turns a stuck queue into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 60 && zorvik::TZNotificationManager::PendingCount() > left; ++i) RunFrame();
        ASSERT_EQ(zorvik::TZNotificationManager::PendingCount(), left);
        shown.push_back(banner->objectiveText->GetText());
        // No animation runs here, so the flag is set by hand. While it is set the queue must stand
        // still, which the next five frames check.
        banner->isShowing = true;  // what the banner's Show animation does
        RunFrames(5);
        EXPECT_EQ(zorvik::TZNotificationManager::PendingCount(), left) << "one at a time";
        // Clearing the flag frees the banner. The next objective may leave the queue in the very
        // next frame, in which case the following round's wait ends without running any.
        banner->isShowing = false;
        RunFrame();
    }
    // The texts come out in the order in which the objectives were added.
    EXPECT_EQ(shown, (std::vector<std::string>{"ID_OBJECTIVE_KillTen", "ID_OBJECTIVE_SaveTwo", "ID_OBJECTIVE_NoDamage"}));
}

}  // namespace
