/*
 * Reads three keypad keys each frame and passes the new factor to `TimeController`, which holds
 * it; nothing is stored here.
 */
#include "debug/DebugTimeControl.h"

#include <algorithm>
#include <string>

#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DebugTimeControl> registration{"DebugTimeControl", [](auto&) {}};

// Logs the value read back from `TimeController`, not the argument.
void SetFactor(float factor) {
    TimeController::DebugTimeControl(factor);
    engine::Log::Info("Debug Time Scale = " + engine::Format::Text(TimeController::DebugTimeControl()));
}
}  // namespace

void DebugTimeControl::Update() {
    if (!DebugTarloZorvik::IsDebugBuild()) return;
    // Each key is tested separately, so multiply, tested last, sets 1 even when another key went
    // down in the same frame.
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadPlus)) SetFactor(TimeController::DebugTimeControl() + step);
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadMinus))
        SetFactor(std::max(0.0f, TimeController::DebugTimeControl() - step));
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadMultiply)) SetFactor(1.0f);
}

}  // namespace zorvik
