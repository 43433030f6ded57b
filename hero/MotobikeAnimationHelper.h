#pragma once

#include <cstdint>

namespace zorvik {

// The motorcycle animator's states; its triggers bear the same names.
enum class MotorbikeAnimationState : int32_t {
    Idle = 0,
    Ride = 1,
    Jump = 2,
    Wheelie = 3,
    RampDismount = 4,
    Count = 5
};

// The animator name hashes of the motorcycle's states, made once.
class MotobikeAnimationHelper {
public:
    static uint32_t Hash(MotorbikeAnimationState state);
    // The member name; empty out of range.
    static const char* Name(MotorbikeAnimationState state);
};

}  // namespace zorvik
