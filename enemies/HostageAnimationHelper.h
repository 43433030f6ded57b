#pragma once

#include <cstdint>

namespace zorvik {

enum class HostageAnimationState : int32_t { Spawn = 0, Idle = 1, Rescued = 2, DefaultState = 3, Count = 4 };
enum class HostageAnimationLayer : int32_t { BaseLayer = 0 };

// The animator hashes of the hostage's states, made once.
class HostageAnimationHelper {
public:
    static uint32_t Hash(HostageAnimationState state);
    static int Int(HostageAnimationLayer layer) { return static_cast<int>(layer); }
};

}  // namespace zorvik
