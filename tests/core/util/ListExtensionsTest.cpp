/*
 * Checks that a seeded shuffle is repeatable and has no effect on the shared random generator, and
 * that random picks cope with empty lists and bad ranges. The shuffle works in place, so the tests
 * copy a common starting list before each call.
 */
#include <vector>

#include "core/util/ListExtensions.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ListExtensions;
using ListExtensionsTest = testing_support::EngineTest;

TEST_F(ListExtensionsTest, SeededShuffleRepeatsAndLeavesTheSharedGeneratorAlone) {
    const std::vector<int> start{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    engine::Random::InitState(42);
    const engine::RandomState before = engine::Random::GetState();
    std::vector<int> first = start, second = start;
    ListExtensions::ShuffleWithSeed(first, 2024);
    ListExtensions::ShuffleWithSeed(second, 2024);
    EXPECT_EQ(first, second);
    // A shuffle may legally return the starting order, with odds of 1 in 10! = 3,628,800 for ten
    // distinct items, so this relies on the chosen seed.
    EXPECT_NE(first, start);

    // The draws that follow are those the shared stream would have given without the shuffle.
    const engine::RandomState after = engine::Random::GetState();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after.s[i], before.s[i]);
    std::vector<int> other = start;
    ListExtensions::ShuffleWithSeed(other, 2025);
    EXPECT_NE(other, first);
}

TEST_F(ListExtensionsTest, RandomElementsOfEmptyOrOutOfRangeListsAreNone) {
    const std::vector<int> empty;
    // No item is 0, so a result of 0 can only be the default value that stands for no pick.
    const std::vector<int> items{4, 5, 6};
    EXPECT_EQ(ListExtensions::GetRandomElement(empty), 0);
    EXPECT_EQ(ListExtensions::GetRandomElement(items, 0, 0), 0);
    EXPECT_EQ(ListExtensions::GetRandomElement(items, -1, 2), 0);
    // The upper argument 99 is cut to the list's end, which leaves index 2, value 6, as the sole
    // candidate. A negative start is refused instead of being cut.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExtensions::GetRandomElement(items, 2, 99), 6);
}

}  // namespace
