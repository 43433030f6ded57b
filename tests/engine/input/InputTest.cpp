/*
 * Drives input the way a frame loop does: injected changes wait, Frame starts a new frame and runs
 * the capture phase, and the Input getters then answer for that captured frame. The key, touch and
 * mouse tests step through several frames to see states appear and expire. The screen test needs
 * no frame, as its values apply at once.
 */
#include "engine/core/FrameHooks.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using InputTest = testing_support::EngineTest;

// Time goes first so that the capture works with this frame's delta, on which the smoothed axis
// below depends.
void Frame(float realDelta = 0.1f) {
    engine::Time::BeginFrame(realDelta);
    engine::FrameHooks::Run(engine::FramePhase::InputCapture);
}

TEST_F(InputTest, KeysShowDownHeldAndUpOnTheFramesAfterInjection) {
    InputInjector::SetKey(KeyCode::LeftShift, true);
    // One tap covers press and release: W is down in the first captured frame and up in the
    // second, with no further injection.
    InputInjector::TapKey(KeyCode::W);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift)) << "nothing changes before the next capture";

    struct Step {
        bool shiftHeld, shiftDown, shiftUp, wHeld, wDown, wUp;
    };
    // One row for each captured frame. Shift stays held without being down again in row 1, while
    // the last row shows that an up state lasts a single frame.
    const Step steps[] = {
        {true, true, false, true, true, false},
        {true, false, false, false, false, true},
        {false, false, true, false, false, false},
        {false, false, false, false, false, false},
    };
    for (size_t frame = 0; frame < std::size(steps); ++frame) {
        // Released ahead of the third capture, so row 2 is the one that reports shift as up.
        if (frame == 2) InputInjector::SetKey(KeyCode::LeftShift, false);
        Frame();
        const Step& s = steps[frame];
        EXPECT_EQ(Input::GetKey(KeyCode::LeftShift), s.shiftHeld) << frame;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::LeftShift), s.shiftDown) << frame;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::LeftShift), s.shiftUp) << frame;
        EXPECT_EQ(Input::GetKey(KeyCode::W), s.wHeld) << frame;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::W), s.wDown) << frame;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::W), s.wUp) << frame;
    }
}

TEST_F(InputTest, TouchesBelongToTheNextFrameOnly) {
    engine::Touch first;
    first.fingerId = 3;
    first.position = {100, 200};
    engine::Touch second = first;
    second.fingerId = 4;
    second.phase = engine::TouchPhase::Moved;
    InputInjector::AddTouch(first);
    InputInjector::AddTouch(second);
    EXPECT_EQ(Input::TouchCount(), 0);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(100, 200));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Index 0 is now past the end: the getter returns a default touch and logs an error.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(engine::Log::Contains("out of range", engine::LogLevel::Error));
}

TEST_F(InputTest, MouseButtonsAxesAndTheWheel) {
    InputInjector::SetMousePosition({10, 20});
    InputInjector::ClickMouseButton(0);
    InputInjector::SetMouseButton(1, true);
    InputInjector::Scroll(0.5f);
    InputInjector::SetAxis("Horizontal", 1.0f);
    Frame(0.1f);
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    // No axis called Fire1 was set; it follows the click and falls back to 0 in the next frame.
    EXPECT_EQ(Input::GetAxisRaw("Fire1"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.3f) << "3 units per second over 0.1 s";
    EXPECT_EQ(Input::GetAxis("Unset"), 0.0f);

    // The unchanged raw value still pulls the smoothed one: 0.3 + 3 * 0.25 would be 1.05, which is
    // capped at 1.
    Frame(0.25f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetAxisRaw("Fire1"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "never past the raw value";
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, ScreenMetricsAreSettable) {
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_EQ(engine::Screen::Height(), 1080);
    EXPECT_EQ(engine::Screen::Dpi(), 0.0f);
    engine::Screen::SetResolution(2436, 1125);
    EXPECT_EQ(engine::Screen::SafeArea().width, 2436.0f) << "the whole screen until a safe area is set";
    engine::Screen::SetSafeArea({132, 63, 2172, 1062});
    EXPECT_EQ(engine::Screen::SafeArea().x, 132.0f);
    // Drops the resolution and the safe area together, so the width is 1920 again, not 2436 or
    // 2172.
    engine::Screen::Reset();
    EXPECT_EQ(engine::Screen::SafeArea().width, 1920.0f);
}

}  // namespace
