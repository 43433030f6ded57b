/*
 * Checks how the quality manager turns stored choices into a quality level, a target frame rate
 * and physics time steps, and how its one-time frame rate check reacts to slow play. The check
 * arms itself on a level start, measures after ten seconds of game time, and on a low rate stores
 * a mark, sends an analytics report and offers the settings in a popup. The fixtures build on each
 * other: plain engine, then a recording analytics service, then a popup layer. Preferences have to
 * be written before the manager is made, because it reads them as it starts.
 */
#include "core/runtime/QualitySettingsManager.h"

#include <memory>
#include <string>
#include <vector>

#include "core/save/PlayerPrefsKeys.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::LevelController;
using zorvik::PlayerPrefsKeys;
using zorvik::QualitySettingsManager;
using QualitySettingsManagerTest = testing_support::EngineTest;

// Keeps the events the game sends.
class RecordingAnalytics : public engine::AnalyticsService {
public:
    // Holds its own copy of the parameters, so they can be read after the reporting call has
    // ended.
    struct Event {
        engine::AnalyticsEvent kind;
        engine::AnalyticsParams params;
    };
    // Custom events are dropped, so the event counts in these tests cover standard events only.
    void CustomEvent(const std::string&, const engine::AnalyticsParams&) override {}
    void StandardEvent(engine::AnalyticsEvent kind, const engine::AnalyticsParams& params) override {
        events.push_back({kind, params});
    }
    void SetUserGender(engine::AnalyticsGender) override {}
    std::vector<Event> events;
};

// Several tests read the settings straight after this call without running a frame, so they rely
// on the manager applying them while it is being added.
QualitySettingsManager* MakeManager() {
    return engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
}

// The fast physics step is 0.025 seconds, or 40 steps per second, with frame deltas capped at two
// steps.
TEST_F(QualitySettingsManagerTest, FirstRunSetsQualityThreeSixtyFramesAndTheFastPhysicsStep) {
    MakeManager();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.025f);
    EXPECT_FLOAT_EQ(engine::Time::MaximumDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::MaximumParticleDeltaTime(), 0.05f);
    EXPECT_FALSE(QualitySettingsManager::BatterySaver());
    // Nothing is stored until the player chooses.
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::QUALITY_LEVEL));
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::LOW_FPS));
}

TEST_F(QualitySettingsManagerTest, StoredChoicesDecideLevelFrameRateAndPhysicsAtStart) {
    struct Case {
        int quality;
        int lowFps;
        int fps;
        float step;
        float maxDelta;
    };
    // Quality 4 keeps the fast step. Quality 1 gets the slow step even at 60 frames, so low
    // quality alone is enough for it. The last case combines low quality with the battery saver,
    // which also halves the frame rate.
    for (const Case& c : {Case{4, 0, 60, 0.025f, 0.05f}, Case{1, 0, 60, 0.05f, 0.1f}, Case{2, 1, 30, 0.05f, 0.1f}}) {
        // Each case has to look like a new run of the game, without the manager or settings of the
        // case before.
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());  // the reset forgets the test's folder
        engine::Preferences::SetInt(PlayerPrefsKeys::QUALITY_LEVEL, c.quality);
        engine::Preferences::SetInt(PlayerPrefsKeys::LOW_FPS, c.lowFps);
        MakeManager();
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
        EXPECT_EQ(QualitySettingsManager::BatterySaver(), c.lowFps == 1);
        EXPECT_EQ(engine::Time::TargetFrameRate(), c.fps);
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), c.step);
        EXPECT_FLOAT_EQ(engine::Time::MaximumDeltaTime(), c.maxDelta);
    }
}

// The quality stays at its default during the toggles, so the change of step comes from the
// battery saver alone. The fallback of -1 tells a stored 0 apart from a missing key.
TEST_F(QualitySettingsManagerTest, BatterySaverToggleStoresAndSwitchesRates) {
    MakeManager();
    QualitySettingsManager::ToggleBatterySaver();
    EXPECT_TRUE(QualitySettingsManager::BatterySaver());
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::LOW_FPS, -1), 1);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::MaximumDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::MaximumParticleDeltaTime(), 0.1f);

    QualitySettingsManager::ToggleBatterySaver();
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::LOW_FPS, -1), 0);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.025f);
}

