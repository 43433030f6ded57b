#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace zorvik {

// Counts play sessions: a start, resume or focus after more than `sessionTimeout` minutes without
// activity begins one. The last activity is stamped every 300 s of real time, on suspension and
// focus loss and before every save, on the device's UTC clock, and saved so the rule holds across
// restarts.
class SessionManager : public engine::Behaviour {
public:
    static constexpr const char* sessionCountKey = "SESSION_COUNT";
    static constexpr const char* sessionTimeKey = "SESSION_TIME";
    static constexpr float activityStampSeconds = 300.0f;

    static int SessionCount();

    void CheckNewSession();
    void Load();
    void Save();
    engine::Task UpdateSessionData();

    static engine::Event<> onSessionStart;

    engine::DateTime sessionEndTime;
    float sessionTimeout = 10.0f;  // minutes

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    static void Reset();

private:
    void EndOfActivity();
};

}  // namespace zorvik
