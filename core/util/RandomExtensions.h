#pragma once

#include <vector>

#include "engine/math/Random.h"

namespace zorvik {

// Random picks over collections, drawn from the shared generator.
class RandomExtensions {
public:
    // 0..length-1; 0 for an empty length.
    static int RandomIndex(int length) { return length > 0 ? engine::Random::Range(0, length) : 0; }
    // +1 or -1.
    static int sign() { return engine::Random::Value() > 0.5f ? 1 : -1; }
    // Callers pass a non-empty collection.
    template <class T>
    static const T& RandomElement(const std::vector<T>& items) {
        return items[static_cast<size_t>(RandomIndex(static_cast<int>(items.size())))];
    }
};

}  // namespace zorvik
