#pragma once

#include <memory>
#include <string>

#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

enum class AdType;
enum class AdEvents;
class ApplicationVariables;
class InAppPurchase;
class InventoryItem;
class SpecialOffer;
class StatCounter;

// Turns what happens in the game into analytics events: standard kinds with their arguments in the
// parameters, and the game's own named events. Every logger sends nothing during a soak run, except
// the new user's first interaction and the user's gender.
//
// Standard arguments travel as parameters: "name" (a level's or an event's name), "type" ("premium"
// or "soft"), "context", "amount", "item_id", "balance", "item_type" and "level" (the item events),
// "rewarded" and "placement" (adverts), "authorization_network", "tutorial_id", "step_index",
// "message_id", "event" (the first interaction's action).
class AnalyticsManager : public engine::Behaviour {
public:
    using SourceType = VirtualCurrencyManager::VirutalCurrencySourceType;

    // Scene data: where the build date comes from.
    engine::Ref<ApplicationVariables> appVariables;

    static float levelStartTime;
    static std::shared_ptr<StatCounter> levelScoreCounter;
    static std::shared_ptr<StatCounter> levelHeroDeathsCounter;

    static AnalyticsManager* Instance();

    // The build's date as the digits yyyymmddhh: the local hour inside the editor, else the
    // manager's asset; 0 without a manager.
    static int AppBuildDate();
    // The test group kept in the save, "None" when none was drawn yet.
    static std::string GetTestGroup();
    static std::string RandomTestGroup();
    static void LogNewUser();
    static std::string CurrentLevelName();
    static void OnFacebookProfileDataChanged();

    // Play.
    static void OnLevelStart();
    void OnLevelComplete();
    static void OnLevelAbort();
    static void OnLevelRestart();
    static void LevelAbort(bool wasRestarted);
    static void OnLevelFailed();
    static void LogLowFrameRate();
    static void OnSurvivalRunStart();
    static void OnSurvivalRunComplete();
    static void OnSurvivalRunFailed();
    static void LogTutorialStart(const std::string& tutorialId);
    static void LogTutorialStep(const std::string& tutorialId, int stepIndex);
    static void LogTutorialComplete(const std::string& tutorialId);
    static void LogTutorialSkip(const std::string& tutorialId);
    static void LogFacebookConnectedEvent();
    static void LogFacebookDiconnectedEvent();
    static void LogFacebookLoginErrorEvent(const std::string& error);

    // Economy, adverts and services.
    static void OnAdEvent(AdType adType, AdEvents adEvent, const std::string& placement, const std::string& error);
    static void OnVirtualCurrencySource(StatID currency, int value, SourceType sourceType);
    static void OnVirtualCurrencySkin(StatID currency, int value, const std::string& itemId);
    static void LogInventoryItemUpgraded(const InventoryItem& item);
    static void OnPresentedStore(const std::string& placement, const std::string& storeType, const std::string& itemId,
                                 bool hasAdViewOption);
    static void OnPresentedProduct(const InAppPurchase& product, const std::string& placement,
                                   const std::string& storeType);
    static void LogSpecialOfferShown(const SpecialOffer& offer, const std::string& placement);
    static void LogFreeOfferShown(const SpecialOffer& offer, const std::string& placement);
    static void LogSpecialOfferSuccess(const SpecialOffer& offer, const std::string& placement);
    static void LogFreeOfferSuccess(const SpecialOffer& offer, const std::string& placement);
    static void LogOfferEvent(const std::string& eventName, const SpecialOffer& offer, const std::string& placement);
    static void LogPushNotificationsEnabled();
    static void LogPushNotificationsRecieved(int count);
    static void LogPushNotificationScheduled();
    static void LogPushNotificationError(const std::string& error);
    static void LogAppStartEvent();
    static void LogSessionStartEvent(int sessions);
    static void LogServerTimeVerified();
    static void LogServerTimeVerificationFailed(const std::string& error);

    void Awake() override;

    static void Reset();
};

}  // namespace zorvik
