// Boots the game and checks the clock, the session count, the objective banner and the reminder
// switch that the initialisation scene and the menu templates bring.
#include <chrono>
#include <thread>

#include "core/prompts/TZNotificationManager.h"
#include "core/prompts/UIPushNotificationsToggle.h"
#include "core/save/Constants.h"
#include "core/time/SessionManager.h"
#include "core/time/UnbiasedTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalTimeService.h"
#include "missions/Objective.h"
#include "screens/ObjectiveNotification.h"
#include "support/EngineTest.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;
using BootOnlineTest = testing_support::EngineTest;

// Runs one booted game through three stages in a row: the online clock and session count, the
// settings popup with its reminder switch, and a completed objective on the banner. The stages
// share the same running game, so each one leaves it ready for the next. The settings popup, for
// example, is dismissed and given 30 frames before the objective is queued.
TEST_F(BootOnlineTest, TheGameVerifiesItsClockCountsASessionAndOffersTheReminderSwitch) {
    engine::SceneManager::LoadScene(0);
    // Frames 0 to 10 run at full speed; after them each frame also sleeps 1 ms, which gives the
    // loopback time service real time to answer. The cap of 3000 frames turns a missing answer
    // into a failed expectation below instead of an endless loop.
    for (int frame = 0; frame < 3000 && !zorvik::UnbiasedTime::VerifiedOnline(); ++frame) {
        if (frame > 10) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrame();
    }
    EXPECT_TRUE(zorvik::UnbiasedTime::VerifiedOnline()) << "the loopback time service answers";
    EXPECT_TRUE(engine::LocalTimeService::IsRunning());
    EXPECT_EQ(zorvik::SessionManager::SessionCount(), 1);

    zorvik::SimplePopup* settings = zorvik::SimplePopup::GetInstance(Constants::Popups::SettingsPopup,
                                                                     zorvik::UIMenuManager::StackOptions::Push);
    ASSERT_NE(settings, nullptr);
    auto* reminders = settings->GetGameObject()->GetComponentInChildren<zorvik::UIPushNotificationsToggle>();
    ASSERT_NE(reminders, nullptr);
    RunFrames(2);
    EXPECT_FALSE(reminders->enabledState->ActiveSelf()) << "reminders start off";
    // Called directly, not by a touch. No frame runs before the next two checks, so the call
    // itself must change both the stored choice and the picture.
    reminders->TogglePush();
    EXPECT_TRUE(zorvik::UIPushNotificationsToggle::PushActivated());
    EXPECT_TRUE(reminders->enabledState->ActiveSelf());
    settings->Dismiss();
    RunFrames(30);

    // A completed objective is shown on the banner, which stays up for its clip.
    zorvik::TZNotificationManager::AddPendingNotification(
        engine::GameObject::Create("KillTen")->AddComponent<zorvik::Objective>());
    RunFrames(5);
    EXPECT_EQ(zorvik::TZNotificationManager::PendingCount(), 0u);
    auto* banner = engine::GameObject::Find("ObjectiveNotification");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->GetComponent<zorvik::ObjectiveNotification>()->isShowing);
    RunFrames(240);
    EXPECT_FALSE(banner->GetComponent<zorvik::ObjectiveNotification>()->isShowing);
}

}  // namespace
