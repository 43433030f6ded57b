/*
 * Reads the application facts at their starting values, changes them through the setters, and
 * checks that a reset brings the platform and the quit request back. The facts are static state,
 * so the order of the steps matters.
 */
#include "engine/io/Application.h"
#include "support/EngineTest.h"

namespace {

using engine::Application;
using ApplicationTest = testing_support::EngineTest;

TEST_F(ApplicationTest, FactsStartAtTheBuildsValuesAndTestsCanChangeThem) {
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Application::Version(), "1.140");
    EXPECT_EQ(Application::Platform(), engine::PlatformKind::Desktop);
    EXPECT_EQ(Application::SleepTimeout(), Application::SystemSetting);
    EXPECT_FALSE(Application::IsQuitRequested());
#ifdef NDEBUG
    // The starting value follows the build type, so the test needs both branches to pass in
    // release and debug builds.
    EXPECT_FALSE(Application::IsDevelopmentBuild());
#else
    EXPECT_TRUE(Application::IsDevelopmentBuild());
#endif

    Application::SetDevelopmentBuild(true);
    Application::SetPlatform(engine::PlatformKind::IPhone);
    Application::SetSleepTimeout(Application::NeverSleep);
    // Only records a request that can be queried; the test process carries on.
    Application::Quit();
    EXPECT_TRUE(Application::IsDevelopmentBuild());
    EXPECT_EQ(Application::PlatformName(), "IPhone");
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::SleepTimeout(), -1);
    EXPECT_TRUE(Application::IsQuitRequested());

    Application::Reset();
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Application::Platform(), engine::PlatformKind::Desktop);
}

}  // namespace
