/*
 * Steps the game one whole frame at a time. RunFrame settles the frame's delta, moves the clocks,
 * then alternates module hooks with behaviour passes and task resumption; RunFrames and RunSeconds
 * only repeat it. A file-wide flag is raised for the length of a frame so other code can ask
 * whether one is running.
 */
#include "engine/core/Engine.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
bool inFrame = false;
const Statics::Registration reset{"Engine", [] { inFrame = false; }};
}

float Engine::DefaultFrameDelta() {
    const int fps = Time::TargetFrameRate();
    return fps > 0 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
}

bool Engine::IsInFrame() { return inFrame; }

void Engine::RunFrame(float realDelta) {
    // Zero, negative and NaN deltas all fail the comparison and take the default, e.g. 1/30 s at a
    // target of 30.
    const float delta = realDelta > 0.0f ? realDelta : DefaultFrameDelta();
    inFrame = true;
    // The clocks move before the hooks run because the input capture reads this frame's unscaled
    // delta to smooth its axes.
    Time::BeginFrame(delta);
    DeviceClock::Advance(delta);
    FrameHooks::Run(FramePhase::InputCapture);
    FrameHooks::Run(FramePhase::Deliveries);
    SceneLoop::RunStarts();
    // The step count is taken once; when it is 0, FixedUpdate and the physics hooks are skipped
    // for this frame.
    for (int steps = Time::ConsumeFixedSteps(); steps > 0; --steps) {
        Time::BeginFixedStep();
        SceneLoop::RunFixedUpdate();
        FrameHooks::Run(FramePhase::PhysicsStep);
        Time::EndFixedStep();
    }
    SceneLoop::RunUpdate();
    Scheduler::ResumeTasks();
    FrameHooks::Run(FramePhase::Animation);
    SceneLoop::RunLateUpdate();
    FrameHooks::Run(FramePhase::Simulation);
    FrameHooks::Run(FramePhase::Render);
    Scheduler::ResumeEndOfFrame();
    World::FlushDestroyed();
    SceneManager::ProcessLoads();
    FrameHooks::Run(FramePhase::EndOfFrame);
    inFrame = false;
}

void Engine::RunFrames(int64_t count, float realDelta) {
    for (int64_t i = 0; i < count; ++i) RunFrame(realDelta);
}

void Engine::RunSeconds(double seconds, float realDelta) {
    // The tiny slack absorbs rounding in the summed time, which could otherwise cost an additional
    // frame. RunSeconds(1.0, 0.25f) runs 4 frames; with 0.3f it also runs 4 and ends near 1.2.
    // Zero or negative seconds run none.
    const double end = Time::RealTime() + seconds - 1e-9;
    while (Time::RealTime() < end) RunFrame(realDelta);
}

void Engine::SendApplicationPause(bool paused) { SceneLoop::BroadcastApplicationPause(paused); }
void Engine::SendApplicationFocus(bool focused) { SceneLoop::BroadcastApplicationFocus(focused); }

void Engine::Quit() {
    SceneLoop::BroadcastApplicationQuit();
    FrameHooks::Run(FramePhase::Quit);
}

}  // namespace engine
