#pragma once

#include <string>
#include <vector>

namespace engine {

// Quality levels: a named list, the current level and a per-level factor for the fixed-density
// resolution scaling. Nothing is drawn, so a change of level only changes what is read back.
class QualitySettings {
public:
    static int Count();
    static const std::vector<std::string>& Names();
    static int GetQualityLevel();
    // Out-of-range levels are clamped (and logged). The flag is kept for callers that ask for it.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static bool LastChangeWasExpensive();

    // The resolution factor of the current level (1 by default).
    static float ResolutionScalingFixedDPIFactor();
    static void SetResolutionScalingFixedDPIFactor(float factor);
    static float ResolutionScalingFixedDPIFactor(int level);
    static void SetResolutionScalingFixedDPIFactor(int level, float factor);

    // Replaces the level list; factors start at 1 and the current level is clamped.
    static void SetLevels(const std::vector<std::string>& names);
};

}  // namespace engine
