/*
 * Holds the random generator to exact output, so that a seed keeps giving the same draws.
 * RandomGenerator is a generator with its own state, and Random offers the same draws from one
 * shared generator that can be seeded, saved, restored and reset. The remaining tests cover the
 * ends of ranges and the shapes that random points are drawn from.
 */
#include <set>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "support/EngineTest.h"

namespace {

using engine::Random;
using engine::RandomGenerator;
using RandomTest = testing_support::EngineTest;

TEST_F(RandomTest, CoreIsXoshiro128StarStar) {
    // Reference outputs of xoshiro128** from the state {1, 2, 3, 4}.
    RandomGenerator r;
    r.SetState({{1, 2, 3, 4}});
    // The first output is the second state word times 5, rotated left by 7, times 9: 10 becomes
    // 1280, then 11520. The step then turns that word into 0, hence the second output.
    EXPECT_EQ(r.NextUInt(), 11520u);
    EXPECT_EQ(r.NextUInt(), 0u);
    EXPECT_EQ(r.NextUInt(), 5927040u);
}

TEST_F(RandomTest, SeedFortyTwoGivesThePinnedSequence) {
    // A change here changes every seeded level order and daily pick.
    RandomGenerator r(42);
    EXPECT_EQ(r.NextUInt(), 1776835114u);
    EXPECT_EQ(r.NextUInt(), 4165204688u);
    EXPECT_EQ(r.NextUInt(), 17111135u);
    EXPECT_EQ(r.NextUInt(), 2317295270u);
    Random::InitState(42);
    // The shared generator repeats the draws above in other forms: 1776835114 / 2^32 is 0.4137,
    // the second output at 0.9698 of the span gives 96 of 100, and the third is halved to 8555567.
    EXPECT_FLOAT_EQ(Random::Value(), 0.41370168f);
    EXPECT_EQ(Random::Range(0, 100), 96);
    EXPECT_EQ(Random::NonNegative31(), 8555567);
    Random::InitState(42);
    // The same first draw stretched over the range: -5 + 10 * 0.4137 = -0.863.
    EXPECT_FLOAT_EQ(Random::Range(-5.0f, 5.0f), -0.862983465f);
}

TEST_F(RandomTest, SameSeedSameDrawsAndGeneratorsAreIndependent) {
    RandomGenerator a(7), b(7);
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(b.Range(0, 1000), x);
        EXPECT_EQ(Random::Range(0, 1000), x);
    }
    // Draws from a private generator leave the shared one's sequence alone.
    Random::InitState(9);
    const float first = Random::Value();
    Random::InitState(9);
    RandomGenerator(9).Value();
    EXPECT_EQ(Random::Value(), first);
}

TEST_F(RandomTest, StatesSaveAndRestoreAndResetReturnsToTheDefaultSeed) {
    Random::InitState(3);
    Random::Value();
    const engine::RandomState saved = Random::GetState();
    // The range is this wide so that two unrelated draws would hardly agree by chance.
    const int next = Random::Range(0, 1 << 30);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1 << 30), next);

    engine::Statics::ResetAll();
    const uint32_t afterReset = Random::Shared().NextUInt();
    EXPECT_EQ(afterReset, RandomGenerator(Random::DefaultSeed).NextUInt());
}

TEST_F(RandomTest, RangesKeepTheirEnds) {
    RandomGenerator r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        seen.insert(v);
        const float f = r.Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
        EXPECT_GE(r.NonNegative31(), 0);
    }
    // The upper end is left out for integers, so -2 to 2 makes five values. For floats the checks
    // above let the upper end occur.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    // The span here is 2^32 - 1, more than a signed int can hold.
    const int wide = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    // The core's second output from {1, 2, 3, 4} is 0, which Value maps to exactly 0.
    RandomGenerator bottom;
    bottom.SetState({{1, 2, 3, 4}});
    bottom.NextUInt();
    EXPECT_EQ(bottom.Value(), 0.0f);
}

TEST_F(RandomTest, PointsFallInsideOrOnTheirShapes) {
    RandomGenerator r(5);
    double sumX = 0;
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(r.InsideUnitSphere().SqrMagnitude(), 1.0f);
        EXPECT_LE(r.InsideUnitCircle().SqrMagnitude(), 1.0f);
        const engine::Vector3 u = r.OnUnitSphere();
        EXPECT_NEAR(u.Magnitude(), 1.0f, 1e-5f);
        sumX += u.x;
        const engine::Quaternion q = r.Rotation();
        EXPECT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // The x of a uniform point on the sphere has a spread of about 0.58, so the mean of 500 strays
    // by about 0.026. The bound is nearly four times that, and the fixed seed makes the run
    // repeatable.
    EXPECT_NEAR(sumX / 500, 0.0, 0.1);
}

}  // namespace
