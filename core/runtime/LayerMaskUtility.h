/*
 * Represents a set of layers as one uint32_t with a bit per layer number. Masks are passed and
 * returned by value, so a caller's mask changes only when it stores the result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Conversions between layer names, layer numbers and 32-bit layer masks. An unknown name is layer
// -1, which selects bit 31 (the number is masked with 31).
class LayerMaskUtility {
public:
    static constexpr int MaxLayers = 32;

    static uint32_t NamesToMask(const std::vector<std::string>& layerNames);
    static uint32_t Create(const std::vector<std::string>& layerNames) { return NamesToMask(layerNames); }
    static uint32_t IndicesToMask(const std::vector<int>& layerIndices);
    static uint32_t Create(const std::vector<int>& layerIndices) { return IndicesToMask(layerIndices); }
    // Flips all 32 bits, those of unnamed layers included: 0 becomes 0xFFFFFFFF.
    static uint32_t Inverse(uint32_t mask) { return ~mask; }
    static uint32_t AddToMask(uint32_t mask, const std::vector<std::string>& layerNames);
    static uint32_t AddToMask(uint32_t mask, const std::vector<int>& layerIndices);
    static uint32_t RemoveFromMask(uint32_t mask, const std::vector<std::string>& layerNames);
    static uint32_t RemoveFromMask(uint32_t mask, const std::vector<int>& layerIndices);
    // Named layers only.
    static std::vector<std::string> MaskToNames(uint32_t mask);
    static std::string MaskToString(uint32_t mask, std::string_view delimiter = ", ");
    // Ascending.
    static std::vector<int> MaskToIndcies(uint32_t mask);
    static bool Contains(uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
    static bool Contains(uint32_t mask, std::string_view layerName);

private:
    // The cast turns -1 into 0xFFFFFFFF, whose low five bits are 31. Keeping the shift below 32
    // matters, as shifting a 32-bit value by 32 or more is undefined; layer 32 wraps to bit 0.
    static uint32_t Bit(int layer) { return 1u << (static_cast<uint32_t>(layer) & 31u); }
};

}  // namespace zorvik
