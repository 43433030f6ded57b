#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {

// A component with an enabled flag. Disabled, it gets no frame steps but keeps its subscriptions,
// pending delayed calls and tasks.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled(other.enabled) {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsEnabledSelf() const override { return enabled; }
    bool IsActiveAndEnabled() const { return IsLive(); }

    // Timed tasks. The first step runs inside the call; the task ends when this behaviour is
    // destroyed or its object deactivated.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    // Calls a registered method of this behaviour by name after a delay, on game time unless real
    // time is asked for. A delay of 0 runs on a later frame.
    void Invoke(std::string_view method, float delaySeconds, bool realTime = false);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

private:
    bool enabled = true;
};

}  // namespace engine
