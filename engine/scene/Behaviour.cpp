/*
 * Passes a behaviour's tasks and delayed calls on to Scheduler with the behaviour itself as their
 * owner, and tells SceneLoop when the enabled flag changes.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/SceneLoop.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // The flag is stored before this call, so anything that asks IsEnabledSelf during the refresh
    // gets the new value.
    SceneLoop::RefreshLive(this);
}

TaskHandle Behaviour::StartTask(Task task) { return Scheduler::Start(this, std::move(task)); }
void Behaviour::StopTask(TaskHandle handle) { Scheduler::Stop(handle); }
void Behaviour::StopAllTasks() { Scheduler::StopAll(this); }

void Behaviour::Invoke(std::string_view method, float delaySeconds, bool realTime) {
    Scheduler::Invoke(this, method, delaySeconds, realTime);
}
void Behaviour::CancelInvoke() { Scheduler::CancelInvoke(this); }
void Behaviour::CancelInvoke(std::string_view method) { Scheduler::CancelInvoke(this, method); }
bool Behaviour::IsInvoking(std::string_view method) const { return Scheduler::IsInvoking(this, method); }
bool Behaviour::IsInvoking() const { return Scheduler::IsInvoking(this); }

}  // namespace engine
