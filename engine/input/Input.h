#pragma once

#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// The platform's samples of the current frame. They change only at the frame's input capture, so
// everything read during a frame agrees; what tests inject shows in the next frame.
//
// Axes: "Fire1" is the left mouse button (raw 1 or 0), "Mouse ScrollWheel" this frame's wheel
// delta; other names are whatever InputInjector set (0 when never set). GetAxis moves toward the raw
// value by at most 3 units per second of real time at each capture; the wheel is never smoothed.
class Input {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);  // a logged error and a default touch when out of range
    static const std::vector<Touch>& Touches();

    static Vector2 MousePosition();
    static bool MousePresent();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    static constexpr float kAxisSpeed = 3.0f;

    // The frame driver's capture (registered at FramePhase::InputCapture).
    static void Capture();
    static void Reset();
};

}  // namespace engine