// The same level 1 read at startup gives a step of 0.05, but setting it during a run keeps 0.025.
TEST_F(QualitySettingsManagerTest, SetQualityLevelStoresButLeavesPhysicsUntilTheNextChange) {
    MakeManager();
    QualitySettingsManager::SetQualityLevel(1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(engine::QualitySettings::LastChangeWasExpensive());
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::QUALITY_LEVEL, -1), 1);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.025f);
}

class FrameRateCheckTest : public testing_support::EngineTest {
protected:
    // The recorder is installed before a manager exists, so a report from the check lands in it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Services::SetAnalytics(analytics);
    }

    // The order matters: the manager sets the maximum delta to 0.05 when it starts, so raising it
    // earlier would be undone. The frame lets the manager subscribe to level starts.
    void StartRun() {
        MakeManager();
        RunFrame();
        // Let slow frames through unclamped so the smoothed delta can show them.
        engine::Time::SetMaximumDeltaTime(1.0f);
    }

    // A level starts and runs at a steady frame delta until just before and just after the first test.
    void RunLevelAround10Seconds(float delta) {
        // Other services listen to level starts for good; the check's own subscription is counted.
        const size_t others = LevelController::onLevelStart.Count();
        // The count is taken before the manager exists, so the difference of one below is its own
        // subscription.
        StartRun();
        EXPECT_EQ(LevelController::onLevelStart.Count(), others + 1);
        LevelController::onLevelStart.Raise();
        EXPECT_TRUE(QualitySettingsManager::checking);
        EXPECT_EQ(LevelController::onLevelStart.Count(), others) << "the check listens for one level start";
        // The two runs bracket the test: at 9.5 seconds nothing may be stored yet, and at 10.5 it
        // must have happened.
        RunSeconds(9.5, delta);
        EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
        RunSeconds(1.0, delta);
    }

    // The one low-frame-rate report, or none.
    const RecordingAnalytics::Event* LowFrameRateReport() const {
        // Also gives null for two or more events, so a non-null result proves that exactly one was
        // sent.
        return analytics->events.size() == 1 ? &analytics->events[0] : nullptr;
    }

    // Shared between the service registry and the fixture, which reads the events back.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// A delta of 0.05 is 20 frames per second: low enough for a report, not low enough to lower the
// quality.
TEST_F(FrameRateCheckTest, SlowFramesAtTheTenSecondTestOfferTheSettingsAndKeepTheQuality) {
    RunLevelAround10Seconds(0.05f);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 0), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::QUALITY_LEVEL));

    const RecordingAnalytics::Event* report = LowFrameRateReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->kind, engine::AnalyticsEvent::LevelFail);
    // Reading a variant with the wrong type throws, so these lines also fix the type of each
    // parameter.
    EXPECT_EQ(std::get<std::string>(report->params.at("name")), "Frame Rate Low");
    EXPECT_NEAR(std::get<float>(report->params.at("smooth_delta_time")), 0.05f, 0.005f);
    EXPECT_EQ(std::get<int>(report->params.at("level_index")), -1) << "no level is selected";
}

// The check still runs and stores its mark; only the report is held back.
TEST_F(FrameRateCheckTest, TheSoakRunSendsNoReport) {
    zorvik::DebugSoakTest::SetSoakEnabled(true);
    RunLevelAround10Seconds(0.05f);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 0), 1);
    EXPECT_TRUE(analytics->events.empty());
}

// A delta of 0.125 is 8 frames per second. The quality drops from 3 to 0 and is stored, so it also
// applies to the next start.
TEST_F(FrameRateCheckTest, VerySlowFramesAlsoDropAndStoreQualityZero) {
    RunLevelAround10Seconds(0.125f);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 0), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::QUALITY_LEVEL, -1), 0);
    EXPECT_NE(LowFrameRateReport(), nullptr);
}

// At 50 frames per second the check passes, and a pass leaves no stored mark. The 21 seconds go
// well past the test.
TEST_F(FrameRateCheckTest, AFastDeviceIsTestedOncePerRunOnly) {
    StartRun();
    LevelController::onLevelStart.Raise();
    RunSeconds(21.0, 0.02f);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
    // A second level start in the same run does not test again, however slow it runs.
    LevelController::onLevelStart.Raise();
    // Both ways in are tried, the level start and the direct call. At 0.06, about 17 frames per
    // second, a second check would have stored the mark.
    QualitySettingsManager::StartFrameRateCheck();
    RunSeconds(21.0, 0.06f);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
    EXPECT_TRUE(analytics->events.empty());
}

