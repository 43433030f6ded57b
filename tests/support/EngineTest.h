#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/Touch.h"
#include "engine/io/Log.h"
#include "engine/math/Vector2.h"

namespace testing_support {

// Gives each test a fresh engine: every static table reset, a temporary data folder, the log kept
// quiet (tests read it), and helpers to run frames.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void RunFrames(int count, float delta = 1.0f / 60.0f) { engine::Engine::RunFrames(count, delta); }
    static void RunFrame(float delta = 1.0f / 60.0f) { engine::Engine::RunFrame(delta); }
    static void RunSeconds(double seconds, float delta = 1.0f / 60.0f) { engine::Engine::RunSeconds(seconds, delta); }
    // A finger on the screen for the next frame: down, moved to a point, lifted.
    static void TouchDown(int finger, engine::Vector2 position);
    static void TouchMove(int finger, engine::Vector2 position, engine::Vector2 delta);
    static void TouchUp(int finger, engine::Vector2 position);
    // A whole tap: down for one frame, up the next.
    static void Tap(engine::Vector2 position, int finger = 0);

    static bool Logged(std::string_view fragment) { return engine::Log::Contains(fragment); }
    static bool Logged(std::string_view fragment, engine::LogLevel level) { return engine::Log::Contains(fragment, level); }

    const std::string& DataDir() const { return dataDir; }

private:
    std::string dataDir;
};

}  // namespace testing_support
