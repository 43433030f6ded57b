/*
 * Fixed texts under which the game's own events are logged; callers pass the constants so that
 * each spelling lives in one place.
 */
#pragma once

namespace zorvik {

// The names of the game's own analytics events.
class CustomEventName {
public:
    static constexpr const char* PresentedStoreItem = "Presented Store Item";
    static constexpr const char* Registration = "Registration";
    // The logged text is shorter than the constant's name: no "Completed" is sent.
    static constexpr const char* CompletedDeregistration = "Deregistration";
    static constexpr const char* FacebookLoginError = "FacebookLoginError";
    // The trailing space here and in the source name belongs to the value, so text can be appended
    // directly: "Sink " plus "x" gives "Sink x".
    static constexpr const char* VirtualCurrencySink = "Sink ";
    static constexpr const char* VirtualCurrencySource = "Source ";
    static constexpr const char* ItemUpgraded = "Item Upgraded";
    static constexpr const char* PushNotificationScheduled = "Push Notification Scheduled";
    static constexpr const char* PushNotificationError = "Push Notification Error";
    static constexpr const char* AdFailed = "Ad Failed";
    static constexpr const char* LevelStart = "Level Start";
    static constexpr const char* LevelComplete = "Level Complete";
    static constexpr const char* LevelFail = "Level Fail";
    static constexpr const char* LevelAbort = "Level Abort";
    static constexpr const char* LevelRestart = "Level Restart";
    static constexpr const char* RewardContainerOpened = "Reward Container Opened";
};

}  // namespace zorvik
