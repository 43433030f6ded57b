// zorvik: boots the game from the splash scene and runs it headless at a fixed frame step, as fast
// as the machine allows. The log shows the scene loads and every change of the top menu. With --soak
// the soak test plays by itself, with progress lines and an exit status for CI.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/LoadingController.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalBackendService.h"
#include "engine/services/LocalSocialLoginService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "debug/DebugSoakTest.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

// The name of the main menu manager's top menu, "(none)" for the empty entry, "" without a manager.
std::string TopMenu() {
    const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
    if (!manager) return {};
    const zorvik::UIMenu* menu = manager->GetCurrentMenu();
    return menu ? menu->GetGameObject()->GetName() : "(none)";
}

std::string shownMenu;
const engine::FrameHooks::Registration menuLog{engine::FramePhase::EndOfFrame, "MenuLog", [] {
    const std::string top = TopMenu();
    if (top == shownMenu) return;
    shownMenu = top;
    if (!top.empty()) engine::Log::Info("Menu " + top + " (frame " + std::to_string(engine::Time::FrameCount()) + ")");
}};

// Resident and peak resident memory of this process in kB, from /proc; 0 where unknown.
long long MemoryKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + key.size());
    }
    return 0;
}

std::string SoakLine(const char* what) {
    return std::string("Soak ") + what + " at " + std::to_string(static_cast<long long>(engine::Time::RealTime())) +
           " s: " + std::to_string(zorvik::DebugSoakTest::TouchesStarted()) + " touches, " +
           std::to_string(zorvik::DebugSoakTest::ScenesLoaded()) + " scenes loaded, " +
           std::to_string(engine::Log::Total(engine::LogLevel::Warning)) + " warnings, " +
           std::to_string(engine::Log::Total(engine::LogLevel::Error)) + " errors, resident " +
           std::to_string(MemoryKb("VmRSS")) + " kB, peak " + std::to_string(MemoryKb("VmHWM")) + " kB";
}

// Starts the soak asked for as soon as the long-lived soak tool exists; for the loading soak, says
// when it has run to its end.
struct SoakDriver {
    zorvik::CommandLine::Options::Soak mode = zorvik::CommandLine::Options::Soak::None;
    bool started = false;
    double nextReport = 60.0;

    void Step() {
        using Soak = zorvik::CommandLine::Options::Soak;
        if (mode == Soak::None) return;
        if (!started && zorvik::DebugSoakTest::Instance()) {
            started = true;
            if (mode == Soak::Loading) zorvik::DebugSoakTest::StartLoadingSoak();
            else zorvik::DebugSoakTest::StartGameplaySoak(false);
            engine::Log::Info(mode == Soak::Loading ? "Soak: loading soak started" : "Soak: gameplay soak started");
        }
        if (engine::Time::RealTime() + 1e-9 >= nextReport) {
            engine::Log::Info(SoakLine("progress"));
            nextReport += 60.0;
        }
    }
    bool LoadingDone() const {
        // Done once the flag is off and the main menu it ends in has loaded.
        return mode == zorvik::CommandLine::Options::Soak::Loading && started && !zorvik::DebugSoakTest::IsEnabled() &&
               !zorvik::LoadingController::IsLoading();
    }
};

}  // namespace

int main(int argc, char** argv) {
    zorvik::CommandLine::Options options;
    std::string output;
    std::string error;
    switch (zorvik::CommandLine::Parse(argc, argv, options, output, error)) {
        case zorvik::CommandLine::Result::Run: break;
        case zorvik::CommandLine::Result::Stop: std::fputs(output.c_str(), stdout); return 0;
        case zorvik::CommandLine::Result::UsageError:
            std::fprintf(stderr, "zorvik: %s\n%s", error.c_str(), zorvik::CommandLine::Usage());
            return 2;
    }

    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(options.logLevel);
    engine::Paths::SetPersistentDataPath(options.dataDir);
    if (!options.backendDir.empty()) {
        engine::LocalBackendSettings backend;
        backend.folder = options.backendDir;
        engine::Services::SetBackend(std::make_shared<engine::LocalBackendService>(backend));
        auto social = std::make_shared<engine::LocalSocialLoginService>();
        social->SetKeyFolder(options.backendDir);  // tokens signed and checked with that back end's key
        engine::Services::SetSocial(social);
    }
    const float delta = static_cast<float>(1.0 / options.fps);
    SoakDriver soak;
    soak.mode = options.soak;
    if (options.soak != zorvik::CommandLine::Options::Soak::None) zorvik::DebugTarloZorvik::SetForceDebug(true);
    // The loading soak runs to its end unless a length is given.
    const bool unbounded = options.soak == zorvik::CommandLine::Options::Soak::Loading && !options.lengthGiven;
    engine::SceneManager::LoadScene(zorvik::SceneHelper::Index(zorvik::Scene::SplashScene));

    // The game may quit by itself (the back action's confirmation); the driver stops then.
    long long frames = 0;
    const auto more = [&] {
        if (engine::Application::IsQuitRequested() || soak.LoadingDone()) return false;
        if (unbounded) return true;
        return options.seconds >= 0 ? engine::Time::RealTime() + 1e-9 < options.seconds : frames < options.frames;
    };
    for (; more(); ++frames) {
        engine::Engine::RunFrame(delta);
        soak.Step();
    }
    int status = 0;
    if (soak.mode != zorvik::CommandLine::Options::Soak::None) {
        if (!soak.started) engine::Log::Error("Soak: the soak test never started (no soak tool in the scenes)");
        engine::Log::Info(SoakLine("summary"));
        status = engine::Log::Total(engine::LogLevel::Error) > 0 ? 1 : 0;
    }
    engine::Engine::Quit();
    engine::Log::Info("Ran " + std::to_string(frames) + " frames.");
    // Objects and assets are freed while the engine's tables still exist, not by static destructors.
    engine::Statics::ResetAll();
    return status;
}
