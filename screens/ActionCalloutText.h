#pragma once

#include <cstdint>

namespace zorvik {

// The fixed prompts of the action callout; each is shown as "ID_ACTION_CALLOUT_" and its name in
// upper case. None shows nothing, Hide hides the callout at once.
enum class ActionCalloutText : int32_t {
    None = 0,
    Hide = 1,
    Action = 2,
    Reload = 3,
    Rescue = 4,
    TimeBomb = 5,
    RunNGun = 6,
    Gunship = 7,
    Sneak = 8,
    Destroy = 9,
    ZeroG = 10,
};

}  // namespace zorvik
