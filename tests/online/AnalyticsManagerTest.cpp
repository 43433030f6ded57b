#include "online/AnalyticsManager.h"

#include <memory>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/ApplicationVariables.h"
#include "debug/DebugSoakTest.h"
#include "economy/AdManager.h"
#include "economy/LimitedOffer.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "items/KevlarItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "online/FacebookManager.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"

namespace {

using engine::AnalyticsParams;
using zorvik::AdEvents;
using zorvik::AdType;
using zorvik::StatID;
using Analytics = zorvik::AnalyticsManager;

template <class T>
T Get(const AnalyticsParams& params, const std::string& key) {
    const auto found = params.find(key);
    if (found == params.end()) {
        ADD_FAILURE() << "no parameter " << key;
        return T{};
    }
    const T* value = std::get_if<T>(&found->second);
    if (!value) ADD_FAILURE() << "parameter " << key << " has another type";
    return value ? *value : T{};
}

class AnalyticsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
        sent = std::make_shared<testing_support::RecordingAnalytics>();
        engine::Services::SetAnalytics(sent);
        economy_scene::MakeCurrencyManagers();
        auto* variables = engine::World::CreateAsset<zorvik::ApplicationVariables>("ApplicationVariables");
        variables->buildDateInt = 2026122720;
        manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<Analytics>();
        manager->appVariables = variables;
        sent->events.clear();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : sent->events) names.push_back(event.name);
        return names;
    }

    // A pistol with its default skin, a kevlar and a helmet, equipped.
    static void EquipLoadout() {
        auto* pistol = engine::GameObject::Create("Pistol")->AddComponent<zorvik::WeaponItem>();
        pistol->ItemId = "pistol";
        pistol->unlockedByDefault = true;
        pistol->Initialise();
        zorvik::LoadoutManager::equippedWeapon = pistol;
        auto* kevlar = engine::GameObject::Create("Kevlar")->AddComponent<zorvik::KevlarItem>();
        kevlar->ItemId = "kevlar_default";
        zorvik::LoadoutManager::equippedKevlar = kevlar;
        auto* helmet = engine::GameObject::Create("Helmet")->AddComponent<zorvik::HelmetItem>();
        helmet->ItemId = "helmet_default";
        zorvik::LoadoutManager::equippedHelmet = helmet;
    }

    std::shared_ptr<testing_support::RecordingAnalytics> sent;
    Analytics* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, ASecondManagerOnlyLogsAndTheBuildDateComesFromTheFirstsAsset) {
    engine::GameObject::Create("Second")->AddComponent<Analytics>();
    EXPECT_TRUE(Logged("Multiple analytics managers", engine::LogLevel::Error));
    EXPECT_EQ(Analytics::Instance(), manager);
    EXPECT_EQ(Analytics::AppBuildDate(), 2026122720);
    zorvik::LevelController::onLevelFailed.Raise();
    EXPECT_EQ(sent->Count("level_fail"), 1) << "the second manager subscribed nothing";
    manager->appVariables = nullptr;
    EXPECT_EQ(Analytics::AppBuildDate(), 0);
}

// The first level start of a save reports the first weapon before the level start; a level's end
// reports the level that just ended, a restart and an abort both as a level quit.
TEST_F(AnalyticsManagerTest, LevelEventsCarryTheLoadoutAndTheLevelThatEnded) {
    EquipLoadout();
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    zorvik::LevelController::onLevelStart.Raise();
    ASSERT_EQ(Names(), (std::vector<std::string>{"First New Weapon", "level_start"}));
    const AnalyticsParams& first = sent->events[0].params;
    EXPECT_EQ(Get<std::string>(first, "game_mode"), "Survival");
    EXPECT_EQ(Get<std::string>(first, "primary_weapon"), "pistol");
    EXPECT_EQ(Get<int>(first, "level_index"), -1) << "no level is unlocked";
    const AnalyticsParams& start = sent->events[1].params;
    EXPECT_EQ(Get<std::string>(start, "name"), "None");
    EXPECT_EQ(Get<int>(start, "level_index"), -1);
    EXPECT_EQ(Get<std::string>(start, "primary_weapon_skin"), "pistol" + zorvik::LoadoutManager::EquippedWeapon()->skinId());
    EXPECT_EQ(Get<std::string>(start, "helmet"), "helmet_default");
    EXPECT_EQ(Get<std::string>(start, "kevlar"), "kevlar_default");
    EXPECT_EQ(Get<int>(start, "weapon_unlocked_total"), zorvik::LoadoutManager::GetUnlockedWeaponCount());
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("USED_NEW_WEAPON_FLAG"));

    sent->events.clear();
    zorvik::StatCounter::GetStatCounter(StatID::LevelScore)->SetIntValue(1200);
    zorvik::StatCounter::GetStatCounter(StatID::LevelHeroDeaths)->SetIntValue(2);
    zorvik::LevelController::onLevelStart.Raise();
    RunSeconds(3.0);
    zorvik::LevelController::onLevelComplete.Raise();
    zorvik::LevelController::onLevelRestart.Raise();
    zorvik::LevelController::onLevelAbort.Raise();
    ASSERT_EQ(Names(), (std::vector<std::string>{"level_start", "level_complete", "level_quit", "level_quit"}));
    const AnalyticsParams& complete = sent->events[1].params;
    EXPECT_EQ(Get<int>(complete, "level_score"), 1200);
    EXPECT_EQ(Get<int>(complete, "level_deaths"), 2);
    EXPECT_EQ(Get<int>(complete, "total_coins"), zorvik::VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins));
    EXPECT_NEAR(Get<float>(complete, "level_time"), 3.0f, 0.1f);
    EXPECT_TRUE(Get<bool>(sent->events[2].params, "restarted"));
    EXPECT_FALSE(Get<bool>(sent->events[3].params, "restarted"));
}

