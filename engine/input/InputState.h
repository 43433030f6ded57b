/*
 * Holds input in two halves: the injector writes Pending, and Input::Capture carries it into
 * Current, which the getters read. One shared instance serves both sides.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Shared between Input (the reading side) and InputInjector (the feeding side); not for game code.
struct InputState {
    static constexpr int kButtons = 3;
    using Keys = std::array<bool, kKeyCodeCount>;
    using Buttons = std::array<bool, kButtons>;

    struct Pending {
        std::vector<Touch> touches;
        Vector2 mousePosition;
        bool mousePresent = true;
        Buttons buttons{};
        // Marks a button that the next capture releases after copying its press.
        Buttons buttonsReleaseNext{};
        float scroll = 0.0f;
        Keys keys{};
        Keys keysReleaseNext{};
        // The transparent comparator lets lookups take a string_view without building a string.
        std::map<std::string, float, std::less<>> axes;
    };

    struct Current {
        std::vector<Touch> touches;
        Vector2 mousePosition;
        bool mousePresent = true;
        Buttons buttons{}, buttonsDown{}, buttonsUp{};
        Keys keys{}, keysDown{}, keysUp{};
        float scroll = 0.0f;
        std::map<std::string, float, std::less<>> raw;
        // Survives from capture to capture, since each smoothing step starts from the last value.
        std::map<std::string, float, std::less<>> smoothed;
    };

    Pending pending;
    Current current;

    static InputState& Get();
};

}  // namespace engine
