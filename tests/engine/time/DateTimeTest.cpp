/*
 * Checks the calendar arithmetic of DateTime, which counts ticks of 100 nanoseconds from the start
 * of year 1, against known dates and against itself. Most dates come from Make, which also checks
 * that they are accepted. The tests go from the leap rule and refused input through fields,
 * arithmetic and text forms to the current time. That last part sets the device clock, static
 * state that UtcNow, Now and Today read.
 */
#include "engine/io/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;
using DateTimeTest = testing_support::EngineTest;

// Uses EXPECT and not ASSERT because a fatal assertion cannot be used in a function that returns a
// value. After a refused date the test is marked failed but goes on with a default DateTime.
DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    DateTime out;
    EXPECT_TRUE(DateTime::TryCreate(y, mo, d, h, mi, s, out)) << y << "-" << mo << "-" << d;
    return out;
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    // A year divisible by 4 is a leap year unless it ends a century, and a century year is one
    // only if divisible by 400: 1900 and 2100 are not, 2000 and 2400 are.
    const struct { int year; bool leap; } years[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true},
                                                     {2100, false}, {2400, true}, {1, false},     {4, true}};
    for (const auto& y : years) {
        EXPECT_EQ(DateTime::IsLeapYear(y.year), y.leap) << y.year;
        EXPECT_EQ(DateTime::DaysInMonth(y.year, 2), y.leap ? 29 : 28) << y.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A month outside 1 to 12 has no days, and asking for it is no error.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST_F(DateTimeTest, TryCreateRejectsImpossibleDates) {
    // Each row breaks one limit: a day the month lacks, a month, day or year just outside its
    // range, or a time of day past its end or below zero. Second 60 is refused, so leap seconds
    // cannot be expressed.
    const struct { int y, mo, d, h, mi, s; } bad[] = {
        {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2023, 4, 31, 0, 0, 0}, {2023, 13, 1, 0, 0, 0},
        {2023, 0, 1, 0, 0, 0},  {2023, 1, 0, 0, 0, 0},  {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
        {2023, 1, 1, 24, 0, 0}, {2023, 1, 1, 0, 60, 0}, {2023, 1, 1, 0, 0, 60}, {2023, 1, 1, -1, 0, 0}};
    for (const auto& b : bad) {
        // Starts from a value no row could produce, so that any write to the output would show.
        DateTime out(12345);
        EXPECT_FALSE(DateTime::TryCreate(b.y, b.mo, b.d, b.h, b.mi, b.s, out)) << b.y << "-" << b.mo << "-" << b.d;
        EXPECT_EQ(out.Ticks(), 12345) << "a refused date leaves the output alone";
    }
    DateTime leap;
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, leap));
    // The code-facing constructor logs and falls back to the earliest value.
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime::MinValue());
    EXPECT_TRUE(engine::Log::Contains("2023-02-30", engine::LogLevel::Error));
}