TEST_F(AnalyticsManagerTest, OnlyTheTenthAndHundredthCompletedVideoAreMilestones) {
    auto videos = zorvik::StatCounter::GetStatCounter(StatID::RewardedVideosCompleted);
    const struct {
        AdType type;
        AdEvents event;
        int counter;
        std::vector<std::string> names;
    } cases[] = {
        {AdType::RewardedVideo, AdEvents::Completed, 10, {"ad_complete", "Ads_Rewarded_Completed_10"}},
        {AdType::RewardedVideo, AdEvents::Completed, 11, {"ad_complete"}},
        {AdType::RewardedVideo, AdEvents::Completed, 100, {"ad_complete", "Ads_Rewarded_Completed_100"}},
        {AdType::Interstitial, AdEvents::Completed, 10, {"ad_complete"}},
        {AdType::RewardedVideo, AdEvents::Offer, 0, {"ad_offer"}},
        {AdType::RewardedVideo, AdEvents::Started, 0, {"ad_start"}},
        {AdType::Interstitial, AdEvents::Skipped, 0, {"ad_skip"}},
        {AdType::RewardedVideo, AdEvents::Attempt, 0, {}},
        {AdType::RewardedVideo, AdEvents::Rewarded, 0, {}},
        {AdType::RewardedVideo, AdEvents::Clicked, 0, {}},
        {AdType::RewardedVideo, AdEvents::Closed, 0, {}},
    };
    for (const auto& c : cases) {
        sent->events.clear();
        videos->SetIntValue(c.counter);
        zorvik::AdManager::onAdEvent.Raise(c.type, c.event, "rewardDoubler", "");
        EXPECT_EQ(Names(), c.names) << static_cast<int>(c.event) << " at " << c.counter;
    }
    sent->events.clear();
    Analytics::OnAdEvent(AdType::RewardedVideo, AdEvents::Failed, "rewardDoubler", "");
    Analytics::OnAdEvent(AdType::RewardedVideo, AdEvents::Failed, "rewardDoubler", "no fill");
    ASSERT_EQ(Names(), (std::vector<std::string>{"Ad Failed", "Ad Failed"}));
    EXPECT_EQ(sent->events[0].params.count("ad_error"), 0u);
    EXPECT_EQ(Get<std::string>(sent->events[1].params, "ad_error"), "no fill");
    EXPECT_TRUE(Get<bool>(sent->events[1].params, "rewarded"));
}

TEST_F(AnalyticsManagerTest, SpendingAndEarningCurrencyAreReportedWithTheBalance) {
    using zorvik::VirtualCurrencyManager;
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, 80, economy_scene::Source::Debug);
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins, 25, economy_scene::Source::EarnedLevel);
    const AnalyticsParams& earned = sent->events.back().params;
    EXPECT_EQ(sent->events.back().name, "item_acquired");
    EXPECT_EQ(Get<std::string>(earned, "type"), "soft");
    EXPECT_EQ(Get<std::string>(earned, "context"), "EarnedLevel");
    EXPECT_EQ(Get<std::string>(earned, "item_id"), "CurrencyCoins");
    EXPECT_EQ(Get<int>(earned, "amount"), 25);
    EXPECT_EQ(Get<std::string>(earned, "level"), "None");

    sent->events.clear();
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    VirtualCurrencyManager::SinkCurrency(StatID::CurrencyGems, 50, "hat");
    ASSERT_EQ(Names(), (std::vector<std::string>{"item_spent", "Sink CurrencyGems"}));
    const AnalyticsParams& spent = sent->events[0].params;
    EXPECT_EQ(Get<std::string>(spent, "type"), "premium");
    EXPECT_EQ(Get<std::string>(spent, "context"), "hat");
    EXPECT_EQ(Get<std::string>(spent, "item_id"), "CurrencyGems");
    EXPECT_FLOAT_EQ(Get<float>(spent, "balance"), static_cast<float>(gems - 50));
    EXPECT_EQ(spent.count("weapon_upgrade_total"), 1u);
    const AnalyticsParams& sink = sent->events[1].params;
    EXPECT_EQ(Get<std::string>(sink, "item_id"), "hat");
    EXPECT_EQ(Get<int>(sink, "value"), 50);
    EXPECT_EQ(Get<int>(sink, "total_gems"), gems - 50);
}

