#include "missions/ScoreCounter.h"

#include <cmath>

#include "core/save/StatCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ScoreCounter;

class ScoreCounterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("HUDScore");
        text = object->AddComponent<engine::RichText>();
        for (int i = 0; i < 3; ++i) {
            sources[i] = engine::GameObject::Create("Tick")->AddComponent<engine::AudioSource>();
        }
        counter = object->AddComponent<ScoreCounter>();
        counter->scoreCounter = text;
        for (auto* source : sources) counter->AudioSources.emplace_back(source);
        counter->scoreCountClip = engine::AudioClip::Create("tick", 0.01f);
        RunFrame();
    }

    static float Stat() { return ScoreCounter::score->FloatValue(); }

    // Runs frames until the shown score reaches the stat; counts the ticks and the seconds taken.
    void CountUp(float delta, int& ticks, float& seconds) {
        ticks = 0;
        seconds = 0.0f;
        float lastTick = ScoreCounter::lastCountClipTime;
        while (ScoreCounter::animatedScore < Stat() && seconds < 100.0f) {
            RunFrame(delta);
            seconds += delta;
            if (ScoreCounter::lastCountClipTime != lastTick) {
                EXPECT_GT(ScoreCounter::lastCountClipTime - lastTick, 0.05f - 1e-4f);
                lastTick = ScoreCounter::lastCountClipTime;
                ++ticks;
            }
        }
    }

    engine::RichText* text = nullptr;
    engine::AudioSource* sources[3] = {};
    ScoreCounter* counter = nullptr;
};

TEST_F(ScoreCounterTest, ABonusShowsSeventyPercentAtOnceAndCountsTheRestAtTheMinimumSpeed) {
    ScoreCounter::AddBonusScore(100.0f, 0.7f);
    EXPECT_FLOAT_EQ(Stat(), 100.0f);
    EXPECT_NEAR(ScoreCounter::animatedScore, 70.0f, 1e-4f);
    RunFrame(0.1f);
    // Three times the gap of 30 is below 100 points per second.
    EXPECT_NEAR(ScoreCounter::animatedScore, 80.0f, 1e-3f);
    EXPECT_EQ(text->GetText(), "<mspace=0.3>80</mspace>");
    int ticks = 0;
    float seconds = 0.0f;
    CountUp(0.01f, ticks, seconds);
    EXPECT_NEAR(seconds, 0.2f, 0.015f);
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 100.0f);
    EXPECT_EQ(ScoreCounter::DisplayedScore(), 100);
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 5);
}

TEST_F(ScoreCounterTest, ALargeAdditionCountsFastAtFirstAndNeverBelowTheMinimum) {
    ScoreCounter::AddScoreAnimated(3000.0f);
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 0.0f);
    RunFrame(0.01f);
    EXPECT_NEAR(ScoreCounter::animatedScore, 90.0f, 1e-3f);
    int ticks = 0;
    float seconds = 0.0f;
    CountUp(0.01f, ticks, seconds);
    // The exponential approach would never arrive; the 100 per second floor ends it.
    EXPECT_LT(seconds, 3.0f);
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 3000.0f);
}

TEST_F(ScoreCounterTest, TicksGoThroughTheVoicesInTurnAndNeverWhileTheNumberFalls) {
    ScoreCounter::AddScoreAnimated(1000.0f);
    RunFrame(0.06f);
    RunFrame(0.06f);
    RunFrame(0.06f);
    EXPECT_EQ(counter->audioSourceIndex, 0);  // three ticks over three voices
    for (auto* source : sources) EXPECT_EQ(source->clip.Get(), counter->scoreCountClip.Get());

    const float before = ScoreCounter::lastCountClipTime;
    ScoreCounter::score->SetFloatValue(0.0f);
    RunSeconds(3.0, 0.06f);
    EXPECT_FLOAT_EQ(ScoreCounter::lastCountClipTime, before);
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 0.0f);
}

