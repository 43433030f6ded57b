#pragma once

#include <cstddef>
#include <string_view>

#include "engine/tasks/Task.h"

namespace engine {

// Runs the timed tasks and delayed calls of every behaviour, once per frame after Update, tasks in the
// order they were started. A task started during the pass first resumes on the next frame.
class Scheduler {
public:
    static TaskHandle Start(Behaviour* owner, Task task);
    static void Stop(TaskHandle handle);
    static void StopAll(const Behaviour* owner);
    static bool IsFinished(uint64_t id);
    static size_t RunningCount();

    // A delayed call counts its delay like WaitSeconds.
    static void Invoke(Behaviour* owner, std::string_view method, float delaySeconds, bool realTime);
    static void CancelInvoke(const Behaviour* owner);
    static void CancelInvoke(const Behaviour* owner, std::string_view method);
    static bool IsInvoking(const Behaviour* owner, std::string_view method);
    static bool IsInvoking(const Behaviour* owner);

    // How long after it was due the timed wait, delayed call, game timer or physics event now
    // running came, in game or real seconds (0 outside one). A timer started inside counts from that
    // due time, so lateness does not add up along a chain of timers and events. Game lateness is
    // against the frame's time: inside a fixed step it includes how far the step lags the frame.
    static double Lateness();
    static double RealLateness();
    // No lateness is taken as more than the longest frame and a fixed step: a chain of timers
    // shorter than a frame falls behind no further.
    static double MaximumLateness();
    // A game timer or event of its own running late (against the frame's time, as Lateness):
    // sets both latenesses for the scope's extent.
    class LateScope {
    public:
        LateScope(double game, double real);
        ~LateScope();
        LateScope(const LateScope&) = delete;
        LateScope& operator=(const LateScope&) = delete;

    private:
        double savedGame;
        double savedReal;
    };

    // Driver side.
    static void ResumeTasks();
    static void ResumeEndOfFrame();
    static void Reset();
};

}  // namespace engine
