#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

enum class AdType;
enum class AdEvents;
class InventoryItem;

// The analytics event sink. For now what the save and the remote settings read (the build date and
// the player's test group) and the start-up events.
class AnalyticsManager : public engine::Behaviour {
public:
    // The build's date as the digits yyyymmddhh; scene data, set when the application is built.
    int buildDateInt = 0;

    // The build date of the first manager; 0 when there is none.
    static int AppBuildDate();
    // The test group kept in the save, "None" when none was drawn yet.
    static std::string GetTestGroup();

    static AnalyticsManager* Instance();

    // "Start Application" with the test group and the build date; nothing during a soak run.
    static void LogAppStartEvent();
    // Draws a test group when none was drawn, logs "new_user" and asks for fresh remote settings.
    static void LogNewUser();
    // The level-fail event "Frame Rate Low" with the smoothed frame delta and the current level's
    // index (-1 without one); nothing during a soak run.
    static void LogLowFrameRate();
    // "Server Time Verified" with the build date; nothing during a soak run.
    static void LogServerTimeVerified();
    // "Server Time Verification Failed" with the reason and the build date; nothing during a soak run.
    static void LogServerTimeVerificationFailed(const std::string& error);
    // "FacebookLoginError" with the social network's error text; nothing during a soak run.
    static void LogFacebookLoginErrorEvent(const std::string& error);
    // "Start Session" with the test group, the build date and the session count; nothing during a soak run.
    static void LogSessionStartEvent(int sessions);
    // "Push Notification Error" with the platform's text.
    static void LogPushNotificationError(const std::string& error);
    static void LogPushNotificationScheduled();
    // The standard push-click event for the daily gift reminder.
    static void LogPushNotificationsRecieved(int count);
    // An advertisement step: the standard ad events and "Ad Failed"; nothing during a soak run.
    // The standard store-opened event.
    static void OnPresentedStore(const std::string& placement, const std::string& storeType, const std::string& itemId,
                                 bool hasAdViewOption);
    // "Item Upgraded" with the item's id, tier name and new level; nothing during a soak run.
    static void LogInventoryItemUpgraded(const InventoryItem& item);
    // The standard tutorial events, with the tutorial's id.
    static void LogTutorialStart(const std::string& tutorialId);
    static void LogTutorialStep(const std::string& tutorialId, int stepIndex);
    static void LogTutorialComplete(const std::string& tutorialId);
    static void LogTutorialSkip(const std::string& tutorialId);
    static void OnAdEvent(AdType adType, AdEvents adEvent, const std::string& placement, const std::string& error);
    // The groups a new player is drawn into.
    static constexpr const char* testGroups[] = {"A", "B"};

    void Awake() override;

    static void Reset();
};

}  // namespace zorvik
