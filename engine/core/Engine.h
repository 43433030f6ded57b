#pragma once

#include <cstdint>

namespace engine {

// The game loop: runs whole frames in the fixed order every module relies on. Time is virtual, so a
// frame takes what the caller says it takes, however fast the machine runs it.
class Engine {
public:
    // One frame of `realDelta` seconds (the default frame delta when 0 or less).
    static void RunFrame(float realDelta = 0.0f);
    static void RunFrames(int64_t count, float realDelta = 0.0f);
    // Frames until at least `seconds` of real time have passed.
    static void RunSeconds(double seconds, float realDelta = 0.0f);
    // 1 / target frame rate, or 1/60 when none is set.
    static float DefaultFrameDelta();
    static bool IsInFrame();

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    // Tells every live component the application quits and runs the quit hooks.
    static void Quit();
};

}  // namespace engine
