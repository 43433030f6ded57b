#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace zorvik {

// The version of the build and the dotted version comparison.
class ApplicationVariables : public engine::Object {
public:
    ApplicationVariables() = default;
    explicit ApplicationVariables(std::string name) : engine::Object(std::move(name)) {}

    // Negative, zero or positive as version1 is older than, equal to or newer than version2. A depth
    // of -1 compares every part, 0 the first part only. Trailing zero or empty parts do not count,
    // and leading zeros are ignored ("007" is "7").
    static int CompareVersions(const std::string& version1, const std::string& version2, int versionDepth);
    static bool IsBuildNewerOrEqual(const std::string& comparison, int versionDepth);
    // "v1.140.2024061512": the version, a point and the build date.
    static std::string LongVersion();

    static inline const std::string version = "1.140";
    static constexpr const char* trimStartChars = "0 ";
    static constexpr const char* trimEndChars = " ";

    // The build date as yyyymmddhh; set when the application is built.
    int buildDateInt = 0;
};

}  // namespace zorvik
