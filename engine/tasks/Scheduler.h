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

    static void Invoke(Behaviour* owner, std::string_view method, float delaySeconds, bool realTime);
    static void CancelInvoke(const Behaviour* owner);
    static void CancelInvoke(const Behaviour* owner, std::string_view method);
    static bool IsInvoking(const Behaviour* owner, std::string_view method);
    static bool IsInvoking(const Behaviour* owner);

    // Driver side.
    static void ResumeTasks();
    static void ResumeEndOfFrame();
    static void Reset();
};

}  // namespace engine
