#pragma once

namespace zorvik {

// How fast the hero runs; `Hero::Speed` turns it into units per second.
enum class HeroSpeedState {
    Stopped = 0,
    Walk = 1,
    Run = 2,
    Roll = 3,
    Jump = 4,
    Explode = 5,
    LadderClimb = 6,
    LadderStopped = 7,
};

}  // namespace zorvik
