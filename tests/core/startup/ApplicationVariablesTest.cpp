/*
 * Pins down how version strings are ordered and how the long version text is put together.
 * Comparisons go part by part as numbers, with a depth that limits how many parts count, and the
 * build date comes from the variables asset held by the analytics manager.
 */
#include "core/startup/ApplicationVariables.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "online/AnalyticsManager.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ApplicationVariables;
using ApplicationVariablesTest = testing_support::EngineTest;

// Reduces a comparison to -1, 0 or 1, so the table relies on the sign of the result and not on its
// size.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST_F(ApplicationVariablesTest, CompareVersionsByPartWithTrailingZerosAndLeadingZerosIgnored) {
    struct Case {
        const char* a;
        const char* b;
        int depth;
        int expected;
    };
    // Depth is the index of the last part compared, and -1 compares them all: 1.9 and 1.0 are
    // equal at depth 0, and 1.2.3 equals 1.2.4 at depth 1. Parts compare as numbers, so 1.140 is
    // above 1.99.
    const Case cases[] = {
        {"1.2.0", "1.2", -1, 0},     {"1.2.1", "1.2", -1, 1},    {"1.2", "1.2.1", -1, -1},
        {"1.10", "1.9", -1, 1},      {"2.0", "1.9", 0, 1},       {"1.9", "1.0", 0, 0},
        {"1.140", "1.140.0", -1, 0}, {"1.140", "1.141", -1, -1}, {"1.140", "1.99", -1, 1},
        {"007", "7", -1, 0},         {"1. 2 ", "1.2", -1, 0},    {"1.0.0", "1", -1, 0},
        {"1.2.3", "1.2.4", 1, 0},    {"1.a", "1.b", -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sign(ApplicationVariables::CompareVersions(c.a, c.b, c.depth)), c.expected)
            << c.a << " against " << c.b << " at depth " << c.depth;
    // The running build is 1.140.0, so the same version passes, 1.99 passes because 140 is above
    // 99, and 1.141 fails.
    EXPECT_TRUE(ApplicationVariables::IsBuildNewerOrEqual("1.140.0", -1));
    EXPECT_TRUE(ApplicationVariables::IsBuildNewerOrEqual("1.99", -1));
    EXPECT_FALSE(ApplicationVariables::IsBuildNewerOrEqual("1.141", -1));
}

TEST_F(ApplicationVariablesTest, LongVersionCarriesTheBuildDateOfTheAnalyticsManager) {
    EXPECT_EQ(ApplicationVariables::LongVersion(), "v1.140.0");
    auto* variables = engine::World::CreateAsset<ApplicationVariables>("ApplicationVariables");
    // The date takes the place of the last part, which reads 0 while there is no analytics
    // manager.
    variables->buildDateInt = 2024061512;
    engine::GameObject::Create("Analytics")->AddComponent<zorvik::AnalyticsManager>()->appVariables = variables;
    EXPECT_EQ(ApplicationVariables::LongVersion(), "v1.140.2024061512");
}

}  // namespace
