#pragma once

#include <cstdint>

namespace zorvik {

// The hero's animator states (the values the level data names).
enum class HeroAnimationStates : int32_t {
    None = 0,
    Run = 1,
    CoverStand = 6,
    Fall = 16,
    MotorcycleMount = 18,
    Revive = 37,
};

}  // namespace zorvik
