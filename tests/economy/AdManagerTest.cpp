/*
 * Exercises the advertising manager against a fake network, fake remote settings and a recording
 * analytics service, without booting the game. The fixture installs the fakes, builds the managers
 * and then the ad manager from its template, so the manager starts against the fakes. A test
 * typically marks placements ready, makes a request, and then delivers the network's result by
 * hand; callbacks, ad events, saved counters, popups and the pause state show what the manager
 * made of it. Caps and the interstitial rule are driven through the device clock, remote values
 * and level events. The manager's state is largely static, so some tests reset parts of it between
 * cases.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "debug/DebugSoakTest.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/InitialisationController.h"
#include "core/time/TimeController.h"
#include "economy/AdManager.h"
#include "economy/EngineVendorAdProvider.h"
#include "economy/IronSourceAdProvider.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "levels/LevelController.h"
#include "online/AnalyticsManager.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using economy_scene::Source;
using engine::AdShowResult;
using zorvik::AdEvents;
using zorvik::AdManager;
using zorvik::AdType;
using zorvik::LocalisationManager;
using zorvik::StatCounter;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

// An advertising network whose readiness and results the test decides; results go out when the test
// says, as often as it says.
class FakeAds : public engine::AdService {
public:
    // Keyed by the network's placement name, which can differ from the one the game asks with:
    // "energyAdView" needs "rewardedVideo" set here. A name that is absent counts as not ready.
    std::map<std::string, bool> ready;
    std::vector<std::string> shown;
    // The callback of the latest Show. Result leaves it in place, so a test can deliver a second
    // result for the same video, and IsShowing stays true until the test clears it.
    std::function<void(AdShowResult)> pending;
    std::string gameId;
    bool testMode = false;
    bool initialised = false;

    void Initialize(const std::string& id, bool test) override {
        gameId = id;
        testMode = test;
        initialised = true;
    }
    bool IsInitialized() const override { return initialised; }
    bool IsReady(const std::string& placement) const override {
        // Records the question before answering it, so a test can check which network name a game
        // placement was turned into, even when the answer is no.
        asked.push_back(placement);
        const auto found = ready.find(placement);
        return found != ready.end() && found->second;
    }
    engine::AdPlacementState PlacementState(const std::string&) const override { return engine::AdPlacementState::NoFill; }
    bool IsShowing() const override { return static_cast<bool>(pending); }
    void Show(const std::string& placement, std::function<void(AdShowResult)> onResult) override {
        shown.push_back(placement);
        pending = std::move(onResult);
    }
    void Result(AdShowResult result) {
        // Works on a copy, because the callback may lead to another Show, which would replace
        // pending while it is still running.
        auto callback = pending;
        if (callback) callback(result);
    }
    // Mutable because IsReady is const in the service interface but still has to log its calls.
    mutable std::vector<std::string> asked;
};

struct SentEvent {
    std::string name;
    engine::AnalyticsParams params;
};

class RecordingAnalytics : public engine::AnalyticsService {
public:
    std::vector<SentEvent> events;
    void CustomEvent(const std::string& name, const engine::AnalyticsParams& params) override {
        events.push_back({name, params});
    }
    void StandardEvent(engine::AnalyticsEvent kind, const engine::AnalyticsParams& params) override {
        // Standard events are stored under their service name, so Count finds them the same way as
        // custom ones.
        events.push_back({engine::AnalyticsService::EventName(kind), params});
    }
    void SetUserGender(engine::AnalyticsGender) override {}
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) count += event.name == name;
        return count;
    }
};

// One call of the manager's ad event. The defaulted comparison covers all four fields, so a test
// can compare a whole record, including an empty error text.
struct AdEventRecord {
    AdType type;
    AdEvents event;
    std::string placement;
    std::string error;
    bool operator==(const AdEventRecord&) const = default;
};

class AdManagerTest : public testing_support::EngineTest {
protected:
    // The order matters. The fakes go in before the ad manager is instantiated, because its vendor
    // provider initialises whatever ad service is installed at that point. The currency managers
    // have to exist before the energy is set at the end.
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(remote);
        ads = std::make_shared<FakeAds>();
        engine::Services::SetAds(ads);
        analytics = std::make_shared<RecordingAnalytics>();
        engine::Services::SetAnalytics(analytics);
        LocalisationManager::LoadStrings("Languages/Global");
        LocalisationManager::ChangeLanguage("Languages/en");
        // Set by hand because no initialisation scene runs in these tests.
        zorvik::InitialisationController::postLoadingCalled = true;
        engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
        engine::GameObject::Create("TimeController")->AddComponent<zorvik::TimeController>();
        engine::Instantiate(engine::Templates::Get("LayerManager"));
        engine::Instantiate(engine::Templates::Get("UIManagers"));
        engine::GameObject::Create("AnalyticsManager")->AddComponent<zorvik::AnalyticsManager>();
        economy_scene::MakeCurrencyManagers();
        managerObject = engine::Instantiate(engine::Templates::Get("AdManager"));
        AdManager::onAdEvent.Add(nullptr, [this](AdType t, AdEvents e, const std::string& p, const std::string& error) {
            adEvents.push_back({t, e, p, error});
        });
        // Ten energy keeps the low-energy exemption for case unlocks out of the way; a test that
        // wants the exemption lowers it itself.
        SetEnergy(10);
    }

    // Reaches the amount by sinking or sourcing the difference, so the change goes through the
    // normal currency path: from 10 to 1 it sinks 9. An equal amount does nothing.
    static void SetEnergy(int amount) {
        const int now = VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy);
        if (amount < now) VirtualCurrencyManager::SinkCurrency(StatID::CurrencyEnergy, now - amount, "setup");
        if (amount > now) VirtualCurrencyManager::SourceCurrency(StatID::CurrencyEnergy, amount - now, Source::Debug);
    }

    // Replaces the whole set of values, then announces the update. A key left out is gone from the
    // fake, so a test that changes one setting has to repeat the others it still needs.
    void Remote(std::map<std::string, testing_support::FakeRemoteSettings::Value> values) {
        remote->values = std::move(values);
        zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    }

    // Moves the device clock without running a frame, so time passes for the stamps while no
    // refresh gets a chance to run. Half a minute becomes 30 times TicksPerSecond.
    static void AdvanceClockMinutes(double minutes) {
        engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() +
                                            static_cast<int64_t>(minutes * 60.0 * engine::DeviceClock::TicksPerSecond));
    }

    // Null when there is no popup layer, when nothing is on it, or when the top menu is not a
    // generic popup.
    static zorvik::GenericPopup* TopPopup() {
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        return top ? top->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr;
    }

    // An empty text stands for no popup as well as for a popup without an info label, so comparing
    // with an expected text covers both.
    static std::string TopPopupText() {
        const zorvik::GenericPopup* popup = TopPopup();
        return popup && popup->info ? popup->info->GetText() : std::string();
    }

    static int LivePopups() {
        int live = 0;
        // The stack can hold handles whose popup is already gone; those count as zero.
        for (const auto& popup : zorvik::UIPopupMananger::GetInstance()->MenuStack()) live += popup ? 1 : 0;
        return live;
    }

    static float Stat(StatID id) { return StatCounter::GetStatCounter(id)->FloatValue(); }
    static void SetStat(StatID id, float value) { StatCounter::GetStatCounter(id)->SetFloatValue(value); }

    // A rewarded request with counting callbacks.
    struct Answers {
        int reward = 0;
        int cancelled = 0;
        int error = 0;
    };
    // The lambdas count into the fixture's current answers, not into a set of their own. After
    // answers is reset, a late callback of an earlier request would show up in the new counts.
    void Request(const std::string& placement) {
        AdManager::ShowRewardedVideo(placement, [this] { ++answers.reward; }, [this] { ++answers.cancelled; },
                                     [this] { ++answers.error; });
    }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    std::shared_ptr<FakeAds> ads;
    std::shared_ptr<RecordingAnalytics> analytics;
    // Not owned here. The tests use it to reach the manager's components, or to destroy them in
    // mid-run.
    engine::GameObject* managerObject = nullptr;
    std::vector<AdEventRecord> adEvents;
    Answers answers;
};

// The stamps fall at minutes 0, 0.5, 1, 1.5 and 2, and the clock then stands at 2.5. Four stamps
// leave the placement open and the fifth caps it, as the check at the top of each pass and the one
// after the loop show.
TEST_F(AdManagerTest, APlacementCapHoldsForItsWindowAndTheRefreshAnnouncesTheDrop) {
    Remote({{"adsPlacementCapOn", true}});
    int changes = 0;
    AdManager::onRewardedVideoAdChanged.Add(nullptr, [&] { ++changes; });
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(AdManager::IsPlacementCapped("reviveEnergy")) << i;
        AdManager::TrackAdCap("reviveEnergy");
        AdvanceClockMinutes(0.5);
    }
    EXPECT_TRUE(AdManager::IsPlacementCapped("reviveEnergy"));
    EXPECT_FALSE(AdManager::IsPlacementCapped("startLevelEnergy")) << "caps are per placement";
    EXPECT_FALSE(AdManager::IsPlacementCapped("dailyGift")) << "no cap entry";
    EXPECT_FALSE(AdManager::IsPlacementCapped("someUnknownPlacement"));

    AdvanceClockMinutes(2.4);  // the oldest stamp is 4.9 minutes old
    EXPECT_TRUE(AdManager::IsPlacementCapped("reviveEnergy"));
    // A copy, not a reference, because the refresh is about to remove this stamp from the list.
    const engine::DateTime oldest = AdManager::placementAdsServed["reviveEnergy"].front();
    EXPECT_EQ(changes, 0);
    RunSeconds(61.0);  // the next refresh, a minute on, drops the stamps past the window
    const auto& left = AdManager::placementAdsServed["reviveEnergy"];
    ASSERT_FALSE(left.empty());
    EXPECT_LT(left.size(), 5u);
    EXPECT_GT(left.front(), oldest);
    // One announcement for the whole refresh, however many stamps it dropped. Moving the clock and
    // checking the cap raised none before it.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(AdManager::IsPlacementCapped("reviveEnergy"));

    // A stamp dated after the device time goes at the next check.
    const size_t before = left.size();
    // The list behind left is the live one, so its size was saved first. The check has to remove
    // the future stamp itself; otherwise it would count against the placement for half an hour
    // longer than a real one.
    AdManager::placementAdsServed["reviveEnergy"].push_back(engine::DateTime::UtcNow().AddMinutes(30.0));
    EXPECT_FALSE(AdManager::IsPlacementCapped("reviveEnergy"));
    EXPECT_EQ(AdManager::placementAdsServed["reviveEnergy"].size(), before);

    // A new window length applies at the next check.
    Remote({{"adsPlacementCapOn", true}, {"adCapIntervalMinutes", 1}});
    // The newest stamp was made at minute 2 and the clock is past 4.9, so with a window of one
    // minute even that one is too old and the list empties.
    EXPECT_FALSE(AdManager::IsPlacementCapped("reviveEnergy"));
    EXPECT_TRUE(AdManager::placementAdsServed["reviveEnergy"].empty());
}

TEST_F(AdManagerTest, TheGlobalCapStandsOnItsOwnSwitchAndLowEnergyExemptsCaseUnlocks) {
    for (int i = 0; i < 10; ++i) AdManager::TrackAdCap("dailyGift");  // no own entry: global stamps only
    // Indexing would create a missing entry, which is why the next line uses contains for the
    // placement that should have none.
    EXPECT_EQ(AdManager::placementAdsServed[AdManager::GlobalCapId].size(), 10u);
    EXPECT_FALSE(AdManager::placementAdsServed.contains("dailyGift"));

    struct Case {
        bool globalOn;
        bool placementOn;
        bool capped;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        Remote({{"adsGlobalCapOn", c.globalOn}, {"adsPlacementCapOn", c.placementOn}});
        const std::string label = std::to_string(c.globalOn) + std::to_string(c.placementOn);
        for (const char* placement : {"rewardDoubler", "dailyGift", "multipleCaseUnlock"})
            EXPECT_EQ(AdManager::IsPlacementCapped(placement), c.capped) << label << " " << placement;
    }

    // The exemption starts below two energy: at 1 both case unlocks are free of the cap while the
    // reward doubler stays capped, and at 2 the cap applies to them again.
    SetEnergy(1);
    EXPECT_FALSE(AdManager::IsPlacementCapped("multipleCaseUnlock"));
    EXPECT_FALSE(AdManager::IsPlacementCapped("fasterCaseUnlock"));
    EXPECT_TRUE(AdManager::IsPlacementCapped("rewardDoubler"));
    SetEnergy(2);
    EXPECT_TRUE(AdManager::IsPlacementCapped("fasterCaseUnlock"));

    // A remote cap replaces the coded one.
    Remote({{"adsGlobalCapOn", true}, {"adsCap_globalCap", 11}});
    // Ten stamps stand against a cap of 11, so one more advertisement fits.
    EXPECT_FALSE(AdManager::IsPlacementCapped("rewardDoubler"));
}

TEST_F(AdManagerTest, AGrantedVideoRewardsOnceAfterTheCloseWithCreditsClamped) {
    ads->ready["rewardDoubler"] = true;
    // Chosen so that the ceiling decides: 60 credits plus 25 would be 85, but 30 attempts plus 40
    // allow no more than 70.
    SetStat(StatID::InterstitalAttempts, 30.0f);
    SetStat(StatID::InterstitalDisableCredits, 60.0f);

    Request("rewardDoubler");
    ASSERT_NE(AdManager::loadingPopup.Get(), nullptr);
    EXPECT_TRUE(AdManager::ShowingAd());
    ASSERT_EQ(ads->shown, std::vector<std::string>{"rewardDoubler"});
    EXPECT_TRUE(zorvik::TimeController::Paused());

    // While the video shows, no touch reaches the game.
    TouchDown(0, {100.0f, 100.0f});
    RunFrame();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(zorvik::InputManager::inputData().empty());
    for (const zorvik::InputData* sample : zorvik::InputManager::inputData()) EXPECT_TRUE(sample->processed);
    TouchUp(0, {100.0f, 100.0f});

    ads->Result(AdShowResult::Finished);
    EXPECT_EQ(answers.reward, 1);
    EXPECT_EQ(Stat(StatID::RewardedVideosCompleted), 1.0f);
    EXPECT_EQ(Stat(StatID::InterstitalDisableCredits), 70.0f) << "60 + 25 clamped to attempts + 40";
    EXPECT_FALSE(zorvik::TimeController::Paused());
    EXPECT_FALSE(AdManager::ShowingAd());
    EXPECT_EQ(adEvents.back(), (AdEventRecord{AdType::RewardedVideo, AdEvents::Rewarded, "rewardDoubler", ""}));
    EXPECT_EQ(analytics->Count("ad_start"), 1);
    EXPECT_EQ(analytics->Count("ad_complete"), 1);

    // The fake still holds the callback, so this reaches the manager again. It has to be logged
    // and otherwise ignored, or a repeated network call would pay twice.
    ads->Result(AdShowResult::Finished);  // the same result again
    EXPECT_EQ(answers.reward, 1);
    EXPECT_EQ(Stat(StatID::RewardedVideosCompleted), 1.0f);
    EXPECT_TRUE(Logged("second advertisement result"));
    EXPECT_EQ(answers.cancelled + answers.error, 0);
}

TEST_F(AdManagerTest, AVideoWithoutRewardRunsExactlyOneEndingCallbackAndReportsOnce) {
    struct Case {
        AdShowResult result;
        int cancelled;
        int error;
        AdEvents reported;
        const char* analyticsName;
    } cases[] = {{AdShowResult::Skipped, 1, 0, AdEvents::Skipped, "ad_skip"},
                 {AdShowResult::Failed, 0, 1, AdEvents::Failed, "Ad Failed"}};
    // The request below asks for "energyAdView", which the provider looks up on the network as
    // "rewardedVideo".
    ads->ready["rewardedVideo"] = true;
    for (const Case& c : cases) {
        // Callbacks, events and analytics start empty for both cases, so the counts below belong
        // to one video.
        answers = {};
        adEvents.clear();
        analytics->events.clear();
        Request("energyAdView");
        ads->Result(c.result);
        EXPECT_EQ(answers.reward, 0);
        EXPECT_EQ(answers.cancelled, c.cancelled);
        EXPECT_EQ(answers.error, c.error);
        EXPECT_EQ(Stat(StatID::RewardedVideosCompleted), 0.0f);
        EXPECT_FALSE(zorvik::TimeController::Paused());
        EXPECT_FALSE(AdManager::ShowingAd());
        int reports = 0;
        // Counts matching records instead of checking the list's length, since a showing reports
        // other events too.
        for (const auto& record : adEvents) reports += record.event == c.reported;
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(analytics->Count(c.analyticsName), 1) << c.analyticsName;
    }
}

TEST_F(AdManagerTest, AGrantIsRecordedUnderTheAskingPlacement) {
    Remote({{"adsPlacementCapOn", true}});
    ads->ready["rewardedVideo"] = true;  // "energyAdView" plays as the network's "rewardedVideo"
    for (int i = 0; i < 5; ++i) {
        // Also proves that the first four grants do not cap the placement yet; after the fifth,
        // the same question gets a no although the network is still ready.
        ASSERT_TRUE(AdManager::HasRewardedVideoReady("energyAdView")) << i;
        Request("energyAdView");
        ads->Result(AdShowResult::Finished);
    }
    EXPECT_EQ(ads->shown.back(), "rewardedVideo");
    // Stamps kept under the network's name would leave this list empty, and the cap on
    // "energyAdView" would not take hold.
    EXPECT_EQ(AdManager::placementAdsServed["energyAdView"].size(), 5u);
    EXPECT_TRUE(AdManager::IsPlacementCapped("energyAdView"));
    EXPECT_FALSE(AdManager::HasRewardedVideoReady("energyAdView"));
    EXPECT_EQ(answers.reward, 5);
}

TEST_F(AdManagerTest, ACappedOrUnfilledRequestOffersATryAgainThatCancels) {
    Remote({{"adsPlacementCapOn", true}});
    for (int i = 0; i < 5; ++i) AdManager::TrackAdCap("reviveEnergy");
    // The network has a video ready, so the cap alone is what stops the request.
    ads->ready["reviveEnergy"] = true;
    Request("reviveEnergy");
    // Loading popup and try-again popup in one frame: the loading popup was made and is dismissed.
    EXPECT_NE(AdManager::loadingPopup.id, 0u);
    // Either state is fine: the handle may already be empty, or the popup may still be there on
    // its way out.
    EXPECT_TRUE(!AdManager::loadingPopup || AdManager::loadingPopup->Dismissed());
    EXPECT_FALSE(AdManager::ShowingAd());
    EXPECT_EQ(TopPopupText(), LocalisationManager::GetLocalisedString("ID_NO_REWARDED_VIDEOS_TRY_AGAIN_POPUP"));
    EXPECT_TRUE(ads->shown.empty());
    TopPopup()->CenterPressed();
    EXPECT_EQ(answers.cancelled, 1);
    RunSeconds(1.0);
    EXPECT_EQ(LivePopups(), 0);

    // Nothing fills: the try-again popup comes after 10 s of real time.
    answers = {};
    Request("startLevelEnergy");
    // Checked on both sides of the limit: nothing at 9.5 seconds, the popup at 10.5.
    RunSeconds(9.5);
    EXPECT_EQ(answers.cancelled, 0);
    EXPECT_TRUE(AdManager::ShowingAd());
    RunSeconds(1.0);
    EXPECT_EQ(TopPopupText(), LocalisationManager::GetLocalisedString("ID_NO_REWARDED_VIDEOS_TRY_AGAIN_POPUP"));
    TopPopup()->CenterPressed();
    EXPECT_EQ(answers.cancelled, 1);
    EXPECT_EQ(answers.error + answers.reward, 0);

    RunSeconds(1.0);
    EXPECT_EQ(LivePopups(), 0);
    // A second request replaces one still waiting: one loading popup, and the first waits no more.
    answers = {};
    Request("startLevelEnergy");
    RunSeconds(5.0);
    Request("coinAdView");
    // Eleven seconds after the first request and six after the second. Had the first kept its own
    // wait, its popup would have come at ten. A further 4.5 seconds bring the second to 10.5.
    RunSeconds(6.0);
    EXPECT_EQ(answers.cancelled, 0) << "the second request still waits";
    RunSeconds(4.5);
    TopPopup()->CenterPressed();
    // The replaced request adds no cancel of its own; the single one comes from pressing the
    // popup's button.
    EXPECT_EQ(answers.cancelled, 1);
    RunSeconds(1.0);
    EXPECT_EQ(LivePopups(), 0) << "no loading popup left behind";

    // The player closes the loading popup: cancelled once, no try-again.
    answers = {};
    Request("startLevelEnergy");
    RunFrame();
    AdManager::loadingPopup->Dismiss();
    // The manager gets two frames to notice that its popup is gone, far less than the ten-second
    // wait, so the cancel comes from the dismissal.
    RunFrames(2);
    EXPECT_EQ(answers.cancelled, 1);
    EXPECT_FALSE(AdManager::ShowingAd());
}

TEST_F(AdManagerTest, WithoutInternetARequestOnlyExplainsAndAnswersWithItsError) {
    engine::Device::SetReachability(engine::InternetReachability::NotReachable);
    ads->ready["rewardDoubler"] = true;
    Request("rewardDoubler");
    EXPECT_EQ(TopPopupText(), LocalisationManager::GetLocalisedString("ID_AD_NO_INTERNET_POPUP"));
    EXPECT_TRUE(AdManager::currentPlacement.empty());
    EXPECT_TRUE(ads->shown.empty());
    TopPopup()->CenterPressed();
    EXPECT_EQ(answers.error, 1);
    EXPECT_EQ(answers.cancelled + answers.reward, 0);

    // Ten level ends and 50 attempts against no credits would satisfy the interstitial rule, and
    // the network is ready, so the missing connection is what keeps it from showing.
    AdManager::attemptsThisSession = 10;
    SetStat(StatID::InterstitalAttempts, 50.0f);
    ads->ready["interstitialStartLevel"] = true;
    AdManager::ShowInterstitial("interstitialStartLevel");
    EXPECT_TRUE(ads->shown.empty());
}

// Each case sits next to a limit. An interstitial needs at least four level ends this session, a
// verified value below 0.1, more than 20 attempts, and more attempts than credits: 61 against 60
// shows, 60 against 60 does not.
TEST_F(AdManagerTest, TheInterstitialRuleKeepsNewValuableAndRecentViewersFree) {
    ads->ready["interstitialStartLevel"] = true;
    struct Case {
        int sessionEnds;
        float attempts;
        float credits;
        float verifiedValue;
        bool shown;
    } cases[] = {
        {3, 50, 0, 0, false},     // fewer than four level ends this session
        {4, 50, 0, 0, true},      //
        {4, 50, 0, 0.1f, false},  // a verified spender
        {4, 50, 0, 0.09f, true},  //
        {4, 20, 0, 0, false},     // attempts not above 20
        {4, 21, 0, 0, true},      //
        {4, 60, 60, 0, false},    // attempts not above the credits
        {4, 61, 60, 0, true},     //
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.sessionEnds) + "/" + std::to_string(c.attempts) + "/" +
                                  std::to_string(c.credits) + "/" + std::to_string(c.verifiedValue);
        ads->shown.clear();
        // Clears what the previous case may have left in the fake and in the manager's static
        // state, so an earlier showing cannot block this one.
        ads->pending = nullptr;
        AdManager::displayingContentCount = 0;
        AdManager::loadingPopup.Reset();
        AdManager::attemptsThisSession = 0;
        // Alternates completed and failed levels, since both count as level ends. Raising them
        // also adds to the saved attempts, so the counters have to be set after this loop.
        for (int i = 0; i < c.sessionEnds; ++i)
            (i % 2 ? zorvik::LevelController::onLevelFailed : zorvik::LevelController::onLevelComplete).Raise();
        SetStat(StatID::InterstitalAttempts, c.attempts);
        SetStat(StatID::InterstitalDisableCredits, c.credits);
        SetStat(StatID::TotalUserValueVerified, c.verifiedValue);
        EXPECT_EQ(AdManager::attemptsThisSession, c.sessionEnds) << label;
        AdManager::ShowInterstitial("interstitialStartLevel");
        EXPECT_EQ(ads->shown.size(), c.shown ? 1u : 0u) << label;
        // A shown interstitial adds seven credits at once, before its result: the last case goes
        // from 60 to 67. A refused one leaves them alone.
        EXPECT_EQ(Stat(StatID::InterstitalDisableCredits), c.credits + (c.shown ? 7.0f : 0.0f)) << label;
        if (!c.shown) continue;
        EXPECT_TRUE(AdManager::ShowingAd()) << label;
        ads->Result(AdShowResult::Finished);
        EXPECT_FALSE(AdManager::ShowingAd()) << label;
    }
    // Four of the eight cases show, and the stamps add up over the loop because they are not reset
    // with the rest.
    EXPECT_EQ(AdManager::placementAdsServed[AdManager::GlobalCapId].size(), 4u) << "each finished one is a global stamp";

    AdManager::SetInterstialCheck(false);
    AdManager::attemptsThisSession = 0;
    // With the check switched off, a session without a single level end no longer holds the
    // interstitial back.
    EXPECT_TRUE(AdManager::CanShowUserInterstitial());
    EXPECT_TRUE(Logged("AdManager.CanShowUserInterstitial() sessionCheck: False"));
}

TEST_F(AdManagerTest, LevelEndsCountSavedAttempts) {
    zorvik::LevelController::onLevelComplete.Raise();
    zorvik::LevelController::onLevelFailed.Raise();
    // A completed and a failed level each add one, both to the saved counter and to the session
    // count.
    EXPECT_EQ(Stat(StatID::InterstitalAttempts), 2.0f);
    EXPECT_EQ(AdManager::attemptsThisSession, 2);
    for (const char* saved : {"RewardedVideosCompleted", "InterstitalAttempts", "InterstitalDisableCredits"})
        EXPECT_EQ(zorvik::SaveStatsManager::GetMergeMethod(saved), zorvik::MergeMethod::AddChange) << saved;
}

TEST_F(AdManagerTest, NestedOpensStayBalancedAndASuspendReleasesThePauseOnce) {
    AdManager::OnAdOpened();
    AdManager::OnAdOpened();
    EXPECT_TRUE(zorvik::TimeController::Paused());
    AdManager::OnAdClosed();
    EXPECT_TRUE(zorvik::TimeController::Paused()) << "one open still shows";
    AdManager::OnAdClosed();
    EXPECT_FALSE(zorvik::TimeController::Paused());

    // Another pause holder keeps its pause through a suspend and the closes after it.
    zorvik::TimeController::PauseStatic(true, true);
    AdManager::OnAdOpened();
    AdManager::OnAdOpened();
    // The suspend gives up the manager's own pause right away, although two opens are still
    // waiting for their closes.
    managerObject->GetComponent<AdManager>()->OnApplicationPause(true);
    EXPECT_EQ(AdManager::pausedFromHere, 0);
    AdManager::OnAdClosed();
    AdManager::OnAdClosed();
    // One close more than there were opens. The count has to stop at zero, or the next open would
    // start from below it and the pause would no longer match.
    AdManager::OnAdClosed();
    EXPECT_EQ(AdManager::displayingContentCount, 0);
    // If the suspend or the late closes released a pause the manager no longer held, the other
    // holder's pause would be lost here.
    EXPECT_TRUE(zorvik::TimeController::Paused());
    zorvik::TimeController::PauseStatic(false, true);
    EXPECT_FALSE(zorvik::TimeController::Paused());
}

TEST_F(AdManagerTest, AProviderThatGoesWhileItShowsStillClosesAndIsWalkedPast) {
    ads->ready["rewardDoubler"] = true;
    Request("rewardDoubler");
    ASSERT_EQ(ads->shown.size(), 1u);
    engine::Object::Destroy(managerObject->GetComponent<zorvik::EngineVendorAdProvider>());
    // Destruction takes effect with the frame, so the provider is really gone before the network
    // reports.
    RunFrame();
    ads->Result(AdShowResult::Finished);
    EXPECT_FALSE(AdManager::ShowingAd());
    EXPECT_FALSE(zorvik::TimeController::Paused());
    // The video finished, but with its provider gone the manager answers with the error callback
    // and grants nothing. Closing still has to happen, or the game would stay paused.
    EXPECT_EQ(answers.reward, 0);
    EXPECT_EQ(answers.error, 1) << "the caller is answered";
    EXPECT_FALSE(AdManager::HasRewardedVideoReady("rewardDoubler"));
}

TEST_F(AdManagerTest, AWaterfallEntryThatIsNoProviderIsSkipped) {
    engine::GameObject* object = engine::GameObject::Create("Ads2");
    // Kept inactive while it is put together, so the manager starts up only once its waterfall is
    // filled in and the object is switched on.
    object->SetActive(false);
    auto* stray = object->AddComponent<zorvik::InputManager>();
    auto* none = object->AddComponent<zorvik::IronSourceAdProvider>();
    // The fixture's manager has to go first, since the provider lists are static and the new
    // manager fills them from its own waterfall.
    engine::Object::Destroy(managerObject);
    RunFrame();
    auto* manager = object->AddComponent<AdManager>();
    manager->rewardedVideoWaterfall = {stray, none};
    object->SetActive(true);
    EXPECT_TRUE(Logged("is no IAdProvider"));
    ASSERT_EQ(AdManager::rewardedVideoProviders.size(), 1u);
    EXPECT_EQ(AdManager::rewardedVideoProviders[0].Get(), none);
    EXPECT_FALSE(AdManager::HasRewardedVideoReady("rewardDoubler")) << "the null provider never serves";
}

TEST_F(AdManagerTest, TheDebugSwitchSkipsTheDefaultProviderOnlyInDebugBuilds) {
    ads->ready["rewardDoubler"] = true;
    AdManager::DisableDefaultAdProvider();
    for (const bool force : {false, true}) {
        zorvik::DebugTarloZorvik::SetForceDebug(force);  // development builds are debug builds anyway
        // The expectation follows the build's own answer, because forcing debug off does not make
        // a development build a release one.
        const bool debug = zorvik::DebugTarloZorvik::IsDebugBuild();
        EXPECT_EQ(AdManager::HasRewardedVideoReady("rewardDoubler"), !debug) << force;
    }
    AdManager::EnableDefaultAdProvider();
    EXPECT_TRUE(AdManager::HasRewardedVideoReady("rewardDoubler"));
}

TEST_F(AdManagerTest, TheVendorProviderMapsPlacementsAndStartsTheServiceFromItsSetting) {
    EXPECT_TRUE(ads->initialised);
    EXPECT_EQ(ads->gameId, "3051247");
    EXPECT_EQ(zorvik::EngineVendorAdProvider::allPlacements.size(), 14u);
    auto* provider = managerObject->GetComponent<zorvik::EngineVendorAdProvider>();
    // Drops the questions asked so far, so the list holds just the four below.
    ads->asked.clear();
    provider->HasRewardedVideo("dailyGift");
    provider->HasInterstitial("StartLevelPlacement");
    provider->HasRewardedVideo("coinAdView");
    provider->HasInterstitial("interstitialRestartLevel");
    // "dailyGift" goes out as "rewardedVideo" and "StartLevelPlacement" as "video", while the
    // other two keep their names.
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"rewardedVideo", "video", "coinAdView", "interstitialRestartLevel"}));
    ASSERT_EQ(AdManager::rewardedVideoProviders.size(), 2u);
    EXPECT_EQ(AdManager::interstitialProviders.size(), 2u);
}

TEST_F(AdManagerTest, ASoakRunOfADebugBuildSimulatesAdsWithoutTheNetwork) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    zorvik::DebugSoakTest::SetSoakEnabled(true);
    ads->ready["rewardDoubler"] = true;
    Request("rewardDoubler");
    EXPECT_TRUE(zorvik::TimeController::Paused());
    // Just past the two seconds the simulated video takes. The pause ends with it, but the reward
    // waits until the player closes the popup.
    RunSeconds(2.1);
    EXPECT_FALSE(zorvik::TimeController::Paused());
    EXPECT_EQ(TopPopupText(), "Fake video ad finished.\n Reward granted!");
    EXPECT_EQ(answers.reward, 0) << "the reward waits for the close";
    TopPopup()->CenterPressed();
    EXPECT_EQ(answers.reward, 1);
    // A simulated video pays the reward and leaves a global stamp, yet does not count as a
    // completed one.
    EXPECT_EQ(Stat(StatID::RewardedVideosCompleted), 0.0f);
    EXPECT_EQ(AdManager::placementAdsServed[AdManager::GlobalCapId].size(), 1u);

    // No level has ended in this test, so the rule would refuse the interstitial if the check were
    // on.
    AdManager::SetInterstialCheck(false);
    AdManager::ShowInterstitial("interstitialStartLevel");
    EXPECT_TRUE(AdManager::ShowingAd());
    RunSeconds(1.2);
    // The popup counts down: 1.2 seconds in it shows 2, and at 3.2 seconds it has closed by
    // itself.
    EXPECT_NE(TopPopupText().find("<size=+2>2</size>"), std::string::npos) << TopPopupText();
    RunSeconds(2.0);
    EXPECT_FALSE(AdManager::ShowingAd());
    EXPECT_FALSE(zorvik::TimeController::Paused());
    EXPECT_EQ(Stat(StatID::InterstitalDisableCredits), 7.0f);
    EXPECT_TRUE(ads->shown.empty()) << "the network is never asked";
}

TEST_F(AdManagerTest, AnalyticsHearsTheAdEventsWithTheirMilestones) {
    AdManager::LogRewardedVideoOffered("dailyGift");
    ASSERT_EQ(analytics->Count("ad_offer"), 1);
    EXPECT_EQ(std::get<std::string>(analytics->events.back().params.at("placement")), "dailyGift");
    EXPECT_TRUE(std::get<bool>(analytics->events.back().params.at("rewarded")));

    // The milestone's number is read from this counter, not from the event, so it has to be set
    // before the event is sent.
    SetStat(StatID::RewardedVideosCompleted, 10.0f);
    zorvik::AnalyticsManager::OnAdEvent(AdType::RewardedVideo, AdEvents::Completed, "rewardedVideo", "");
    EXPECT_EQ(analytics->Count("Ads_Rewarded_Completed_10"), 1);
    zorvik::AnalyticsManager::OnAdEvent(AdType::Interstitial, AdEvents::Completed, "video", "");
    // A completed interstitial leaves the rewarded milestone alone, although the counter still
    // stands at ten.
    EXPECT_EQ(analytics->Count("Ads_Rewarded_Completed_10"), 1);
    zorvik::AnalyticsManager::OnAdEvent(AdType::RewardedVideo, AdEvents::Clicked, "video", "");
    zorvik::AnalyticsManager::OnAdEvent(AdType::RewardedVideo, AdEvents::Attempt, "video", "");
    // The offer is one event and the two completions account for the other three, the milestone
    // among them.
    EXPECT_EQ(analytics->events.size(), 4u) << "attempts and events above Failed send nothing";
}

}  // namespace
