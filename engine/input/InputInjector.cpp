/*
 * Writes simulated input into the pending half of InputState, where the next Input::Capture picks
 * it up. Button and key calls check their argument first and, when it is out of range, log an
 * error and change nothing.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/InputState.h"
#include "engine/io/Log.h"

namespace engine {

namespace {
InputState::Pending& In() { return InputState::Get().pending; }

bool CheckButton(int button) {
    if (button >= 0 && button < InputState::kButtons) return true;
    Log::Error("Mouse button " + std::to_string(button) + " does not exist");
    return false;
}

bool CheckKey(KeyCode key) {
    if (static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeCount) return true;
    Log::Error("Key code " + std::to_string(static_cast<int>(key)) + " does not exist");
    return false;
}
}  // namespace

void InputInjector::AddTouch(const Touch& touch) { In().touches.push_back(touch); }
// Replaces touches already queued for the next frame, while AddTouch appends to them.
void InputInjector::SetTouches(std::vector<Touch> touches) { In().touches = std::move(touches); }

void InputInjector::SetMousePosition(Vector2 position) { In().mousePosition = position; }
void InputInjector::SetMousePresent(bool present) { In().mousePresent = present; }

void InputInjector::SetMouseButton(int button, bool held) {
    if (!CheckButton(button)) return;
    In().buttons[static_cast<size_t>(button)] = held;
    // Cancels the release left by an earlier click, so ClickMouseButton followed by
    // SetMouseButton(button, true) stays held.
    In().buttonsReleaseNext[static_cast<size_t>(button)] = false;
}

void InputInjector::ClickMouseButton(int button) {
    if (!CheckButton(button)) return;
    In().buttons[static_cast<size_t>(button)] = true;
    In().buttonsReleaseNext[static_cast<size_t>(button)] = true;
}

// Adds up between captures: Scroll(1) and Scroll(0.5) reach the next frame as 1.5.
void InputInjector::Scroll(float delta) { In().scroll += delta; }

void InputInjector::SetKey(KeyCode key, bool held) {
    if (!CheckKey(key)) return;
    In().keys[static_cast<size_t>(key)] = held;
    In().keysReleaseNext[static_cast<size_t>(key)] = false;
}

void InputInjector::TapKey(KeyCode key) {
    if (!CheckKey(key)) return;
    In().keys[static_cast<size_t>(key)] = true;
    // Capture clears the key once it has copied the press, which makes the tap last one frame.
    In().keysReleaseNext[static_cast<size_t>(key)] = true;
}

// Any name is accepted, but a value for "Fire1" is overwritten at capture.
void InputInjector::SetAxis(const std::string& name, float raw) { In().axes[name] = raw; }

}  // namespace engine