TEST_F(DateTimeTest, KnownDatesHaveTheirWeekdayDayOfYearAndTicks) {
    EXPECT_EQ(Make(2018, 7, 6).DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(Make(2026, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(Make(2000, 1, 2).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    // 739616 days lie between the start of year 1 and this date, and 739616 * 864000000000 ticks a
    // day gives the number. Day 0 is a Monday and 739616 leaves 3 when divided by 7, hence the
    // Thursday above.
    EXPECT_EQ(Make(2026, 1, 1).Ticks(), 639028224000000000LL) << "the device clock's start date";
    EXPECT_EQ(Make(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(Make(2023, 12, 31).DayOfYear(), 365);
    // 31 days of January, 29 of February and 1 make 61.
    EXPECT_EQ(Make(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().Year(), 1);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().Day(), 31);
}

TEST_F(DateTimeTest, CalendarFieldsRoundTripEveryDayOverCenturies) {
    // 1600-01-01 to 2400-12-31 crosses every kind of leap rule.
    const int64_t first = Make(1600, 1, 1).Ticks() / TimeSpan::TicksPerDay;
    const int64_t last = Make(2400, 12, 31).Ticks() / TimeSpan::TicksPerDay;
    // Stands for the last day of the year before, so the first day, number 1, passes the check in
    // the loop.
    int previousDayOfYear = 366;
    for (int64_t day = first; day <= last; ++day) {
        // The 13 hours put each value inside its day, so the date fields must come out right when
        // the ticks are no whole number of days.
        const DateTime d(day * TimeSpan::TicksPerDay + 13 * TimeSpan::TicksPerHour);
        DateTime back;
        // ASSERT ends the test at the first bad day; EXPECT could report nearly 300,000 of them.
        ASSERT_TRUE(DateTime::TryCreate(d.Year(), d.Month(), d.Day(), 13, 0, 0, back)) << day;
        ASSERT_EQ(back, d) << day;
        const int dayOfYear = d.DayOfYear();
        // The day number must go up by one, or return to 1 after day 365 or 366. This catches a
        // skipped or repeated day that the round trip alone might miss.
        ASSERT_TRUE(dayOfYear == previousDayOfYear + 1 || (dayOfYear == 1 && previousDayOfYear >= 365)) << day;
        previousDayOfYear = dayOfYear;
    }
}

TEST_F(DateTimeTest, FieldsAndArithmetic) {
    // 23:59:58 plus 1.25 s is 23:59:59.250; one more second crosses midnight into 29 February.
    const DateTime t = Make(2024, 2, 28, 23, 59, 58).AddMilliseconds(1250);
    EXPECT_EQ(t.Second(), 59);
    EXPECT_EQ(t.Millisecond(), 250);
    const DateTime next = t.AddSeconds(1);
    EXPECT_EQ(next.Month(), 2);
    EXPECT_EQ(next.Day(), 29);
    EXPECT_EQ(next.Hour(), 0);
    EXPECT_EQ(Make(2023, 12, 31, 12).AddHours(12), Make(2024, 1, 1));
    EXPECT_EQ(Make(2024, 3, 1).AddDays(-1), Make(2024, 2, 29));
    // When the target month is too short, the day is cut to its last one: 31 January becomes 29
    // February, not a date in March.
    EXPECT_EQ(Make(2024, 1, 31).AddMonths(1), Make(2024, 2, 29));
    EXPECT_EQ(Make(2024, 2, 29).AddYears(1), Make(2025, 2, 28));
    EXPECT_EQ(Make(2024, 1, 1).AddMinutes(90).TimeOfDay(), TimeSpan(1, 30, 0));
    EXPECT_EQ(Make(2024, 5, 6, 7, 8, 9).Date(), Make(2024, 5, 6));
    EXPECT_EQ(Make(2024, 5, 6, 7) - Make(2024, 5, 5, 19), TimeSpan(12, 0, 0));
    EXPECT_LT(Make(2024, 5, 5), Make(2024, 5, 6));
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue()) << "arithmetic stops at the ends";
    // The plain sum would overflow 64 bits, so the limit has to be applied without relying on the
    // sum.
    EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
}

TEST_F(DateTimeTest, CalendarDaysBetweenAndSameDate) {
    EXPECT_EQ(DateTime::DaysBetween(Make(2018, 7, 6), Make(2026, 1, 1)), 2736);
    // Counted in midnights, not in 24-hour spans.
    EXPECT_EQ(DateTime::DaysBetween(Make(2024, 1, 1, 23), Make(2024, 1, 2, 1)), 1);
    EXPECT_EQ(DateTime::DaysBetween(Make(2024, 1, 2), Make(2024, 1, 1)), -1);
    EXPECT_TRUE(DateTime::IsSameDate(Make(2024, 1, 1), Make(2024, 1, 1, 23, 59, 59)));
    EXPECT_FALSE(DateTime::IsSameDate(Make(2024, 1, 1), Make(2024, 1, 2)));
}

TEST_F(DateTimeTest, DigitsAndTextForms) {
    // The digits are year, month, day and hour side by side; the 30 minutes are dropped, not
    // rounded.
    EXPECT_EQ(Make(2026, 1, 1, 14, 30).DigitsYyyymmddhh(), 2026010114);
    EXPECT_EQ(Make(2018, 12, 31, 23).DigitsYyyymmddhh(), 2018123123);
    EXPECT_EQ(Make(2026, 3, 4, 5, 6, 7).AddMilliseconds(89).ToIsoString(), "2026-03-04T05:06:07.089");
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseIso("2026-03-04T05:06:07.0890001Z", parsed));
    // Seven decimals are read to the single tick: .0890001 s is 890001 ticks.
    EXPECT_EQ(parsed.Ticks(), Make(2026, 3, 4, 5, 6, 7).Ticks() + 890001);
    ASSERT_TRUE(DateTime::TryParseIso("2024-02-29", parsed));
    EXPECT_EQ(parsed, Make(2024, 2, 29));
    // Refused are impossible dates, missing leading zeros, separators or seconds, a point without
    // digits, and anything left over at the end.
    for (const char* bad : {"", "2023-02-29", "2024-1-01", "2024-01-01T10:00", "2024-01-01T10:00:00.", "20240101",
                            "2024-01-01T10:00:00x"}) {
        DateTime untouched(7);
        EXPECT_FALSE(DateTime::TryParseIso(bad, untouched)) << bad;
        EXPECT_EQ(untouched.Ticks(), 7);
    }
}

TEST_F(DateTimeTest, ClocksAndTimeToMidnight) {
    engine::DeviceClock::SetUtcNowTicks(Make(2026, 6, 1, 23).Ticks());
    // Two hours ahead of UTC, 23:00 on 1 June is already 01:00 on 2 June, so the UTC and local
    // dates differ.
    engine::DeviceClock::SetLocalOffsetTicks(2 * TimeSpan::TicksPerHour);
    EXPECT_EQ(DateTime::UtcNow(), Make(2026, 6, 1, 23));
    EXPECT_EQ(DateTime::Now(), Make(2026, 6, 2, 1));
    EXPECT_EQ(DateTime::Today(), Make(2026, 6, 2));
    EXPECT_EQ(DateTime::TimeUntilNextUtcMidnight(), TimeSpan(1, 0, 0));
    // At midnight exactly, the next midnight is a full day away, not zero.
    EXPECT_EQ(DateTime::TimeUntilNextMidnight(Make(2026, 6, 1)), TimeSpan(24, 0, 0));
}

}  // namespace
