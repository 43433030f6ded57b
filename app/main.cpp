// zorvik: boots the game from the splash scene and runs it headless at a fixed frame step, as fast
// as the machine allows. The log shows the scene loads and every change of the top menu.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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
const engine::FrameHooks::Registration menuLog{engine::FramePhase::EndOfFrame, "MenuLog", [] {
    const std::string top = TopMenu();
    if (top == shownMenu) return;
    shownMenu = top;
    if (!top.empty()) engine::Log::Info("Menu " + top + " (frame " + std::to_string(engine::Time::FrameCount()) + ")");
}};

struct Options {
    std::string dataDir = "zorvik-data";
    long long frames = 600;
    double seconds = -1.0;
    double fps = 60.0;
    int logLevel = 0;
};

void PrintHelp() {
    std::puts(
        "usage: zorvik [--data-dir DIR] [--frames N | --seconds S] [--fps F] [--log-level L] [--help] [--version]\n"
        "  --data-dir DIR   persistent data folder (saves, preferences); created when missing\n"
        "  --frames N       frames to run (default 600)\n"
        "  --seconds S      run S seconds of game-clock real time instead\n"
        "  --fps F          frame rate of the virtual clock (default 60)\n"
        "  --log-level L    lowest level printed: info, warning or error (default info)");
}

bool ParseLevel(std::string_view text, int& level) {
    if (text == "info") level = 0;
    else if (text == "warning") level = 1;
    else if (text == "error") level = 2;
    else return false;
    return true;
}

// 0 to run, 1 to stop with success, 2 on a usage error.
int Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zorvik: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 1;
        } else if (arg == "--version") {
            std::printf("zorvik %s\n", ZORVIK_VERSION);
            return 1;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return 2;
            options.dataDir = v;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            if (!v) return 2;
            char* end = nullptr;
            options.frames = std::strtoll(v, &end, 10);
            if (*end || options.frames < 0) {
                std::fprintf(stderr, "zorvik: --frames takes a whole number\n");
                return 2;
            }
        } else if (arg == "--seconds") {
            const char* v = value("--seconds");
            if (!v) return 2;
            char* end = nullptr;
            options.seconds = std::strtod(v, &end);
            if (*end || options.seconds < 0) {
                std::fprintf(stderr, "zorvik: --seconds takes a number\n");
                return 2;
            }
        } else if (arg == "--fps") {
            const char* v = value("--fps");
            if (!v) return 2;
            char* end = nullptr;
            options.fps = std::strtod(v, &end);
            if (*end || options.fps <= 0) {
                std::fprintf(stderr, "zorvik: --fps takes a positive number\n");
                return 2;
            }
        } else if (arg == "--log-level") {
            const char* v = value("--log-level");
            if (!v || !ParseLevel(v, options.logLevel)) {
                std::fprintf(stderr, "zorvik: --log-level takes info, warning or error\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "zorvik: unknown option %s (try --help)\n", argv[i]);
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const int parsed = Parse(argc, argv, options); parsed != 0) return parsed == 1 ? 0 : 2;

    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(options.logLevel);
    engine::Paths::SetPersistentDataPath(options.dataDir);
    const float delta = static_cast<float>(1.0 / options.fps);
    engine::SceneManager::LoadScene(zorvik::SceneHelper::Index(zorvik::Scene::SplashScene));

    // The game may quit by itself (the back action's confirmation); the driver stops then.
    long long frames = 0;
    const auto more = [&] {
        if (engine::Application::IsQuitRequested()) return false;
        return options.seconds >= 0 ? engine::Time::RealTime() + 1e-9 < options.seconds : frames < options.frames;
    };
    for (; more(); ++frames) engine::Engine::RunFrame(delta);
    engine::Engine::Quit();
    engine::Log::Info("Ran " + std::to_string(frames) + " frames.");
    // Objects and assets are freed while the engine's tables still exist, not by static destructors.
    engine::Statics::ResetAll();
    return 0;
}