TEST_F(ScoreCounterTest, FinalTallyLandsQueuedAdditionsAtOnceRoundedUp) {
    ScoreCounter::AddScoreAnimated(500.0f, 0.2f);
    ScoreCounter::FinalScoreTally();
    EXPECT_FLOAT_EQ(Stat(), 500.0f);
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 500.0f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Stat(), 500.0f);

    ScoreCounter::ResetScoreCounter();
    ScoreCounter::score->SetFloatValue(10.5f);
    ScoreCounter::AddScoreAnimated(2.2f, 1.0f);
    ScoreCounter::FinalScoreTally();
    EXPECT_FLOAT_EQ(Stat(), 13.0f);
    EXPECT_TRUE(ScoreCounter::delayedScoreTimers.empty());
    EXPECT_TRUE(ScoreCounter::delayedScoreAdditions.empty());
}

TEST_F(ScoreCounterTest, QueuedAdditionsLandInTheOrderOfTheirDelays) {
    ScoreCounter::AddScoreAnimated(1.0f, 0.2f);
    ScoreCounter::AddScoreAnimated(10.0f, 0.1f);
    const auto* storage = ScoreCounter::delayedScoreTimers.data();
    RunFrame(0.06f);
    EXPECT_FLOAT_EQ(Stat(), 0.0f);
    RunFrame(0.06f);
    EXPECT_FLOAT_EQ(Stat(), 10.0f);
    ASSERT_EQ(ScoreCounter::delayedScoreTimers.size(), 1u);
    ASSERT_EQ(ScoreCounter::delayedScoreAdditions.size(), 1u);
    EXPECT_FLOAT_EQ(ScoreCounter::delayedScoreAdditions[0], 1.0f);
    RunFrame(0.06f);
    RunFrame(0.06f);
    EXPECT_FLOAT_EQ(Stat(), 11.0f);
    EXPECT_EQ(ScoreCounter::delayedScoreTimers.data(), storage);
    EXPECT_GE(ScoreCounter::delayedScoreTimers.capacity(), 10u);
}

TEST_F(ScoreCounterTest, NothingMovesWhileGameTimeIsStopped) {
    ScoreCounter::AddScoreAnimated(50.0f);
    ScoreCounter::AddScoreAnimated(5.0f, 0.1f);
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 0.0f);
    EXPECT_EQ(ScoreCounter::delayedScoreAdditions.size(), 1u);
}

TEST_F(ScoreCounterTest, APulseScalesTheTextAndMissingCurvesLeaveItAtOne) {
    ScoreCounter::AddBonusScore(10.0f, 1.0f);
    RunFrame(0.01f);
    EXPECT_FLOAT_EQ(text->GetTransform()->GetLocalScale().x, 1.0f);
    counter->bonusPulse = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    ScoreCounter::AddBonusScore(10.0f, 1.0f);
    RunFrame(0.01f);
    EXPECT_NEAR(text->GetTransform()->GetLocalScale().x, 1.99f, 0.02f);
}

class ScoreCounterWithoutHudTest : public testing_support::EngineTest {};

TEST_F(ScoreCounterWithoutHudTest, OperationsDoNothingBeforeTheHudExistsAndAHudWithoutPartsStillCounts) {
    ScoreCounter::AddScore(5.0f);
    ScoreCounter::AddScoreAnimated(5.0f, 0.1f);
    ScoreCounter::FinalScoreTally();
    EXPECT_FLOAT_EQ(zorvik::StatCounter::GetStatCounter(zorvik::StatID::ModeRunScore)->FloatValue(), 0.0f);
    EXPECT_TRUE(ScoreCounter::delayedScoreAdditions.empty());

    engine::GameObject::Create("Bare")->AddComponent<ScoreCounter>();
    ScoreCounter::AddScoreAnimated(40.0f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 40.0f);
}

}  // namespace
