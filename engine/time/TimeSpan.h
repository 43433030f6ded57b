/*
 * Holds a duration as one signed 64-bit tick count, the unit DateTime also counts in. Fractional
 * inputs, scaling and division by a number go through FromUnits, which rounds and saturates, while
 * sums, differences and whole components work directly on the integer ticks. Everything is a small
 * value type, and most of it can be evaluated at compile time.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in 100 ns ticks.
class TimeSpan {
public:
    // The larger units are built from this one, and being 64-bit they make the products in the
    // constructors 64-bit too.
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // A lone number means ticks: TimeSpan(5) is 500 ns. Being explicit, it stops a plain integer
    // from turning into a duration unnoticed.
    constexpr explicit TimeSpan(int64_t ticks_) : ticks(ticks_) {}
    // The argument count decides the meaning: (1, 30, 0) is 1 hour 30 minutes, but (1, 30, 0, 0)
    // is 1 day 30 hours.
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Parts are simply summed, so they may exceed their usual range or be negative: (1, -1, 0, 0)
    // is 23 hours.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Rounded to the nearest tick; NaN gives zero and values beyond the range saturate.
    static TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    constexpr int64_t Ticks() const { return ticks; }
    // The Total functions give the whole span in one unit, fraction included: 90 minutes has
    // TotalHours 1.5 but Hours 1.
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // Whole components, each truncated toward zero and carrying the span's sign:
    // Days unbounded, Hours -23..23, Minutes and Seconds -59..59, Milliseconds -999..999.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // The division drops smaller units and the remainder drops whole days: 26 hours gives 2, and
    // -90 minutes gives Hours -1 with Minutes -30.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }
    constexpr TimeSpan Negate() const { return TimeSpan(-ticks); }

    constexpr TimeSpan operator+(const TimeSpan& o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(const TimeSpan& o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan& operator+=(const TimeSpan& o) { ticks += o.ticks; return *this; }
    constexpr TimeSpan& operator-=(const TimeSpan& o) { ticks -= o.ticks; return *this; }
    // The value is already in ticks, hence a unit of 1. Going through double loses exact ticks
    // beyond 2^53, about 28 years.
    TimeSpan operator*(double factor) const { return FromUnits(static_cast<double>(ticks) * factor, 1); }
    // Dividing by zero gives zero.
    TimeSpan operator/(double divisor) const {
        // Tested first because a nonzero span over zero would be infinite and saturate.
        return divisor == 0.0 ? Zero() : FromUnits(static_cast<double>(ticks) / divisor, 1);
    }
    // How many times one span fits in the other: 90 minutes over 60 gives 1.5.
    constexpr double operator/(const TimeSpan& o) const {
        return o.ticks == 0 ? 0.0 : static_cast<double>(ticks) / static_cast<double>(o.ticks);
    }
    // Remainder with the sign of the left side; a zero divisor gives zero.
    constexpr TimeSpan operator%(const TimeSpan& o) const {
        // The remainder by -1 is 0 anyway, and computing it for INT64_MIN would overflow.
        return o.ticks == 0 || o.ticks == -1 ? Zero() : TimeSpan(ticks % o.ticks);
    }

    // Compares ticks, the only member, and also supplies equality.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    static constexpr int Compare(const TimeSpan& a, const TimeSpan& b) {
        return a.ticks < b.ticks ? -1 : (a.ticks > b.ticks ? 1 : 0);
    }

private:
    static TimeSpan FromUnits(double value, int64_t ticksPerUnit);

    int64_t ticks = 0;
};

}  // namespace engine
