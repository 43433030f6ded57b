/*
 * Checks curve evaluation between, on and outside the keys, and the editing of the key list.
 * Expected values are worked out by hand from key times, values and slopes. Evaluation relies on
 * keys being sorted with no two at one time, which the last test covers through the results of
 * AddKey and MoveKey.
 */
#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "support/EngineTest.h"

namespace {

using engine::AnimationCurve;
using engine::CurveWrapMode;
using engine::Keyframe;
using AnimationCurveTest = testing_support::EngineTest;

TEST_F(AnimationCurveTest, EvaluatesCubicHermiteFromKeyTangents) {
    // Hermite on 0..2 from value 1 (out slope 2) to 3 (in slope -1): at s = 0.5,
    // 0.5 * 1 + 0.125 * 2 * 2 + 0.5 * 3 - 0.125 * 2 * -1 = 2.75.
    const AnimationCurve curve{Keyframe(0, 1, 0, 2), Keyframe(2, 3, -1, 0)};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 3.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 4, 2).Evaluate(1), 0.5f);
    // Flat ends: 3s^2 - 2s^3 at s = 0.25.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f);
}

TEST_F(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
    // An infinite outgoing slope makes a step: 1 holds up to, but not including, time 1, where the
    // next key's value applies. The segment after it blends normally.
    const AnimationCurve step{Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5), Keyframe(2, 9)};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_GT(step.Evaluate(1.5f), 5.0f);
}

TEST_F(AnimationCurveTest, WrapModesBeforeAndAfterTheKeys) {
    // The line rises from 0 to 1 over 0..2, so the value is half the wrapped time. Loop takes 2.5
    // to 0.5 and gives 0.25, and -0.5 to 1.5 and gives 0.75; PingPong takes 3 back to 1 and gives
    // 0.5.
    const struct {
        CurveWrapMode mode;
        float time;
        float value;
    } cases[] = {
        {CurveWrapMode::Clamp, -1, 0},      {CurveWrapMode::Clamp, 3, 1},      {CurveWrapMode::Loop, 2.5f, 0.25f},
        {CurveWrapMode::Loop, -0.5f, 0.75f}, {CurveWrapMode::Loop, 4, 0},       {CurveWrapMode::PingPong, 3, 0.5f},
        {CurveWrapMode::PingPong, 4, 0},     {CurveWrapMode::PingPong, -0.5f, 0.25f},
    };
    for (const auto& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 1);
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f) << static_cast<int>(c.mode) << " at " << c.time;
    }
    // Keys that do not start at 0 wrap about their own span.
    AnimationCurve late = AnimationCurve::Linear(1, 0, 3, 1);
    late.postWrapMode = CurveWrapMode::Loop;
    // The span is 1..3, so 3.5 wraps to 1.5, a quarter of the way along.
    EXPECT_NEAR(late.Evaluate(3.5f), 0.25f, 1e-6f);
}

TEST_F(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    // Looping over no keys has no span to wrap by, and must still give 0.
    empty.postWrapMode = CurveWrapMode::Loop;
    EXPECT_EQ(empty.Evaluate(3), 0.0f);
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.Duration(), 0.0f);
    const AnimationCurve one{Keyframe(2, 4)};
    EXPECT_EQ(one.Evaluate(-10), 4.0f);
    EXPECT_EQ(one.Evaluate(10), 4.0f);
}

TEST_F(AnimationCurveTest, KeysStaySortedAndDurationIsTheLastKeyTime) {
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0)};
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1) << "a second key at the same time is refused";
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve[1].value, 10.0f);
    EXPECT_EQ(curve.Duration(), 2.0f);
    // Moving the first key to time 5 puts it last, so its new index 2 is returned. Duration is
    // then 5, the last key's time, although the first key is at 1.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 2);
    EXPECT_EQ(curve.Duration(), 5.0f);
    // The key at time 1 cannot move to 2, where another key already sits.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1);
    EXPECT_EQ(curve.Length(), 3) << "a refused move keeps the old key";
    curve.RemoveKey(0);
    // An index out of range is ignored; only the removal before it counts.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 2);
}

}  // namespace
