#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Stable 32-bit hash of a name (32-bit FNV-1a over the bytes). The state machine keys its states
// and parameters by it, and game tables must use the same function; usable at compile time.
constexpr uint32_t NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace engine
