#pragma once

#include <cstdint>

namespace engine {

// The virtual frame clock. The frame driver sets each frame's real delta; nothing reads the wall clock.
// Game delta = min(real delta, maximum delta) * time scale.
class Time {
public:
    static float DeltaTime();          // game delta of this frame (the fixed step inside FixedUpdate)
    static float UnscaledDeltaTime();  // real delta of this frame
    static double GameTime();          // sum of game deltas since start (the step's time inside a fixed step)
    static double FrameTime();         // the frame's game time, also inside a fixed step
    static double RealTime();          // real time since start
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static double FixedTime();  // game time at the current fixed step
    static bool InFixedStep();
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float delta);
    static float MaximumParticleDeltaTime();
    static void SetMaximumParticleDeltaTime(float delta);
    static float SmoothDeltaTime();  // exponential average of the game delta (factor 0.2 per frame)
    static double TimeSinceLevelLoad();
    static int TargetFrameRate();  // -1 for the platform default
    static void SetTargetFrameRate(int fps);

    // Driver side.
    static void BeginFrame(float realDelta);
    static int ConsumeFixedSteps();  // how many fixed steps this frame's game time demands
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkLevelLoaded();
    static void Reset();
};

}  // namespace engine
