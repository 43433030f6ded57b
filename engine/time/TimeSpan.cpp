#include "engine/time/TimeSpan.h"

#include <cmath>

namespace engine {

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
    const double t = std::round(value * static_cast<double>(ticksPerUnit));
    if (std::isnan(t)) return Zero();
    // 2^63 is the first double beyond the range.
    if (t >= 9223372036854775808.0) return MaxValue();
    if (t <= -9223372036854775808.0) return MinValue();
    return TimeSpan(static_cast<int64_t>(t));
}

}  // namespace engine
