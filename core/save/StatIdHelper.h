#pragma once

#include <string>

#include "core/save/StatID.h"

namespace zorvik {

// Stat ids to counter names: a member's own name, or the decimal digits of a value that is no member.
class StatIdHelper {
public:
    static const std::string& Name(StatID id);
    static void Reset();
};

}  // namespace zorvik
