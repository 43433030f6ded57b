/*
 * Implements a float range whose integer methods work on the rounded bounds, and whose random
 * picks leave their result in LastRandomValue.
 */
#include "core/util/MinMaxValue.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace zorvik {

MinMaxValue::MinMaxValue(float newMin, float newMax) { SetMinMax(newMin, newMax); }

// The minimum wins when the arguments are reversed: (5, 2) gives 5 to 5.
void MinMaxValue::SetMinMax(float newMin, float newMax) {
    min = newMin;
    max = newMin > newMax ? newMin : newMax;
}

int MinMaxValue::MinInt() const { return engine::Mathf::RoundToInt(min); }
int MinMaxValue::MaxInt() const { return engine::Mathf::RoundToInt(max); }

float MinMaxValue::Clamp(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Clamps to the rounded bounds, so a range of 0.4 to 2.6 allows 0 to 3.
int MinMaxValue::Clamp(int value) const {
    if (value < MinInt()) return MinInt();
    if (value > MaxInt()) return MaxInt();
    return value;
}

float MinMaxValue::RandomRange() { return RandomRange(engine::Random::Shared()); }
int MinMaxValue::RandomRangeInt() { return RandomRangeInt(engine::Random::Shared()); }

float MinMaxValue::RandomRange(engine::RandomGenerator& generator) {
    LastRandomValue = generator.Range(min, max);
    return LastRandomValue;
}

int MinMaxValue::RandomRangeInt(engine::RandomGenerator& generator) {
    const int low = MinInt();
    const int span = MaxInt() - low + 1;
    // Drawn before the span is checked, so the generator is called once in either case. For 1 to 3
    // the span is 3, and a draw of 7 gives 1 + 7 % 3 = 2.
    const int draw = generator.Range(0, 2147483647);
    const int result = span > 0 ? low + draw % span : low;
    LastRandomValue = static_cast<float>(result);
    return result;
}

float MinMaxValue::GetT(float value) const {
    // Avoids dividing by zero when the range is a single point.
    if (min == max) return 0.0f;
    return engine::Mathf::Clamp01((value - min) / (max - min));
}

float MinMaxValue::Lerp(float t) const { return min + (max - min) * engine::Mathf::Clamp01(t); }

// The time is in radians: 0 gives the midpoint, and a full swing takes 2 pi.
float MinMaxValue::Sin(float time) const { return Lerp(0.5f + 0.5f * std::sin(time)); }

float MinMaxValue::GetStep(int steps) const { return (max - min) / static_cast<float>(steps); }

// Index 0 gives min and index == steps gives max; 0 to 10 in 4 steps gives 7.5 at index 3. The
// index is not clamped, and steps must not be 0.
float MinMaxValue::GetValueForStep(int steps, int index) const {
    return min + static_cast<float>(index) * ((max - min) / static_cast<float>(steps));
}

}  // namespace zorvik
