/*
 * Turns calendar dates into tick counts and back, and builds date arithmetic, ISO text and clock
 * reads on top. Dates given as fields pass through TryCreate, which checks them before
 * DaysFromCivil counts the days; in the other direction ToCivil splits a day count into year,
 * month and day. The two must stay exact inverses, since AddMonths takes a date apart with one and
 * rebuilds it with the other. The time of day needs no calendar and is plain division on the
 * ticks.
 */
#include "engine/time/DateTime.h"

#include <climits>
#include <cstdio>

#include "engine/io/Log.h"
#include "engine/time/DeviceClock.h"

namespace engine {

namespace {
// Days before each month, row 1 for leap years; month m reads entry m - 1. The thirteenth entry is
// the year's length, so December comes out as 365 - 334 = 31 without a special case.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;

// Second 60 is refused, so a leap second cannot be represented.
bool ValidTime(int hour, int minute, int second, int millisecond) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

// Reads exactly `count` decimal digits at text[pos].
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
    // Checked before any character is read. After a failure value may hold part of a number, so
    // use it only when the result is true.
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // A failed TryCreate leaves ticks at its initial 0, which is MinValue.
    if (!TryCreate(year, month, day, hour, minute, second, millisecond, *this)) {
        char text[96];
        std::snprintf(text, sizeof text, "DateTime: no such date or time %04d-%02d-%02d %02d:%02d:%02d.%03d", year,
                      month, day, hour, minute, second, millisecond);
        Log::Error(text);
    }
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int* before = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return before[month] - before[month - 1];
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, DateTime& out) {
    return TryCreate(year, month, day, hour, minute, second, 0, out);
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTime& out) {
    const int days = DaysInMonth(year, month);
    // Must come before DaysFromCivil, which indexes the month table without checking.
    if (days == 0 || day < 1 || day > days || !ValidTime(hour, minute, second, millisecond)) return false;
    out.ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                millisecond * TimeSpan::TicksPerMillisecond;
    return true;
}

int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // Whole years before this one, plus their leap days: 2024 gives 2023 * 365 + 505 - 20 + 5 =
    // 738885. 1 March adds the 60 days before it, making day 738945, where 0001-01-01 is day 0.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
}

// Takes off blocks of 400, 100, 4 and 1 years, largest first. Day 738945 leaves 8460 after five
// 400-year blocks, 1155 after five 4-year blocks and 60 after three years, so the year is 2000 +
// 20 + 3 + 1 = 2024 and the date 1 March.
DateTime::Civil DateTime::ToCivil() const {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // A 400-year cycle is one day longer than four 100-year blocks, so its last day, 146096
    // counted from 0, divides to 4.
    int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const int* before = kDaysBeforeMonth[IsLeapYear(c.year) ? 1 : 0];
    int month = 1;
    while (month < 12 && n >= before[month]) ++month;
    c.month = month;
    c.day = static_cast<int>(n - before[month - 1]) + 1;
    return c;
}

// Each of these getters repeats the whole conversion; methods that need several fields call
// ToCivil once instead.
int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::DayOfYear() const { return ToCivil().dayOfYear; }

int DateTime::DigitsYyyymmddhh() const {
    const Civil c = ToCivil();
    // Built in 64 bits because late years do not fit an int: 2147123123 still does, 2148010100
    // does not.
    const int64_t digits = ((static_cast<int64_t>(c.year) * 100 + c.month) * 100 + c.day) * 100 + Hour();
    return digits > INT_MAX ? INT_MAX : static_cast<int>(digits);
}

DateTime DateTime::UtcNow() { return DateTime(DeviceClock::UtcNowTicks()); }
DateTime DateTime::Now() { return DateTime(DeviceClock::LocalNowTicks()); }

TimeSpan DateTime::TimeUntilNextUtcMidnight() { return TimeUntilNextMidnight(UtcNow()); }

TimeSpan DateTime::TimeUntilNextMidnight(const DateTime& from) {
    // The time of day is always less than a full day, so the result is never zero.
    return TimeSpan(TimeSpan::TicksPerDay) - from.TimeOfDay();
}

DateTime DateTime::AddTicks(int64_t delta) const {
    // Saturate instead of overflowing; the constructor clamps to the calendar's range.
    if (delta > 0 && ticks > INT64_MAX - delta) return MaxValue();
    if (delta < 0 && ticks < INT64_MIN - delta) return MinValue();
    return DateTime(ticks + delta);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = ToCivil();
    // Months counted from year 0, so a shift carries across years by itself. 31 January 2024 plus
    // one month is 24289, which splits into year 2024 and month 2; the day is then cut to 29.
    const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    // Index 12 is January of year 1. Leaving here also keeps negative values out of the division
    // and remainder below.
    if (index < 12) return MinValue();
    if (index >= 10000LL * 12) return MaxValue();
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int days = DaysInMonth(year, month);
    const int day = c.day < days ? c.day : days;
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + TimeOfDay().Ticks());
}

std::string DateTime::ToIsoString() const {
    const Civil c = ToCivil();
    char text[32];
    // Ticks below a millisecond are cut off, not rounded, so parsing this text back can give a
    // slightly earlier time.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", c.year, c.month, c.day, Hour(), Minute(),
                  Second(), Millisecond());
    return text;
}

bool DateTime::TryParseIso(std::string_view text, DateTime& out) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test has to precede the reads of text[4] and text[7].
    if (!ReadDigits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, day))
        return false;
    size_t pos = 10;
    int64_t fraction = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        if (!ReadDigits(text, pos + 1, 2, hour) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
            !ReadDigits(text, pos + 4, 2, minute) || pos + 6 >= text.size() || text[pos + 6] != ':' ||
            !ReadDigits(text, pos + 7, 2, second))
            return false;
        pos += 9;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            int64_t scale = TimeSpan::TicksPerSecond;
            size_t count = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                if (++count > 7) return false;
                scale /= 10;
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 + 5 *
                // 100000 = 2500000 ticks. The seventh digit is worth one tick, hence the limit.
                fraction += (text[pos] - '0') * scale;
                ++pos;
            }
            if (count == 0) return false;
        }
    }
    // The Z is accepted but changes nothing, as the value carries no zone. An offset such as
    // +02:00 fails the end check that follows.
    if (pos < text.size() && text[pos] == 'Z') ++pos;
    if (pos != text.size()) return false;
    DateTime parsed;
    // Digits in the right places can still name no real date, such as 2026-02-30. Parsing into a
    // local keeps out untouched then.
    if (!TryCreate(year, month, day, hour, minute, second, parsed)) return false;
    out = DateTime(parsed.ticks + fraction);
    return true;
}

}  // namespace engine
