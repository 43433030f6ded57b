#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The project's tag list and its 32 named layers.
class Tags {
public:
    static void Define(std::string tag);
    static bool IsDefined(std::string_view tag);
    static void Reset();  // back to the built-in tags ("Untagged", "MainCamera" ...) and the content's own
};

class Layers {
public:
    static constexpr int Count = 32;
    static void SetName(int layer, std::string name);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    static uint32_t Mask(int layer) { return layer >= 0 && layer < Count ? 1u << layer : 0u; }
    static void Reset();
};

}  // namespace engine
