#pragma once

namespace zorvik {

// The prompts of the centre-screen callout; each but None and Hide has the localisation key
// "ID_ACTION_CALLOUT_" followed by its name in upper case.
enum class ActionCalloutText {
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
