#include "core/runtime/QualitySettingsManager.h"

#include "core/save/PlayerPrefsKeys.h"
#include "engine/io/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::PlayerPrefsKeys;
using zorvik::QualitySettingsManager;
using QualitySettingsManagerTest = testing_support::EngineTest;

QualitySettingsManager* MakeManager() {
    return engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
}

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
    for (const Case& c : {Case{4, 0, 60, 0.025f, 0.05f}, Case{1, 0, 60, 0.05f, 0.1f}, Case{2, 1, 30, 0.05f, 0.1f}}) {
        engine::Statics::ResetAll();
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
    void StartRun() {
        MakeManager();
        RunFrame();
        // Let slow frames through unclamped so the smoothed delta can show them.
        engine::Time::SetMaximumDeltaTime(1.0f);
    }

    // A level starts and runs at a steady frame delta until just before and just after the first test.
    void RunLevelAround10Seconds(float delta) {
        StartRun();
        EXPECT_TRUE(QualitySettingsManager::listeningForLevelStart);
        QualitySettingsManager::StartFrameRateCheck();
        EXPECT_FALSE(QualitySettingsManager::listeningForLevelStart);
        RunSeconds(9.5, delta);
        EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
        RunSeconds(1.0, delta);
    }
};

TEST_F(FrameRateCheckTest, SlowFramesAtTheTenSecondTestOfferTheSettingsAndKeepTheQuality) {
    RunLevelAround10Seconds(0.05f);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 0), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::QUALITY_LEVEL));
    EXPECT_TRUE(Logged("ID_LOW_FRAMERATE_DETECTED"));
    EXPECT_TRUE(Logged("Frame Rate Low"));
}

TEST_F(FrameRateCheckTest, VerySlowFramesAlsoDropAndStoreQualityZero) {
    RunLevelAround10Seconds(0.125f);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 0), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::QUALITY_LEVEL, -1), 0);
    EXPECT_TRUE(Logged("ID_LOW_FRAMERATE_DETECTED"));
}

TEST_F(FrameRateCheckTest, AFastDeviceIsTestedOncePerRunOnly) {
    StartRun();
    QualitySettingsManager::StartFrameRateCheck();
    RunSeconds(21.0, 0.02f);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
    // A second level start in the same run does not test again, however slow it runs.
    QualitySettingsManager::StartFrameRateCheck();
    RunSeconds(21.0, 0.06f);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
    EXPECT_FALSE(Logged("ID_LOW_FRAMERATE_DETECTED"));
}

TEST_F(FrameRateCheckTest, ARecordedLowRateMeansNoListeningAndNoTest) {
    engine::Preferences::SetInt(PlayerPrefsKeys::FRAME_RATE_CHECKED, 1);
    StartRun();
    EXPECT_FALSE(QualitySettingsManager::listeningForLevelStart);
    QualitySettingsManager::StartFrameRateCheck();
    EXPECT_FALSE(QualitySettingsManager::checking);
}

TEST_F(FrameRateCheckTest, QualityTwoOrLessIsNeverTested) {
    StartRun();
    QualitySettingsManager::SetQualityLevel(2);
    QualitySettingsManager::StartFrameRateCheck();
    RunSeconds(21.0, 0.2f);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerPrefsKeys::FRAME_RATE_CHECKED));
}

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

}  // namespace
