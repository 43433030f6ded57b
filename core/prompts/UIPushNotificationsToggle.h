#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"

namespace zorvik {

// The player's switch for reminders, and the one local notification the game keeps pending while
// it is in the background: each scheduling replaces the last, and a return to the foreground cancels
// it. Reminders are on exactly when the preference "PUSH_ACTIVATED" holds 1.
class UIPushNotificationsToggle : public engine::Behaviour {
public:
    static constexpr const char* PushRecievedCounterId = "PushNotificationsRecievedCount";
    static constexpr const char* PUSH_ACTIVATED = "PUSH_ACTIVATED";
    static constexpr const char* settingsLinkBase = "App-Prefs:root=NOTIFICATIONS_ID&path=";

    void SetState();
    void TogglePush();
    void OpenSettings();

    static bool PushActivated();
    static bool PushActivatedInApp();
    static bool PushActivatedOnDevice();
    static void SetPushActivatedInApp(bool setting);
    static void RegisterForNotifications();
    static void ResetLocalNotifications();
    // `notifyTime` is on the device's local clock; nothing happens while reminders are off.
    static void ScheduleLocalNotification(const std::string& bodyText, const engine::DateTime& notifyTime, int badgeNumber);
    static void IncrementPushNotificationsRecieved(int value);
    static int GetPushNotificationRecievedCount();

    // The application's store identifier, a setting.
    static std::string& storeIdentifier();

    // Scene data.
    engine::Ref<engine::GameObject> enabledState;
    engine::Ref<engine::GameObject> disabledState;
    bool started = false;

    void Start() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

private:
    static void ReportFailure(const std::string& error);
};

}  // namespace zorvik
