#pragma once

#include <functional>
#include <string>

namespace engine {

// The points of a frame at which engine modules do their work, in frame order. The frame driver
// runs the behaviour passes itself; modules register what runs at their point.
enum class FramePhase {
    InputCapture = 0,  // platform samples of this frame become current
    Deliveries,        // service replies, HTTP completions, remote updates, ad results
    PhysicsStep,       // once per fixed step, after FixedUpdate: the step and its callbacks
    Animation,         // after Update and the task pass: state machines advance, clip events fire
    Simulation,        // after LateUpdate: particles, audio playback, trails
    Render,            // camera hooks and visibility callbacks
    EndOfFrame,        // after deferred destruction and scene loads
    Quit,              // the application is quitting
};

class FrameHooks {
public:
    struct Registration {
        Registration(FramePhase phase, std::string name, std::function<void()> run, int order = 0);
    };

    static void Run(FramePhase phase);
};

}  // namespace engine
