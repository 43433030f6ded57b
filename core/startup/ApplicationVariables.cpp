/*
 * Compares dotted version texts part by part and builds the long version text. Each text is split
 * at the points, its parts are trimmed of padding and its trailing empty parts are discounted
 * before the parts are compared as numbers.
 */
#include "core/startup/ApplicationVariables.h"

#include <algorithm>
#include <vector>

#include "online/AnalyticsManager.h"

namespace zorvik {

namespace {
// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// Zeros are cut at the front only, so "007 " becomes "7" and "10" stays. A part of zeros becomes
// empty, which makes "0" and a blank part equal.
std::string Trim(const std::string& part) {
    const size_t first = part.find_first_not_of(ApplicationVariables::trimStartChars);
    if (first == std::string::npos) return {};
    const size_t last = part.find_last_not_of(ApplicationVariables::trimEndChars);
    return part.substr(first, last - first + 1);
}

// Trims every part in place and gives the length without trailing empty parts (at least one).
int TrimAndCount(std::vector<std::string>& parts) {
    int length = static_cast<int>(parts.size());
    bool counting = true;
    for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i) {
        std::string& part = parts[static_cast<size_t>(i)];
        part = Trim(part);
        if (!counting) continue;
        if (!part.empty() || i == 0) counting = false;
        else --length;
    }
    return length;
}
}  // namespace

int ApplicationVariables::CompareVersions(const std::string& version1, const std::string& version2, int versionDepth) {
    std::vector<std::string> parts1 = Split(version1);
    std::vector<std::string> parts2 = Split(version2);
    const int length1 = TrimAndCount(parts1);
    const int length2 = TrimAndCount(parts2);
    // This is the last index to compare, not a number of parts, which is why a depth of 0 still
    // compares the first part.
    int count = std::max(length1, length2) - 1;
    if (versionDepth != -1) count = std::min(versionDepth, count);
    for (int k = 0; k <= count && k < static_cast<int>(parts1.size()); ++k) {
        if (k >= static_cast<int>(parts2.size())) return 1;
        std::string a = parts1[static_cast<size_t>(k)];
        std::string b = parts2[static_cast<size_t>(k)];
        const size_t width = std::max(a.size(), b.size());
        // Padding to equal width makes the text comparison a numeric one: "9" against "10" becomes
        // "09" against "10" and is older, where unpadded text would put "9" last.
        a.insert(0, width - a.size(), '0');
        b.insert(0, width - b.size(), '0');
        const int order = a.compare(b);
        if (order != 0) return order < 0 ? -1 : 1;
    }
    // Reached when all compared parts were equal. "1.2" against "1.2.3" has count 2 but only two
    // parts, so it is older; against "1.2.0" the count is 1 and the two are equal.
    return static_cast<int>(parts1.size()) >= count + 1 ? 0 : -1;
}

bool ApplicationVariables::IsBuildNewerOrEqual(const std::string& comparison, int versionDepth) {
    return CompareVersions(version, comparison, versionDepth) >= 0;
}

std::string ApplicationVariables::LongVersion() {
    return "v" + version + "." + std::to_string(AnalyticsManager::AppBuildDate());
}

}  // namespace zorvik
