#include "core/startup/DebugTarloZorvik.h"

#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Ref.h"

namespace zorvik {

namespace {
struct State {
    bool forceDebug = false;
    engine::Ref<DebugTarloZorvik> instance;
    bool uiHidden = false;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"DebugTarloZorvik", [] { DebugTarloZorvik::Reset(); }};
const engine::ClassRegistration<DebugTarloZorvik> registration{"DebugTarloZorvik", [](auto&) {}};
}  // namespace

bool DebugTarloZorvik::IsDebugBuild() { return engine::Application::IsDevelopmentBuild() || S().forceDebug; }

bool DebugTarloZorvik::ScreenshotMode() {
    const DebugTarloZorvik* debug = Instance();
    return engine::Application::IsEditor() && debug && debug->screenshotMode;
}

bool DebugTarloZorvik::CinematicMode() {
    const DebugTarloZorvik* debug = Instance();
    return ScreenshotMode() || (debug && debug->cinematicMode);
}

bool DebugTarloZorvik::PGScreenshotMode() {
    const DebugTarloZorvik* debug = Instance();
    return engine::Application::IsEditor() && debug && debug->screenshotMode && debug->pgScreenshotMode;
}

bool DebugTarloZorvik::ForceDebug() { return S().forceDebug; }

void DebugTarloZorvik::SetForceDebug(bool force) { S().forceDebug = force; }

DebugTarloZorvik* DebugTarloZorvik::Instance() { return S().instance.Get(); }

bool DebugTarloZorvik::UIHidden() { return S().uiHidden; }

void DebugTarloZorvik::Start() { S().instance = this; }

void DebugTarloZorvik::Reset() { S() = State{}; }

}  // namespace zorvik
