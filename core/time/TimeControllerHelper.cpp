/*
 * Passes pause requests on to TimeController's shared counters. With pauseWhenEnabled set,
 * enabling adds one request and disabling takes it back.
 */
#include "core/time/TimeControllerHelper.h"

#include "core/time/TimeController.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TimeControllerHelper> registration{"TimeControllerHelper", [](auto& c) {
    c.Method("Pause", static_cast<void (TimeControllerHelper::*)(bool, bool)>(&TimeControllerHelper::Pause))
        .Method("Pause", static_cast<void (TimeControllerHelper::*)()>(&TimeControllerHelper::Pause))
        .Method("Pause", static_cast<void (TimeControllerHelper::*)(bool)>(&TimeControllerHelper::Pause))
        .Method("Unpause", &TimeControllerHelper::Unpause);
}};
}  // namespace

void TimeControllerHelper::Pause(bool pause, bool pauseSound) { TimeController::PauseStatic(pause, pauseSound); }
void TimeControllerHelper::Pause() { Pause(true, pauseSoundAsWell); }
// A single bool chooses whether sound stops too, not whether to pause or unpause.
void TimeControllerHelper::Pause(bool pauseSound) { Pause(true, pauseSound); }
void TimeControllerHelper::Unpause() { Pause(false, pauseSoundAsWell); }

void TimeControllerHelper::OnEnable() {
    if (pauseWhenEnabled) Pause(true, pauseSoundAsWell);
}

// Both flags must keep their values from enable to disable, or the request added there is not the
// one taken back here.
void TimeControllerHelper::OnDisable() {
    if (pauseWhenEnabled) Pause(false, pauseSoundAsWell);
}

}  // namespace zorvik
