#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// What tests and tools feed the platform. Touches and the wheel belong to the next frame only;
// mouse position, buttons, keys and axes hold until changed. Tap and Click press for one frame and
// release at the frame after.
class InputInjector {
public:
    static void AddTouch(const Touch& touch);
    static void SetTouches(std::vector<Touch> touches);

    static void SetMousePosition(Vector2 position);
    static void SetMousePresent(bool present);
    static void SetMouseButton(int button, bool held);
    static void ClickMouseButton(int button);
    static void Scroll(float delta);

    static void SetKey(KeyCode key, bool held);
    static void TapKey(KeyCode key);

    static void SetAxis(const std::string& name, float raw);
};

}  // namespace engine
