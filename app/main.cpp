// zorvik: boots the game from the splash scene and runs it headless at a fixed frame step, as fast
// as the machine allows. The log tells what the player would see happen; at debug level it also
// shows the scene loads and every change of the top menu, which a soak logs at info level: its
// story is the menus it passes through. With --soak the soak test plays by itself,
// with progress lines and an exit status for CI.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Clock.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/SoakDriver.h"
#include "core/startup/DebugTarloZorvik.h"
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
bool soakRunning = false;
const engine::FrameHooks::Registration menuLog{engine::FramePhase::EndOfFrame, "MenuLog", [] {
    const std::string top = TopMenu();
    if (top == shownMenu) return;
    shownMenu = top;
    if (top.empty()) return;
    if (soakRunning) engine::Log::Info("Menu " + top);
    else engine::Log::Debug("Menu " + top);
}};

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
    if (!zorvik::CommandLine::ReadEnvironment(options, error)) {
        std::fprintf(stderr, "zorvik: %s\n", error.c_str());
        return 2;
    }
    // Nothing runs on a folder the game could not save in.
    if (!zorvik::PrepareFolder(options.dataDir, true, error) ||
        (!options.backendDir.empty() && !zorvik::PrepareFolder(options.backendDir, false, error))) {
        std::fprintf(stderr, "zorvik: %s\n", error.c_str());
        return 2;
    }

    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(options.logLevel);
    // The program echoes its log; only tests read the entries back, so it keeps a short tail and
    // an hour's run does not hold every line it wrote.
    engine::Log::SetCapacity(zorvik::SoakDriver::programLogEntries);
    // The reset leaves the engine's fixed test date; a run is on the machine's calendar, or goes on
    // from where the last run on the folder left it, unless pinned.
    zorvik::StartClock(options);
    engine::Paths::SetPersistentDataPath(options.dataDir);
    zorvik::KeepClock(options.dataDir);
    if (!options.backendDir.empty()) {
        engine::LocalBackendSettings backend;
        backend.folder = options.backendDir;
        engine::Services::SetBackend(std::make_shared<engine::LocalBackendService>(backend));
        auto social = std::make_shared<engine::LocalSocialLoginService>();
        social->SetKeyFolder(options.backendDir);  // tokens signed and checked with that back end's key
        engine::Services::SetSocial(social);
    }
    const float delta = static_cast<float>(1.0 / options.fps);
    zorvik::SoakDriver soak(options.soak);
    soakRunning = options.soak != zorvik::CommandLine::Options::Soak::None;
    if (soakRunning) zorvik::DebugTarloZorvik::SetForceDebug(true);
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
    const int64_t ended = zorvik::EndClock(options.dataDir);
    const int status = soak.Finish();
    engine::Engine::Quit();
    engine::Log::Info("Ran " + std::to_string(frames) + (frames == 1 ? " frame" : " frames") +
                      "; the device clock ended at " + zorvik::ClockText(ended) + ".");
    // Objects and assets are freed while the engine's tables still exist, not by static destructors.
    engine::Statics::ResetAll();
    return status;
}
