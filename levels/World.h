#pragma once

namespace zorvik {

enum class World { None = 0, Ocean = 1, Jungle = 2, Alpine = 3, RocketBase = 4, Moon = 5 };

}  // namespace zorvik
