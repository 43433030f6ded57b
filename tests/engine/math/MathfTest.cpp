/*
 * Checks the scalar maths helpers, above all SmoothDamp, whose single step is compared with a
 * result derived by hand. kDecay is the damping factor of that step, and the speed limit, vector,
 * angle and default time tests reuse it. The remaining tests pin down rounding, wrapping,
 * degenerate ranges and noise. SmoothDamp keeps its state in the velocity passed by reference, so
 * each sequence needs its own variable.
 */
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Mathf;
using engine::Vector3;
using MathfTest = testing_support::EngineTest;

// e for smoothTime 1 and deltaTime 0.1: x = 0.2, e = 1 / (1 + x + 0.48x^2 + 0.235x^3).
const float kDecay = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);

TEST_F(MathfTest, SmoothDampFollowsTheCriticallyDampedStep) {
    float velocity = 0;
    // change = -10, q = (0 + 2 * -10) * 0.1 = -2, v' = 4e, result = 10 - 12e.
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, velocity, 1, Mathf::Infinity, 0.1f), 10 - 12 * kDecay, 1e-5f);
    EXPECT_NEAR(velocity, 4 * kDecay, 1e-5f);
    // Checks the expected factor itself, as the other results are built on it.
    EXPECT_NEAR(kDecay, 0.818947f, 1e-5f);
}

TEST_F(MathfTest, SmoothDampLimitsTheChangeByMaxSpeed) {
    // maxSpeed 10 over smoothTime 1 limits the change to 10: the same step as a target at 10.
    float velocity = 0;
    EXPECT_NEAR(Mathf::SmoothDamp(0, 100, velocity, 1, 10, 0.1f), 10 - 12 * kDecay, 1e-5f);
    EXPECT_NEAR(velocity, 4 * kDecay, 1e-5f);
}

TEST_F(MathfTest, SmoothDampLandsOnTheTargetInsteadOfPassingIt) {
    // At this speed the plain step would end near 8.2, well past the target 1. It has to stop at
    // the target and clear the velocity, or the next step would move on.
    float velocity = 100;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0, 1, velocity, 1, Mathf::Infinity, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
    Vector3 v{0, 0, 100};
    EXPECT_EQ(Mathf::SmoothDamp(Vector3::Zero(), Vector3(0, 0, 1), v, 1, Mathf::Infinity, 0.1f), Vector3(0, 0, 1));
    EXPECT_EQ(v, Vector3::Zero());
}

TEST_F(MathfTest, SmoothDampHoldsStillWithoutTimeAndConverges) {
    float velocity = 3;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(2, 10, velocity, 0.3f, Mathf::Infinity, 0.0f), 2.0f);
    float current = 0;
    velocity = 0;
    // 120 steps of 1/60 s make 2 s, over six times the smooth time. The velocity carries over from
    // step to step, and the value must never fall back or pass 10.
    for (int i = 0; i < 120; ++i) {
        const float next = Mathf::SmoothDamp(current, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        EXPECT_GE(next, current);
        EXPECT_LE(next, 10.0f);
        current = next;
    }
    EXPECT_NEAR(current, 10.0f, 0.01f);
    // The vector form takes the same step along an axis.
    Vector3 v;
    const Vector3 step = Mathf::SmoothDamp(Vector3::Zero(), Vector3(10, 0, 0), v, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(step.x, 10 - 12 * kDecay, 1e-5f);
    EXPECT_NEAR(v.x, 4 * kDecay, 1e-5f);
}

TEST_F(MathfTest, SmoothDampReadsTheFrameDeltaByDefault) {
    // The frame has to begin first, because the call below leaves out the time step and takes it
    // from Time.
    engine::Time::BeginFrame(0.1f);
    ASSERT_FLOAT_EQ(engine::Time::DeltaTime(), 0.1f);
    float velocity = 0;
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, velocity, 1), 10 - 12 * kDecay, 1e-5f);
}

TEST_F(MathfTest, SmoothDampAngleTakesTheShortWayRound) {
    float velocity = 0;
    const float a = Mathf::SmoothDampAngle(350, 10, velocity, 1, Mathf::Infinity, 0.1f);
    // From 350 the short way to 10 is 20 degrees up, so the target becomes 370. The step then
    // gives 370 - 24e, about 350.35.
    EXPECT_NEAR(a, 370 - 20 * (1 + 0.2f) * kDecay, 1e-3f);
    EXPECT_GT(velocity, 0.0f);
}

TEST_F(MathfTest, RoundsHalvesToEven) {
    // Exact halves go to the even neighbour, so 0.5 and 2.5 round down while 1.5 rounds up.
    const struct { float in; float out; } cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::TruncateToInt(-1.5f), -1);
    // Converting a float that does not fit an int is undefined in C++, so too large a value must
    // give the largest int and NaN must give 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), 2147483647);
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST_F(MathfTest, ScalarHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Both zeros count as positive.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0.0f);
    // A length of zero gives 0 instead of dividing by it.
    EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
    // The cycle is 4 long, so 5 is the same as 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    // 540 is half a turn from 0, and the tie resolves to +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180.0f);
    // The result is not wrapped: 350 + 20 * 0.5 stays 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // Equal bounds give 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 5), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    // Inverted bounds: the lower bound wins, and nothing is undefined.
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 10.0f, 1.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Epsilon is the smallest positive float, not the gap between 1 and the next float.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Mathf::MaxValue, std::numeric_limits<float>::max());
    EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);
}

TEST_F(MathfTest, PerlinNoiseIsHalfOnTheLatticeAndVariesSmoothlyBetween) {
    // Starting from the opposite ends lets the samples set both extremes.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            const float x = i * 0.37f - 5, y = j * 0.29f - 3;
            const float n = Mathf::PerlinNoise(x, y);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            // A step of 0.001 may change the noise by at most 0.01, which rules out jumps between
            // cells.
            EXPECT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f);
        }
        // At whole coordinates, negative ones included, the noise is exactly the middle value.
        EXPECT_FLOAT_EQ(Mathf::PerlinNoise(static_cast<float>(i), static_cast<float>(-i)), 0.5f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_GT(highest - lowest, 0.4f) << "noise should use most of its range";
    EXPECT_EQ(Mathf::PerlinNoise(3.3f, 7.7f), Mathf::PerlinNoise(3.3f, 7.7f));
}

}  // namespace
