#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// A calendar instant: 100 ns ticks since 0001-01-01 00:00:00 in the proleptic Gregorian calendar,
// the same count DeviceClock keeps. It carries no time zone; UtcNow and Now say which clock a value
// came from. Values stay within MinValue..MaxValue: arithmetic past either end stops there.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3652059LL * TimeSpan::TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks_) : ticks(ticks_ < 0 ? 0 : (ticks_ > MaxTicks ? MaxTicks : ticks_)) {}
    // For dates written in code; an impossible date logs an error and gives MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // False (out untouched) for an impossible date or time: month 13, 30 February, hour 24 ...
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, DateTime& out);
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTime& out);
    static bool TryCreate(int year, int month, int day, DateTime& out) {
        return TryCreate(year, month, day, 0, 0, 0, out);
    }

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    // 0 for a month or year out of range.
    static int DaysInMonth(int year, int month);

    // The device clocks (engine::DeviceClock).
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime UtcToday() { return UtcNow().Date(); }
    static DateTime Today() { return Now().Date(); }
    // From the device's UTC now to the next UTC midnight: 24 hours at midnight itself.
    static TimeSpan TimeUntilNextUtcMidnight();
    // From `from` to the midnight that follows it.
    static TimeSpan TimeUntilNextMidnight(const DateTime& from);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    constexpr int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // Sunday 0 .. Saturday 6.
    constexpr engine::DayOfWeek DayOfWeek() const {
        // 0001-01-01 was a Monday.
        return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    // 1..366.
    int DayOfYear() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    // Midnight of the same day.
    constexpr DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); }
    // The decimal number yyyymmddhh, e.g. 2026010114; saturates past the int range (year 2147).
    int DigitsYyyymmddhh() const;

    DateTime AddTicks(int64_t delta) const;
    DateTime Add(const TimeSpan& span) const { return AddTicks(span.Ticks()); }
    // Fractions are rounded to the nearest tick.
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    // Same day of the month where it exists, else the month's last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    constexpr auto operator<=>(const DateTime&) const = default;
    static constexpr int Compare(const DateTime& a, const DateTime& b) {
        return a.ticks < b.ticks ? -1 : (a.ticks > b.ticks ? 1 : 0);
    }
    constexpr TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks - o.ticks); }
    DateTime operator+(const TimeSpan& span) const { return Add(span); }
    DateTime operator-(const TimeSpan& span) const { return AddTicks(-span.Ticks()); }

    // Same calendar day, whatever the time of day.
    static constexpr bool IsSameDate(const DateTime& a, const DateTime& b) {
        return a.ticks / TimeSpan::TicksPerDay == b.ticks / TimeSpan::TicksPerDay;
    }
    // Midnights crossed from `from` to `to` (the calendar days between them); negative when to is earlier.
    static constexpr int DaysBetween(const DateTime& from, const DateTime& to) {
        return static_cast<int>(to.ticks / TimeSpan::TicksPerDay - from.ticks / TimeSpan::TicksPerDay);
    }

    // "yyyy-MM-ddTHH:mm:ss.fff".
    std::string ToIsoString() const;
    // Reads "yyyy-MM-dd", optionally followed by "THH:mm:ss" (or a space for the T), a fraction of
    // up to 7 digits and a final 'Z'. False, with out untouched, for anything else.
    static bool TryParseIso(std::string_view text, DateTime& out);

private:
    struct Civil {
        int year;
        int month;
        int day;
        int dayOfYear;
    };
    Civil ToCivil() const;
    static int64_t DaysFromCivil(int year, int month, int day);

    int64_t ticks = 0;
};

}  // namespace engine
