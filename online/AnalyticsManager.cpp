#include "online/AnalyticsManager.h"

#include <iterator>

#include "core/save/GlobalDataManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatCounter.h"
#include "core/startup/DebugSoakTest.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "economy/AdManager.h"
#include "engine/math/Random.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/RemoteSettingsService.h"
#include "engine/services/Services.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "items/InventoryItem.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"

namespace zorvik {

namespace {
struct State {
    engine::Ref<AnalyticsManager> instance;
    bool initialised = false;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"AnalyticsManager", [] { AnalyticsManager::Reset(); }};
const engine::ClassRegistration<AnalyticsManager> registration{"AnalyticsManager", [](auto&) {}};
}  // namespace

int AnalyticsManager::AppBuildDate() {
    if (engine::Application::IsEditor()) return engine::DateTime::Now().DigitsYyyymmddhh();
    const AnalyticsManager* manager = S().instance.Get();
    return manager ? manager->buildDateInt : 0;
}

std::string AnalyticsManager::GetTestGroup() { return GlobalDataManager::GetString("TEST_GROUP", "None"); }

AnalyticsManager* AnalyticsManager::Instance() { return S().instance.Get(); }

void AnalyticsManager::LogAppStartEvent() {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().CustomEvent("Start Application",
                                              {{"user_group", GetTestGroup()}, {"app_build_date", AppBuildDate()}});
}

void AnalyticsManager::LogNewUser() {
    if (GetTestGroup() == "None") {
        const int count = static_cast<int>(std::size(testGroups));
        GlobalDataManager::SetString("TEST_GROUP", testGroups[engine::Random::Range(0, count)]);
    }
    if (!DebugSoakTest::IsEnabled())
        engine::Services::Analytics().StandardEvent(engine::AnalyticsEvent::FirstInteraction,
                                                    {{"event", std::string("new_user")},
                                                     {"user_group", GetTestGroup()},
                                                     {"app_build_date", AppBuildDate()}});
    RemoteSettingsHelper::OnRemoteSettingsUpdated();
    engine::Services::RemoteSettings().FetchNow();
}

void AnalyticsManager::LogLowFrameRate() {
    if (DebugSoakTest::IsEnabled()) return;
    const LevelDefinition* level = LevelController::CurrentLevel();
    // A level's index in the level list counts from the first level scene.
    const int levelIndex = level ? level->sceneIndex - SceneHelper::Index(Scene::Beach01) : -1;
    engine::Services::Analytics().StandardEvent(engine::AnalyticsEvent::LevelFail,
                                                {{"name", std::string("Frame Rate Low")},
                                                 {"smooth_delta_time", engine::Time::SmoothDeltaTime()},
                                                 {"level_index", levelIndex}});
}

void AnalyticsManager::LogServerTimeVerified() {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().CustomEvent("Server Time Verified", {{"app_build_date", AppBuildDate()}});
}

void AnalyticsManager::LogServerTimeVerificationFailed(const std::string& error) {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().CustomEvent("Server Time Verification Failed",
                                              {{"error", error}, {"app_build_date", AppBuildDate()}});
}

void AnalyticsManager::LogFacebookLoginErrorEvent(const std::string& error) {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().CustomEvent("FacebookLoginError", {{"error", error}});
}

void AnalyticsManager::LogSessionStartEvent(int sessions) {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().CustomEvent(
        "Start Session", {{"user_group", GetTestGroup()}, {"app_build_date", AppBuildDate()}, {"sessions", sessions}});
}

void AnalyticsManager::LogPushNotificationError(const std::string& error) {
    engine::Services::Analytics().CustomEvent("Push Notification Error", {{"error", error}});
}

void AnalyticsManager::LogPushNotificationScheduled() {
    engine::Services::Analytics().CustomEvent("Push Notification Scheduled");
}

void AnalyticsManager::LogPushNotificationsRecieved(int count) {
    engine::Services::Analytics().StandardEvent(engine::AnalyticsEvent::PushClick,
                                                {{"message_id", std::string("daily_gift_ready")}, {"count", count}});
}

void AnalyticsManager::OnPresentedStore(const std::string& placement, const std::string& storeType,
                                        const std::string& itemId, bool hasAdViewOption) {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().StandardEvent(
        engine::AnalyticsEvent::StoreOpened,
        {{"placement", placement}, {"store_type", storeType}, {"item_id", itemId}, {"has_ad_view", hasAdViewOption}});
}

void AnalyticsManager::LogInventoryItemUpgraded(const InventoryItem& item) {
    if (DebugSoakTest::IsEnabled()) return;
    engine::Services::Analytics().CustomEvent("Item Upgraded", {{"item_id", item.ItemId},
                                                                {"item_rarity", ItemRarityName(item.tier)},
                                                                {"item_level", item.ItemLevel()}});
}

namespace {
void TutorialEvent(const engine::AnalyticsEvent kind, const std::string& tutorialId, const int stepIndex = -1) {
    if (DebugSoakTest::IsEnabled()) return;
    engine::AnalyticsParams params{{"tutorial_id", tutorialId}};
    if (stepIndex >= 0) params["step_index"] = stepIndex;
    engine::Services::Analytics().StandardEvent(kind, params);
}
}  // namespace

void AnalyticsManager::LogTutorialStart(const std::string& tutorialId) { TutorialEvent(engine::AnalyticsEvent::TutorialStart, tutorialId); }

void AnalyticsManager::LogTutorialStep(const std::string& tutorialId, const int stepIndex) {
    TutorialEvent(engine::AnalyticsEvent::TutorialStep, tutorialId, stepIndex);
}

void AnalyticsManager::LogTutorialComplete(const std::string& tutorialId) {
    TutorialEvent(engine::AnalyticsEvent::TutorialComplete, tutorialId);
}

void AnalyticsManager::LogTutorialSkip(const std::string& tutorialId) { TutorialEvent(engine::AnalyticsEvent::TutorialSkip, tutorialId); }

void AnalyticsManager::OnAdEvent(AdType adType, AdEvents adEvent, const std::string& placement,
                                 const std::string& error) {
    if (DebugSoakTest::IsEnabled() || adEvent > AdEvents::Failed) return;
    const bool rewarded = adType == AdType::RewardedVideo;
    const engine::AnalyticsParams params{{"rewarded", rewarded}, {"placement", placement}};
    engine::AnalyticsService& analytics = engine::Services::Analytics();
    switch (adEvent) {
        case AdEvents::Offer: analytics.StandardEvent(engine::AnalyticsEvent::AdOffer, params); break;
        case AdEvents::Started: analytics.StandardEvent(engine::AnalyticsEvent::AdStart, params); break;
        case AdEvents::Completed: {
            analytics.StandardEvent(engine::AnalyticsEvent::AdComplete, params);
            if (!rewarded) break;
            const int completed = StatCounter::GetStatCounter(StatID::RewardedVideosCompleted)->IntValue();
            if (completed == 10 || completed == 100)
                analytics.CustomEvent("Ads_Rewarded_Completed_" + std::to_string(completed));
            break;
        }
        case AdEvents::Skipped: analytics.StandardEvent(engine::AnalyticsEvent::AdSkip, params); break;
        case AdEvents::Failed: {
            engine::AnalyticsParams failed = params;
            if (!error.empty()) failed["ad_error"] = error;
            analytics.CustomEvent("Ad Failed", failed);
            break;
        }
        default: break;
    }
}

void AnalyticsManager::Awake() {
    State& s = S();
    if (s.initialised) {
        engine::Log::Error("Multiple analytics managers", GetGameObject());
        return;
    }
    s.instance = this;
    s.initialised = true;
    AdManager::onAdEvent.Add(this, [](AdType type, AdEvents event, const std::string& placement,
                                      const std::string& error) { OnAdEvent(type, event, placement, error); });
}

void AnalyticsManager::Reset() { S() = State{}; }

}  // namespace zorvik
