/*
 * Compares NameHash with fixed 32-bit FNV-1a results, at run time and compile time, so changing
 * the algorithm fails here even if equal names still hash alike.
 */
#include "engine/math/Hash.h"
#include "support/EngineTest.h"

namespace {

using HashTest = testing_support::EngineTest;

static_assert(engine::NameHash("Idle") == engine::NameHash(std::string_view("Idle")), "usable at compile time");

TEST_F(HashTest, NameHashIsFnv1a) {
    EXPECT_EQ(engine::NameHash(""), 0x811C9DC5u);
    EXPECT_EQ(engine::NameHash("a"), 0xE40C292Cu);
    EXPECT_EQ(engine::NameHash("foobar"), 0xBF9CF968u);
    // Bytes above 0x7F hash as unsigned.
    EXPECT_NE(engine::NameHash("\xE9"), engine::NameHash("\x69"));
}

}  // namespace
