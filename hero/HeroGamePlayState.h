#pragma once

namespace zorvik {

// The hero's play mode. PreviousState only means "keep" in a state's record.
enum class HeroGamePlayState {
    Cover = 0,
    RunNGun = 1,
    Vehicle = 2,
    Sneak = 3,
    Climbing = 4,
    ZeroG = 5,
    Idle = 6,
    PreviousState = 7,
    Revive = 8,
    Podium = 9,
    None = 10,
};

}  // namespace zorvik
