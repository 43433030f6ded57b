#pragma once

#include <string>

namespace engine {
class RandomGenerator;
}

namespace zorvik {

// A tuned range: random picks, interpolation and clamping between a minimum and a maximum.
class MinMaxValue {
public:
    MinMaxValue() = default;
    // Keeps max at least min.
    MinMaxValue(float newMin, float newMax);

    float Min() const { return min; }
    float Max() const { return max; }
    void SetMinMax(float newMin, float newMax);

    // Rounded to the nearest integer, halves to the even neighbour.
    int MinInt() const;
    int MaxInt() const;

    float Clamp(float value) const;
    int Clamp(int value) const;

    // Both ends included; the result is kept in LastRandomValue. Drawn from the shared generator
    // unless another is given.
    float RandomRange();
    int RandomRangeInt();
    float RandomRange(engine::RandomGenerator& generator);
    int RandomRangeInt(engine::RandomGenerator& generator);

    float GetT(float value) const;
    float Lerp(float t) const;
    float Sin(float time) const;
    float GetRange() const { return max - min; }
    float GetStep(int steps) const;
    float GetValueForStep(int steps, int index) const;

    float min = 0.0f;
    float max = 0.0f;
    float LastRandomValue = 0.0f;
};

// Editor limits for a MinMaxValue field; no run-time effect.
struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float minRange, float maxRange) : MinLimit(minRange), MaxLimit(maxRange) {}
    float MinLimit = 0.0f;
    float MaxLimit = 1.0f;
};

// Editor limits and labels for a range field; no run-time effect.
struct AdvancedRangeAttribute {
    AdvancedRangeAttribute(float minLimit_, float maxLimit_) : minLimit(minLimit_), maxLimit(maxLimit_) {}
    AdvancedRangeAttribute(float minLimit_, float maxLimit_, std::string minLabel_, std::string maxLabel_)
        : minLimit(minLimit_), maxLimit(maxLimit_), minLabel(std::move(minLabel_)), maxLabel(std::move(maxLabel_)) {}
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
    std::string minLabel;
    std::string maxLabel;
};

}  // namespace zorvik
