/*
 * Converts between layer names, layer numbers and masks. Names and numbers are turned into single
 * bits and ORed together; the add and remove overloads build such a mask first and then combine it
 * with the given one. The way back scans bits 0 to 31, so results come in ascending layer order.
 */
#include "core/runtime/LayerMaskUtility.h"

#include "engine/core/Statics.h"
#include "engine/scene/TagsAndLayers.h"

namespace zorvik {

namespace {
// Reused so that mask conversions do not allocate a working list per call.
std::vector<int>& IndiciesList() {
    // Built on first use with room for all 32 layers, so filling it from a mask does not
    // reallocate.
    static std::vector<int> list = [] {
        std::vector<int> l;
        l.reserve(LayerMaskUtility::MaxLayers);
        return l;
    }();
    return list;
}
const engine::Statics::Registration reset{"LayerMaskUtility", [] { IndiciesList().clear(); }};
}  // namespace

// Duplicates change nothing and an empty list gives 0. Names on layers 0 and 5 give 1 | 32 = 33.
uint32_t LayerMaskUtility::NamesToMask(const std::vector<std::string>& layerNames) {
    uint32_t mask = 0;
    for (const std::string& name : layerNames) mask |= Bit(engine::Layers::NameToLayer(name));
    return mask;
}

uint32_t LayerMaskUtility::IndicesToMask(const std::vector<int>& layerIndices) {
    uint32_t mask = 0;
    for (const int index : layerIndices) mask |= Bit(index);
    return mask;
}

uint32_t LayerMaskUtility::AddToMask(uint32_t mask, const std::vector<std::string>& layerNames) {
    return mask | NamesToMask(layerNames);
}
uint32_t LayerMaskUtility::AddToMask(uint32_t mask, const std::vector<int>& layerIndices) {
    return mask | IndicesToMask(layerIndices);
}
// Names that are not in the mask have no effect: taking layer 5 from 33 leaves 1, and taking it
// again still leaves 1.
uint32_t LayerMaskUtility::RemoveFromMask(uint32_t mask, const std::vector<std::string>& layerNames) {
    return mask & ~NamesToMask(layerNames);
}
uint32_t LayerMaskUtility::RemoveFromMask(uint32_t mask, const std::vector<int>& layerIndices) {
    return mask & ~IndicesToMask(layerIndices);
}

std::vector<std::string> LayerMaskUtility::MaskToNames(uint32_t mask) {
    std::vector<std::string> names;
    for (int layer = 0; layer < MaxLayers; ++layer) {
        if (!Contains(mask, layer)) continue;
        std::string name = engine::Layers::LayerToName(layer);
        // Bits of unnamed layers are dropped, so turning the names back into a mask can give fewer
        // bits than went in.
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::string LayerMaskUtility::MaskToString(uint32_t mask, std::string_view delimiter) {
    std::string text;
    for (const std::string& name : MaskToNames(mask)) {
        // No name in the list is empty, so the text is empty only before the first one and the
        // delimiter lands just between names.
        if (!text.empty()) text += delimiter;
        text += name;
    }
    return text;
}

std::vector<int> LayerMaskUtility::MaskToIndcies(uint32_t mask) {
    std::vector<int>& list = IndiciesList();
    list.clear();
    for (int layer = 0; layer < MaxLayers; ++layer)
        if (Contains(mask, layer)) list.push_back(layer);
    // The caller gets a copy, which the next call's clear does not touch.
    return list;
}

bool LayerMaskUtility::Contains(uint32_t mask, std::string_view layerName) {
    return Contains(mask, engine::Layers::NameToLayer(layerName));
}

}  // namespace zorvik
