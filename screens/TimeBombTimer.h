#pragma once

namespace zorvik {

// The time-bomb countdown of cover play. For now only whether it runs; it draws and scores nothing.
class TimeBombTimer {
public:
    static bool IsActive() { return active; }
    // Starts the countdown, tallying a running one first.
    static void StartTimer();
    // When running: adds its bonus score, stops and hides it.
    static void TallyTimerScore();

    static bool active;
};

}  // namespace zorvik
