/*
 * Keeps a stored on/off preference, shows it through two scene objects and schedules or cancels
 * local notifications accordingly. SetState redraws the switch from the preference, so code that
 * changes the preference must call it afterwards, as TogglePush does. Start and a return from
 * pause both cancel what is pending and refresh the switch. Failures of the notification service
 * end in ReportFailure, which sends them to analytics and the log instead of letting them reach
 * the caller. Received notifications are totalled in a StatCounter.
 */
#include "core/prompts/UIPushNotificationsToggle.h"

#include <exception>

#include "core/save/StatCounter.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Registration.h"
#include "engine/services/LinkService.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

namespace {
constexpr const char* kDefaultStoreIdentifier = "1000000000";

std::string& StoreIdentifierSetting() {
    static std::string identifier = kDefaultStoreIdentifier;
    return identifier;
}

const engine::Statics::Registration reset{"UIPushNotificationsToggle",
                                          [] { StoreIdentifierSetting() = kDefaultStoreIdentifier; }};
const engine::ClassRegistration<UIPushNotificationsToggle> registration{"UIPushNotificationsToggle", [](auto& c) {
    c.Method("TogglePush", &UIPushNotificationsToggle::TogglePush)
        .Method("OpenSettings", &UIPushNotificationsToggle::OpenSettings)
        .Method("SetState", &UIPushNotificationsToggle::SetState);
}};
}  // namespace

// Returns a reference to the setting itself, so assigning through it changes the link that
// OpenSettings builds. The reset puts the default back.
std::string& UIPushNotificationsToggle::storeIdentifier() { return StoreIdentifierSetting(); }

void UIPushNotificationsToggle::Start() {
    // Set before anything else so that later OnEnable calls refresh the switch. An enable that
    // comes before Start does nothing, as Start does the first refresh itself.
    started = true;
    SetState();
    ResetLocalNotifications();
}

void UIPushNotificationsToggle::OnEnable() {
    if (started) SetState();
}

void UIPushNotificationsToggle::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters here; going into the background must leave the
    // pending notification alone, or it could not fire.
    if (paused) return;
    ResetLocalNotifications();
    SetState();
}

void UIPushNotificationsToggle::SetState() {
    const bool on = PushActivated();
    if (enabledState) enabledState->SetActive(on);
    if (disabledState) disabledState->SetActive(!on);
}

void UIPushNotificationsToggle::TogglePush() {
    // With no stored preference PushActivated is false, so the first toggle writes 1 and turns
    // reminders on.
    engine::Preferences::SetInt(PUSH_ACTIVATED, PushActivated() ? 0 : 1);
    SetState();
}

void UIPushNotificationsToggle::OpenSettings() {
    engine::Services::Links().OpenUrl(settingsLinkBase + storeIdentifier());
}

bool UIPushNotificationsToggle::PushActivated() { return PushActivatedInApp(); }

bool UIPushNotificationsToggle::PushActivatedInApp() {
    // A missing key and any value other than 1 both read as off, so reminders need an explicit
    // opt-in.
    return engine::Preferences::HasKey(PUSH_ACTIVATED) && engine::Preferences::GetInt(PUSH_ACTIVATED) == 1;
}

bool UIPushNotificationsToggle::PushActivatedOnDevice() { return true; }

void UIPushNotificationsToggle::SetPushActivatedInApp(bool setting) {
    engine::Preferences::SetInt(PUSH_ACTIVATED, setting ? 1 : 0);
}

// The back end's push registration is an empty operation; the platform's is asked directly.
void UIPushNotificationsToggle::RegisterForNotifications() { engine::Services::Notifications().RegisterForPush(); }

void UIPushNotificationsToggle::ReportFailure(const std::string& error) {
    AnalyticsManager::LogPushNotificationError(error);
    engine::Log::Error("Local notifications failed: " + error);
}

void UIPushNotificationsToggle::ResetLocalNotifications() {
    // Caught here because Start and OnApplicationPause still have to go on when the service
    // throws: the latter refreshes the switch only after this call.
    try {
        engine::Services::Notifications().CancelAll();
    } catch (const std::exception& e) {
        ReportFailure(e.what());
    }
}

void UIPushNotificationsToggle::ScheduleLocalNotification(const std::string& bodyText, const engine::DateTime& notifyTime,
                                                          int /*badgeNumber*/) {
    if (!PushActivated()) return;
    try {
        engine::NotificationService& notifications = engine::Services::Notifications();
        // Cancelling first keeps at most one notification pending, whatever was scheduled before.
        notifications.CancelAll();
        engine::LocalNotification notification;
        notification.title = "";
        notification.body = bodyText;
        notification.smallIcon = "star";
        notification.smallIconColor = {1.0f, 0.85f, 0.13f, 1.0f};
        // The delay from the device's local now, as a UTC fire time.
        notification.fireTimeUtcTicks = engine::NotificationService::FireTimeFromLocal(notifyTime.Ticks());
        const engine::NotificationScheduleResult result = notifications.Schedule(notification);
        // The service can fail in two ways, through an error text in the result or through an
        // exception; both are reported alike.
        if (!result.error.empty()) ReportFailure(result.error);
    } catch (const std::exception& e) {
        ReportFailure(e.what());
    }
    AnalyticsManager::LogPushNotificationScheduled();
}

void UIPushNotificationsToggle::IncrementPushNotificationsRecieved(int value) {
    // Zero is dropped early so that no counter update or analytics event is produced for nothing.
    if (value == 0) return;
    const auto counter = StatCounter::GetStatCounter(PushRecievedCounterId);
    // Adds to the stored total, so `value` is the number newly received and not the new total.
    counter->SetIntValue(counter->IntValue() + value);
    AnalyticsManager::LogPushNotificationsRecieved(value);
}

int UIPushNotificationsToggle::GetPushNotificationRecievedCount() {
    return StatCounter::GetStatCounter(PushRecievedCounterId)->IntValue();
}

}  // namespace zorvik
