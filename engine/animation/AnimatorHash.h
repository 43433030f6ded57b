#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Stable 32-bit hash of a state or parameter name (32-bit FNV-1a over the bytes). The state machine
// keys states and parameters by it, so game tables of hashes must use this same function.
constexpr uint32_t AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace engine
