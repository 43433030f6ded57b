/*
 * Checks TimeSpan as a signed count of ticks, 10,000 to the millisecond: how it splits into
 * components, how it divides and compares, and what it gives where plain arithmetic has no answer.
 */
#include <cmath>

#include "engine/time/TimeSpan.h"
#include "support/EngineTest.h"

namespace {

using engine::TimeSpan;
using TimeSpanTest = testing_support::EngineTest;

TEST_F(TimeSpanTest, TotalsAndComponents) {
    // The parts are 86400 + 7200 + 180 + 4.5 seconds. Totals express the whole span in one unit;
    // components give what is left after the larger units.
    const TimeSpan t = TimeSpan::FromSeconds(93784.5);  // 1 d 2 h 3 min 4.5 s
    EXPECT_DOUBLE_EQ(t.TotalMilliseconds(), 93784500.0);
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 93784.5);
    EXPECT_NEAR(t.TotalHours(), 26.0512, 1e-4);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 500);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).Ticks(), 15000000);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500), t);
}

TEST_F(TimeSpanTest, ComponentsTruncateTowardZero) {
    const TimeSpan t = TimeSpan::FromSeconds(-90.7);
    // -90.7 s splits into -60, -30 and -0.7 s, so every part keeps the sign. Rounding down would
    // give -2 minutes here.
    EXPECT_EQ(t.Minutes(), -1);
    EXPECT_EQ(t.Seconds(), -30);
    EXPECT_EQ(t.Milliseconds(), -700);
    EXPECT_EQ(TimeSpan::FromHours(-47.9).Days(), -1);
    EXPECT_EQ(TimeSpan::FromDays(1.99).Days(), 1);
}

TEST_F(TimeSpanTest, ArithmeticModuloAndCompare) {
    EXPECT_EQ(TimeSpan::FromSeconds(125) % TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(5));
    // The remainder takes the sign of the left side: -125 is -2 * 60 - 5.
    EXPECT_EQ(TimeSpan::FromSeconds(-125) % TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(-5));
    EXPECT_EQ(TimeSpan::FromSeconds(5) % TimeSpan::Zero(), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromSeconds(5) + TimeSpan::FromSeconds(2), TimeSpan::FromSeconds(7));
    EXPECT_EQ(TimeSpan::FromSeconds(5) - TimeSpan::FromSeconds(7), -TimeSpan::FromSeconds(2));
    EXPECT_EQ(TimeSpan::FromSeconds(5) * 1.5, TimeSpan::FromSeconds(7.5));
    EXPECT_EQ(TimeSpan::FromSeconds(5) / 0.0, TimeSpan::Zero());
    // Dividing by a span gives a plain ratio, while dividing by a number gives a span.
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(5) / TimeSpan::FromSeconds(2), 2.5);
    EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(2));
    EXPECT_EQ(TimeSpan::Compare(TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(2)), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-3).Duration(), TimeSpan::FromSeconds(3));
    // Converting NaN or an oversized double to an integer is undefined in C++, so both need a
    // defined result.
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
}

}  // namespace
