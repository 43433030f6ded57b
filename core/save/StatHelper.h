#pragma once

#include <string>

#include "core/save/StatID.h"

namespace zorvik {

// One-line changes of a stat counter by id or name; the id None and the empty name do nothing.
class StatHelper {
public:
    static void IncrementStat(StatID id);
    static void IncrementStat(const std::string& id);
    static void AddStatValue(StatID id, float value);
    static void AddStatValue(const std::string& id, float value);
    static void SetStatValue(StatID id, float value);
    static void SetStatValue(const std::string& id, float value);
};

}  // namespace zorvik
