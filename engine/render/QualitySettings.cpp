/*
 * Holds the quality levels, a resolution factor for each and the current level in one static
 * state. Names and factors share an index, and Clamp keeps the current level inside the list.
 * Setting a level only records it and the expensive flag here.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace engine {

namespace {
struct State {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    std::vector<float> factors = std::vector<float>(6, 1.0f);
    int current = 3;
    bool expensive = false;
};

// Built on first use, so it is ready even if another file's static initialiser asks for it early.
State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"QualitySettings", [] { S() = State{}; }};

// With six levels, 9 becomes 5 and -2 becomes 0. An empty list gives 0, for which the factor
// getter falls back to 1.
int Clamp(int level) {
    const int count = static_cast<int>(S().names.size());
    if (count == 0) return 0;
    return level < 0 ? 0 : (level >= count ? count - 1 : level);
}
}  // namespace

int QualitySettings::Count() { return static_cast<int>(S().names.size()); }
const std::vector<std::string>& QualitySettings::Names() { return S().names; }
int QualitySettings::GetQualityLevel() { return S().current; }
bool QualitySettings::LastChangeWasExpensive() { return S().expensive; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    const int clamped = Clamp(level);
    if (clamped != level) Log::Warning("Quality level " + std::to_string(level) + " is out of range; using " + std::to_string(clamped));
    S().current = clamped;
    S().expensive = applyExpensiveChanges;
}

float QualitySettings::ResolutionScalingFixedDPIFactor() { return ResolutionScalingFixedDPIFactor(S().current); }
void QualitySettings::SetResolutionScalingFixedDPIFactor(float factor) { SetResolutionScalingFixedDPIFactor(S().current, factor); }

float QualitySettings::ResolutionScalingFixedDPIFactor(int level) {
    const auto& factors = S().factors;
    if (level < 0 || level >= static_cast<int>(factors.size())) return 1.0f;
    return factors[static_cast<size_t>(level)];
}

void QualitySettings::SetResolutionScalingFixedDPIFactor(int level, float factor) {
    auto& factors = S().factors;
    if (level < 0 || level >= static_cast<int>(factors.size())) {
        Log::Warning("Quality level " + std::to_string(level) + " does not exist");
        return;
    }
    factors[static_cast<size_t>(level)] = factor;
}

void QualitySettings::SetLevels(const std::vector<std::string>& names) {
    S().names = names;
    S().factors.assign(names.size(), 1.0f);
    // Must follow the new names, because Clamp reads their count: level 3 with two names left
    // becomes 1. The factors set earlier are all back at 1 by now.
    S().current = Clamp(S().current);
}

}  // namespace engine
