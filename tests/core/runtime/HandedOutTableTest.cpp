/*
 * Runs the same random operations on a HandedOutTable and on a std::map and demands equal answers
 * after each step. At the end the two listings are compared and the table is emptied through its
 * own returns.
 */
#include <map>
#include <random>
#include <vector>

#include "core/runtime/HandedOutTable.h"
#include "support/EngineTest.h"

namespace {

using HandedOutTableTest = testing_support::EngineTest;

// Makes distinct fake addresses that are compared but never dereferenced. Callers here pass 1 or
// more, because a null pointer stands for "not found".
zorvik::ObjectPool* PoolNumber(uintptr_t n) { return reinterpret_cast<zorvik::ObjectPool*>(n * 16); }

// Hand-outs and returns in a random order, with ids that share slots and generations the way live
// objects do, against a plain map: every look-up, every return and the sorted listing agree.
TEST_F(HandedOutTableTest, HandOutsAndReturnsAgreeWithAPlainMap) {
    zorvik::HandedOutTable table(4);
    std::map<engine::ObjectId, zorvik::ObjectPool*> reference;
    // The fixed seed repeats the same sequence on each run, so a step number printed by a failure
    // can be reached again.
    std::mt19937 random(7);
    std::vector<engine::ObjectId> ids;
    for (uint32_t slot = 1; slot <= 300; ++slot)
        for (uint32_t generation = 1; generation <= 3; ++generation) ids.push_back((uint64_t{generation} << 32) | slot);
    for (int step = 0; step < 20000; ++step) {
        const engine::ObjectId id = ids[random() % ids.size()];
        switch (random() % 3) {
            // The id may already be in the table; Set must then replace the pool without raising
            // the size, as the map does.
            case 0: {
                zorvik::ObjectPool* pool = PoolNumber(random() % 50 + 1);
                table.Set(id, pool);
                reference[id] = pool;
                break;
            }
            case 1: {
                const auto it = reference.find(id);
                zorvik::ObjectPool* expected = it == reference.end() ? nullptr : it->second;
                // The expected pool was read above, since erasing makes the iterator invalid.
                if (it != reference.end()) reference.erase(it);
                ASSERT_EQ(table.Take(id), expected) << step;
                break;
            }
            default: {
                const auto it = reference.find(id);
                ASSERT_EQ(table.Find(id), it == reference.end() ? nullptr : it->second) << step;
            }
        }
        ASSERT_EQ(table.Size(), reference.size()) << step;
    }
    // The map iterates by ascending id, so this is the order Sorted has to return.
    const std::vector<std::pair<engine::ObjectId, zorvik::ObjectPool*>> expected(reference.begin(), reference.end());
    EXPECT_EQ(table.Sorted(), expected);
    for (const auto& [id, pool] : expected) EXPECT_EQ(table.Take(id), pool);
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(ids.front()), nullptr);
}

}  // namespace
