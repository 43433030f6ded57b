/*
 * Surrounds a test with resets of the engine's static state, gives it a temporary data folder and
 * feeds it finger touches. The single-touch helpers only queue a touch, so the test must run a
 * frame afterwards; Tap runs its own two.
 */
#include "EngineTest.h"

#include <filesystem>
#include <random>

#include "engine/core/Statics.h"
#include "engine/input/InputInjector.h"
#include "engine/io/Paths.h"

namespace testing_support {

namespace {
// Needs a running test, since the folder is named after it; the random suffix keeps repeated or
// parallel runs apart.
std::string MakeDataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised test names contain slashes, which would nest folders: "Suite.Name/0" becomes
    // "Suite.Name_0".
    for (char& c : name)
        if (c == '/') c = '_';
    std::random_device device;
    const auto dir = std::filesystem::temp_directory_path() / "zorvik-tests" / (name + "-" + std::to_string(device()));
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

void EngineTest::SetUp() {
    engine::Statics::ResetAll();
    // One above Error, so even errors are not echoed.
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    dataDir = MakeDataDir();
    engine::Paths::SetPersistentDataPath(dataDir);
}

void EngineTest::TouchDown(int finger, engine::Vector2 position) {
    engine::Touch t;
    t.fingerId = finger;
    t.position = position;
    t.phase = engine::TouchPhase::Began;
    engine::InputInjector::AddTouch(t);
}

void EngineTest::TouchMove(int finger, engine::Vector2 position, engine::Vector2 delta) {
    engine::Touch t;
    t.fingerId = finger;
    t.position = position;
    t.deltaPosition = delta;
    t.deltaTime = 1.0f / 60.0f;
    t.phase = engine::TouchPhase::Moved;
    engine::InputInjector::AddTouch(t);
}

void EngineTest::TouchUp(int finger, engine::Vector2 position) {
    engine::Touch t;
    t.fingerId = finger;
    t.position = position;
    t.phase = engine::TouchPhase::Ended;
    engine::InputInjector::AddTouch(t);
}

void EngineTest::Tap(engine::Vector2 position, int finger) {
    TouchDown(finger, position);
    RunFrame();
    TouchUp(finger, position);
    RunFrame();
}

void EngineTest::TearDown() {
    engine::Statics::ResetAll();
    std::error_code ec;
    // With the error code passed in, a failed removal does not throw and fail the test.
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace testing_support