// The mark from an earlier run stops the subscription, and a direct call is refused as well.
TEST_F(FrameRateCheckTest, ARecordedLowRateMeansNoListeningAndNoTest) {
    engine::Preferences::SetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 1);
    const size_t others = LevelController::onLevelStart.Count();
    StartRun();
    EXPECT_EQ(LevelController::onLevelStart.Count(), others);
    QualitySettingsManager::StartFrameRateCheck();
    EXPECT_FALSE(QualitySettingsManager::checking);
}

// Even 5 frames per second does not count against a device already at a low quality.
TEST_F(FrameRateCheckTest, QualityTwoOrLessIsNeverTested) {
    StartRun();
    QualitySettingsManager::SetQualityLevel(2);
    QualitySettingsManager::StartFrameRateCheck();
    RunSeconds(21.0, 0.2f);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
}

// By the end of the pause 15 seconds have passed but only 5 of them in game time, so nothing is
// stored. The last 5.5 bring game time to 10.5, past the test.
TEST_F(FrameRateCheckTest, PausedGameTimeHoldsTheTestBack) {
    StartRun();
    QualitySettingsManager::StartFrameRateCheck();
    RunSeconds(5.0, 0.05f);
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(10.0, 0.05f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
    RunSeconds(5.5, 0.05f);
    EXPECT_TRUE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
}

// The popup layer with the message popup and the in-game settings, as the menu scene has them.
class LowFrameRatePopupTest : public FrameRateCheckTest {
protected:
    // Both popups are registered as templates under the names the tests ask for, because the
    // manager under test opens them through the popup layer. The base setup has to run first, as
    // it prepares the engine and the recorder.
    void SetUp() override {
        FrameRateCheckTest::SetUp();
        ui_scene::MakeFrameServices();
        engine::GameObject* generic = engine::Templates::Build("GenericPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.2f, 0.2f);
            auto* popup = root.AddComponent<zorvik::GenericPopup>();
            engine::GameObject* dismiss = engine::GameObject::Create("DismissButton");
            dismiss->GetTransform()->SetParent(root.GetTransform(), false);
            popup->dismissButton = dismiss;
        });
        engine::GameObject* settings = engine::Templates::Build("SettingsPopupInGame", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.2f, 0.2f);
            auto* popup = root.AddComponent<zorvik::SimplePopup>();
            engine::GameObject* dismiss = engine::GameObject::Create("DismissButton");
            dismiss->GetTransform()->SetParent(root.GetTransform(), false);
            // Starts hidden, so a visible button later proves that ShowSettings turned it on.
            dismiss->SetActive(false);
            popup->dismissButton = dismiss;
        });
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(generic);
            m.menusTemplates.emplace_back(settings);
            go.AddComponent<zorvik::UIPopupMananger>();
        });
    }
};

// Follows the whole path from slow frames to the offer, then through the button's action to the
// settings popup.
TEST_F(LowFrameRatePopupTest, ALowRateOffersTheSettingsWhoseButtonOpensThem) {
    RunLevelAround10Seconds(0.05f);
    ASSERT_TRUE(zorvik::UIPopupMananger::IsCurrentPopup("GenericPopup"));
    auto* popup = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::GenericPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->dismissButton->ActiveSelf()) << "the offer can be declined";
    ASSERT_TRUE(popup->centerAction) << "the one answer is the settings button";
    EXPECT_FALSE(popup->leftAction);

    popup->CenterPressed();
    EXPECT_TRUE(zorvik::UIPopupMananger::IsCurrentPopup("SettingsPopupInGame"));
}

// Calls the button's target directly, without a frame rate check before it.
TEST_F(LowFrameRatePopupTest, ShowSettingsPushesTheInGameSettingsWithTheirCancelButton) {
    QualitySettingsManager::ShowSettings();
    ASSERT_TRUE(zorvik::UIPopupMananger::IsCurrentPopup("SettingsPopupInGame"));
    auto* settings = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::SimplePopup>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->dismissButton->ActiveSelf());
}

}  // namespace
