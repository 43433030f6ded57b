/*
 * Checks a float range that can be rounded to integers, drawn from at random and interpolated, and
 * then the reading of position, rotation and scale from a transform matrix. Random draws also
 * leave their result in a public field of the range. Integer bounds are the rounded float bounds,
 * so the rounding rule decides which integers can be drawn.
 */
#include "core/util/Matrix4x4Utility.h"
#include "core/util/MinMaxValue.h"
#include "engine/math/Matrix4x4.h"
#include "support/EngineTest.h"

namespace {

using zorvik::MinMaxValue;
using MinMaxValueTest = testing_support::EngineTest;

TEST_F(MinMaxValueTest, RangesKeepMaxAtLeastMinAndRoundHalvesToEven) {
    // The bounds are not exchanged: a maximum below the minimum is raised to it, so (5, 2) becomes
    // the range 5 to 5.
    const MinMaxValue swapped(5, 2);
    EXPECT_EQ(swapped.Min(), 5.0f);
    EXPECT_EQ(swapped.Max(), 5.0f);
    struct Case {
        float value;
        int rounded;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.6f, 1}, Case{-1.5f, -2}})
        EXPECT_EQ(MinMaxValue(c.value, c.value).MinInt(), c.rounded) << c.value;
}

TEST_F(MinMaxValueTest, IntegerPicksStayWithinTheRoundedBounds) {
    // The bounds round to 1 and 2, and both ends can be drawn. With 200 draws, a fair pick missing
    // one of them is practically impossible.
    MinMaxValue wide(0.6f, 2.5f);
    bool sawOne = false, sawTwo = false;
    for (int i = 0; i < 200; ++i) {
        const int v = wide.RandomRangeInt();
        ASSERT_TRUE(v == 1 || v == 2) << v;
        sawOne |= v == 1;
        sawTwo |= v == 2;
        EXPECT_EQ(wide.LastRandomValue, static_cast<float>(v));
    }
    EXPECT_TRUE(sawOne && sawTwo);
    // Both 1.5 and 2.5 round to the even 2, leaving a single possible result.
    MinMaxValue narrow(1.5f, 2.5f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(narrow.RandomRangeInt(), 2);
    const float f = wide.RandomRange();
    EXPECT_GE(f, 0.6f);
    EXPECT_LE(f, 2.5f);
}

TEST_F(MinMaxValueTest, InterpolationClampsAndEqualBoundsGiveZero) {
    const MinMaxValue r(2, 6);
    // Equal bounds would make the fraction 0 / 0, so 0 is returned in its place.
    EXPECT_EQ(MinMaxValue(3, 3).GetT(3), 0.0f);
    EXPECT_EQ(r.GetT(4), 0.5f);
    EXPECT_EQ(r.GetT(9), 1.0f);
    EXPECT_EQ(r.Lerp(1.5f), 6.0f);
    EXPECT_EQ(r.Clamp(1.0f), 2.0f);
    EXPECT_EQ(r.Clamp(9), 6);
    // Three of four steps along the range: 2 + (6 - 2) * 3 / 4 = 5. The sine below starts at the
    // midpoint, 4.
    EXPECT_EQ(r.GetValueForStep(4, 3), 5.0f);
    EXPECT_FLOAT_EQ(r.Sin(0.0f), 4.0f);
}

TEST_F(MinMaxValueTest, MatrixPartsComeBackFromATransformMatrix) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(20, 130, -40);
    const engine::Matrix4x4 m = engine::Matrix4x4::TRS(engine::Vector3(1, 2, 3), rotation, engine::Vector3::One());
    EXPECT_EQ(zorvik::Matrix4x4Utility::GetPosition(m), engine::Vector3(1, 2, 3));
    const engine::Quaternion back = zorvik::Matrix4x4Utility::GetRotation(m);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(back, rotation)), 1.0f, 1e-4f);
    const engine::Matrix4x4 scaled = engine::Matrix4x4::TRS({}, rotation, engine::Vector3(2, 3, 4));
    EXPECT_EQ(zorvik::Matrix4x4Utility::GetScale(scaled), engine::Vector3(2, 3, 4));
}

}  // namespace