TEST_F(AnalyticsManagerTest, TheTestGroupIsDrawnOnceAndKeptWithTheSave) {
    zorvik::GlobalDataManager::SetString("TEST_GROUP", "B");
    Analytics::LogNewUser();
    EXPECT_EQ(Get<std::string>(sent->events.back().params, "user_group"), "B");
    EXPECT_EQ(sent->events.back().name, "first_interaction");

    zorvik::GlobalDataManager::ClearAllGlobalData();
    engine::Application::SetDevelopmentBuild(false);
    Analytics::LogNewUser();
    const std::string drawn = Analytics::GetTestGroup();
    EXPECT_NE(std::string("ABCDEF").find(drawn), std::string::npos) << drawn;
    EXPECT_EQ(drawn.size(), 1u);
    Analytics::LogNewUser();
    EXPECT_EQ(Analytics::GetTestGroup(), drawn);

    engine::Application::SetDevelopmentBuild(true);
    EXPECT_EQ(Analytics::RandomTestGroup(), "Dev");
    zorvik::DebugSoakTest::SetSoakEnabled(true);
    EXPECT_EQ(Analytics::RandomTestGroup(), "Soak");
}

// A soak run reports nothing but a new user's first interaction; the gender is still set.
TEST_F(AnalyticsManagerTest, ASoakRunSendsOnlyTheNewUser) {
    zorvik::DebugSoakTest::SetSoakEnabled(true);
    zorvik::LevelController::onLevelStart.Raise();
    zorvik::LevelController::onLevelComplete.Raise();
    zorvik::AdManager::onAdEvent.Raise(AdType::RewardedVideo, AdEvents::Completed, "x", "");
    zorvik::VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins, 5, economy_scene::Source::Debug);
    Analytics::LogAppStartEvent();
    Analytics::LogPushNotificationScheduled();
    Analytics::LogTutorialStart("tutorial");
    Analytics::LogNewUser();
    EXPECT_EQ(Names(), std::vector<std::string>{"first_interaction"});
    EXPECT_EQ(Get<std::string>(sent->events[0].params, "user_group"), "Soak");

    const struct {
        const char* gender;
        engine::AnalyticsGender expected;
    } cases[] = {{"male", engine::AnalyticsGender::Male},
                 {"female", engine::AnalyticsGender::Female},
                 {"other", engine::AnalyticsGender::Unknown},
                 {"", engine::AnalyticsGender::Unknown}};
    for (const auto& c : cases) {
        zorvik::FacebookManager::Gender = c.gender;
        zorvik::FacebookManager::onProfileChanged.Raise();
        EXPECT_EQ(sent->gender, c.expected) << c.gender;
    }
}

TEST_F(AnalyticsManagerTest, StoreAndOfferEventsNameTheirValues) {
    Analytics::OnPresentedStore("not_enough_currency", "CurrencyCoins", "hat", true);
    const AnalyticsParams& store = sent->events.back().params;
    EXPECT_EQ(sent->events.back().name, "store_opened");
    EXPECT_EQ(Get<std::string>(store, "type"), "premium");
    EXPECT_EQ(Get<std::string>(store, "store_type"), "CurrencyCoins");
    EXPECT_TRUE(Get<bool>(store, "ad_view_option"));

    auto* offer = engine::GameObject::Create("WeekendDeal")->AddComponent<zorvik::SpecialOffer>();
    offer->offerType = zorvik::SpecialOfferType::Instant;
    Analytics::LogFreeOfferSuccess(*offer, "StoreItem");
    EXPECT_EQ(sent->events.back().name, "Free Offer Success");
    const AnalyticsParams& deal = sent->events.back().params;
    EXPECT_EQ(Get<std::string>(deal, "special_offer_id"), "WeekendDeal");
    EXPECT_EQ(Get<std::string>(deal, "offerType"), "Instant");
    EXPECT_TRUE(Get<bool>(deal, "oneTimeOffer"));
    EXPECT_TRUE(Get<bool>(deal, "expiring")) << "no offer is live, so none has time left";
}

}  // namespace
