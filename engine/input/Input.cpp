/*
 * Turns the injected pending samples into the snapshot that the getters read. Capture runs as an
 * input hook once per frame, compares the new button and key states with the previous snapshot to
 * find presses and releases, and moves the smoothed axes. The getters only read the snapshot, so
 * injecting has no visible effect until the next capture.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/input/InputState.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr std::string_view kFire1 = "Fire1";
constexpr std::string_view kScrollWheel = "Mouse ScrollWheel";

const Statics::Registration reset{"Input", [] { Input::Reset(); }};
const FrameHooks::Registration capture{FramePhase::InputCapture, "Input", [] { Input::Capture(); }};

// None is 0 and so is not valid. The getters answer false for a bad key without logging.
bool ValidKey(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeCount; }
bool ValidButton(int button) { return button >= 0 && button < InputState::kButtons; }
size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }

// The min and max stop the value at the target, so a step larger than the gap never overshoots.
float MoveTowards(float from, float to, float step) {
    if (to > from) return std::min(to, from + step);
    return std::max(to, from - step);
}
}  // namespace

InputState& InputState::Get() {
    static InputState state;
    return state;
}

void Input::Capture() {
    InputState& s = InputState::Get();
    InputState::Pending& in = s.pending;
    InputState::Current& now = s.current;

    now.touches = std::move(in.touches);
    // A moved-from vector has unspecified contents, so it is cleared explicitly; touches must not
    // carry over into a second frame.
    in.touches.clear();
    now.mousePosition = in.mousePosition;
    now.mousePresent = in.mousePresent;
    now.scroll = in.scroll;
    // The wheel is a per-frame delta, so it starts again from zero after each capture.
    in.scroll = 0.0f;

    // A click sets both held and release-next. The first capture sees not held to held, reports
    // Down, then clears the pending state; the second sees held to not held and reports Up. The
    // release must come after the copy, or the press would never show. A press and release both
    // set between two captures leave no trace.
    for (size_t b = 0; b < InputState::kButtons; ++b) {
        const bool was = now.buttons[b];
        now.buttons[b] = in.buttons[b];
        now.buttonsDown[b] = in.buttons[b] && !was;
        now.buttonsUp[b] = !in.buttons[b] && was;
        if (in.buttonsReleaseNext[b]) {
            in.buttons[b] = false;
            in.buttonsReleaseNext[b] = false;
        }
    }
    // Keys follow the same steps as the buttons. Tapping a key that is already held gives no new
    // Down, only an Up one capture later.
    for (size_t k = 0; k < static_cast<size_t>(kKeyCodeCount); ++k) {
        const bool was = now.keys[k];
        now.keys[k] = in.keys[k];
        now.keysDown[k] = in.keys[k] && !was;
        now.keysUp[k] = !in.keys[k] && was;
        if (in.keysReleaseNext[k]) {
            in.keys[k] = false;
            in.keysReleaseNext[k] = false;
        }
    }

    now.raw = in.axes;
    // Written after the injected axes are copied, so the left button overrides an injected axis of
    // the same name.
    now.raw[std::string(kFire1)] = now.buttons[0] ? 1.0f : 0.0f;
    // At 0.1 s per frame the step is 0.3, so a pressed Fire1 reads about 0.3, 0.6, 0.9, then 1.
    // The clamp keeps a negative delta from pushing values away from their target.
    const float step = kAxisSpeed * std::max(0.0f, Time::UnscaledDeltaTime());
    for (const auto& [name, raw] : now.raw) {
        // An axis seen for the first time is inserted at 0 and climbs from there.
        float& smooth = now.smoothed[name];
        smooth = MoveTowards(smooth, raw, step);
    }
}

int Input::TouchCount() { return static_cast<int>(InputState::Get().current.touches.size()); }

const Touch& Input::GetTouch(int index) {
    const auto& touches = InputState::Get().current.touches;
    if (index >= 0 && index < static_cast<int>(touches.size())) return touches[static_cast<size_t>(index)];
    Log::Error("Touch index " + std::to_string(index) + " is out of range (" + std::to_string(touches.size()) + " touches)");
    // Static, so the returned reference stays valid after the call.
    static const Touch none;
    return none;
}

// The reference is to the live snapshot, whose contents the next capture replaces; copy the list
// to keep it longer.
const std::vector<Touch>& Input::Touches() { return InputState::Get().current.touches; }

Vector2 Input::MousePosition() { return InputState::Get().current.mousePosition; }
bool Input::MousePresent() { return InputState::Get().current.mousePresent; }

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && InputState::Get().current.buttons[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && InputState::Get().current.buttonsDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && InputState::Get().current.buttonsUp[static_cast<size_t>(button)];
}

float Input::GetAxis(std::string_view name) {
    const InputState::Current& now = InputState::Get().current;
    // Tested before the map, so an injected axis with this name is not read.
    if (name == kScrollWheel) return now.scroll;
    const auto it = now.smoothed.find(name);
    return it == now.smoothed.end() ? 0.0f : it->second;
}

float Input::GetAxisRaw(std::string_view name) {
    const InputState::Current& now = InputState::Get().current;
    if (name == kScrollWheel) return now.scroll;
    const auto it = now.raw.find(name);
    return it == now.raw.end() ? 0.0f : it->second;
}

bool Input::GetKey(KeyCode key) { return ValidKey(key) && InputState::Get().current.keys[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && InputState::Get().current.keysDown[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && InputState::Get().current.keysUp[KeyIndex(key)]; }

bool Input::AnyKey() {
    const InputState::Current& now = InputState::Get().current;
    return std::find(now.keys.begin(), now.keys.end(), true) != now.keys.end() ||
           std::find(now.buttons.begin(), now.buttons.end(), true) != now.buttons.end();
}

bool Input::AnyKeyDown() {
    const InputState::Current& now = InputState::Get().current;
    return std::find(now.keysDown.begin(), now.keysDown.end(), true) != now.keysDown.end() ||
           std::find(now.buttonsDown.begin(), now.buttonsDown.end(), true) != now.buttonsDown.end();
}

// Replaces the pending and current halves together, so a key held before the reset gives no Up
// afterwards.
void Input::Reset() { InputState::Get() = InputState{}; }

}  // namespace engine
