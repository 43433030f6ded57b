#pragma once

#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

namespace zorvik {

// Random picks and shuffles over lists.
class ListExtensions {
public:
    // The element type's default for an empty list.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // A uniform pick from index up to (not including) count, count lowered to the list's length.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, int index, int count) {
        if (list.empty() || count == 0 || index < 0) return T{};
        const int length = static_cast<int>(list.size());
        const int end = count >= length ? length : count;
        if (index >= end) return T{};
        return list[static_cast<size_t>(engine::Random::Range(index, end))];
    }

    // The same seed gives the same order. A generator of its own, so the shared stream that rewards
    // and offers draw from is not pinned to the seed (a daily seed would give everyone the same rolls).
    template <class T>
    static std::vector<T>& ShuffleWithSeed(std::vector<T>& list, int seed) {
        engine::RandomGenerator generator(seed);
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = generator.Range(i, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
        return list;
    }

    // Seeded with the local day of the year plus the local clock's milliseconds.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        return ShuffleWithSeed(list, ClockSeed());
    }

    static int ClockSeed();
};

}  // namespace zorvik
