/*
 * Holds the screen's size, density and safe area in one state object that the setters change and
 * Reset returns to its defaults.
 */
#include "engine/input/Screen.h"

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace engine {

namespace {
struct State {
    int width = 1920;
    int height = 1080;
    float dpi = 0.0f;
    bool hasSafeArea = false;
    ScreenRect safeArea;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Screen", [] { Screen::Reset(); }};
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

void Screen::SetResolution(int width, int height) {
    // A bad size leaves both old values in place.
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " is not valid");
        return;
    }
    S().width = width;
    S().height = height;
}

float Screen::Dpi() { return S().dpi; }
// Negative and NaN values become 0, which means not reported.
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0.0f ? dpi : 0.0f; }

ScreenRect Screen::SafeArea() {
    const State& s = S();
    if (s.hasSafeArea) return s.safeArea;
    // Computed on each call, so it follows the resolution: after 800x600 it is {0, 0, 800, 600}. A
    // safe area that was set explicitly does not follow it.
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(const ScreenRect& area) {
    S().safeArea = area;
    S().hasSafeArea = true;
}

void Screen::ClearSafeArea() { S().hasSafeArea = false; }

void Screen::Reset() { S() = State{}; }

}  // namespace engine
