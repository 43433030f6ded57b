#pragma once

#include <cstdint>

namespace zorvik {

enum class HeroSpeedState : int32_t { Explode = 5 };

}  // namespace zorvik
