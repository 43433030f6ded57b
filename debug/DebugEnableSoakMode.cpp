/*
 * Forwards menu buttons to the static operations of DebugSoakTest and switches the debug time
 * factor. A second component takes its own object off the screen if the soak is on at that moment.
 */
#include "debug/DebugEnableSoakMode.h"

#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "debug/DebugSoakTest.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DebugEnableSoakMode> registration{"DebugEnableSoakMode", [](auto& c) {
    c.Method("StartGameplaySoak", &DebugEnableSoakMode::StartGameplaySoak);
    c.Method("StartLoadingSoak", &DebugEnableSoakMode::StartLoadingSoak);
    c.Method("StopSoak", &DebugEnableSoakMode::StopSoak);
    c.Method("DoubleTime", &DebugEnableSoakMode::DoubleTime);
}};
const engine::ClassRegistration<DebugDisableInSoakTest> hideRegistration{"DebugDisableInSoakTest"};
}  // namespace

void DebugEnableSoakMode::Awake() {
    if (!DebugTarloZorvik::IsDebugBuild()) engine::Object::Destroy(GetGameObject());
}

// false leaves out the new-user flow, so the soak starts from the present progress.
void DebugEnableSoakMode::StartGameplaySoak() { DebugSoakTest::StartGameplaySoak(false); }

void DebugEnableSoakMode::StartLoadingSoak() { DebugSoakTest::StartLoadingSoak(); }

void DebugEnableSoakMode::StopSoak() { DebugSoakTest::StopSoak(); }

void DebugEnableSoakMode::DoubleTime() {
    // A toggle: 1 becomes 2 and 2 becomes 1. Any other factor up to 1.1 also goes to 2, and any
    // above it to 1.
    TimeController::DebugTimeControl(TimeController::DebugTimeControl() > 1.1f ? 1.0f : 2.0f);
}

void DebugDisableInSoakTest::OnEnable() {
    // Tested only on enabling: a soak started later does not hide the object, and stopping the
    // soak does not show it again.
    if (DebugSoakTest::IsEnabled()) GetGameObject()->SetActive(false);
}

}  // namespace zorvik
