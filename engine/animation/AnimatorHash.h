#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Hash.h"

namespace engine {

// The state machine keys states and parameters by the engine's name hash, so game tables of hashes
// use this same function.
constexpr uint32_t AnimatorHash(std::string_view name) { return NameHash(name); }

}  // namespace engine
