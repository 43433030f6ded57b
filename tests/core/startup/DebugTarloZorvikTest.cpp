/*
 * Checks the static switches that decide which debug behaviour applies. Some are set directly,
 * while the presentation modes are read from a live component and fall back to off when it is
 * destroyed.
 */
#include "debug/DebugSoakTest.h"
#include "core/startup/DebugTarloZorvik.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using zorvik::DebugTarloZorvik;
using DebugTarloZorvikTest = testing_support::EngineTest;

TEST_F(DebugTarloZorvikTest, DebugBuildGate) {
    // Either condition is enough for a debug build. The rows cover neither and each one alone.
    const struct {
        bool development;
        bool force;
        bool debug;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        engine::Application::SetDevelopmentBuild(c.development);
        DebugTarloZorvik::SetForceDebug(c.force);
        EXPECT_EQ(DebugTarloZorvik::IsDebugBuild(), c.debug);
    }
}

TEST_F(DebugTarloZorvikTest, PresentationGatesReadTheStartedSwitchboard) {
    EXPECT_FALSE(DebugTarloZorvik::CinematicMode());
    auto* debug = engine::GameObject::Create("Debug")->AddComponent<DebugTarloZorvik>();
    debug->cinematicMode = true;
    debug->screenshotMode = true;
    debug->pgScreenshotMode = true;
    // The component becomes the shared instance once it has started, so the static gates are read
    // after a frame.
    RunFrame();
    EXPECT_EQ(DebugTarloZorvik::Instance(), debug);
    EXPECT_TRUE(DebugTarloZorvik::CinematicMode());
    // Outside the editor the screenshot modes never apply.
    EXPECT_FALSE(DebugTarloZorvik::ScreenshotMode());
    EXPECT_FALSE(DebugTarloZorvik::PGScreenshotMode());
    engine::Object::DestroyImmediate(debug->GetGameObject());
    // With its instance gone, the gate must answer false and not keep the last value.
    EXPECT_FALSE(DebugTarloZorvik::CinematicMode());
}

TEST_F(DebugTarloZorvikTest, SoakGate) {
    // The soak test is off until something switches it on.
    EXPECT_FALSE(zorvik::DebugSoakTest::IsEnabled());
    zorvik::DebugSoakTest::SetSoakEnabled(true);
    EXPECT_TRUE(zorvik::DebugSoakTest::IsEnabled());
}

}  // namespace
