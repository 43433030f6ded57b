/*
 * Keeps the application's identity, platform and run flags in one state object behind plain
 * getters and setters. Nothing here acts on a change; other code has to read the values. Reset
 * assigns a fresh state, which restores every default at once.
 */
#include "engine/io/Application.h"

#include "engine/core/Statics.h"

namespace engine {

namespace {
struct State {
    bool playing = true;
#ifdef NDEBUG
    // Only the starting value: SetDevelopmentBuild can change it at run time, and Reset brings
    // back the one chosen by the build.
    bool development = false;
#else
    bool development = true;
#endif
    std::string version = ZORVIK_VERSION;
    std::string packageIdentifier = "com.zorvik.game";
    PlatformKind platform = PlatformKind::Desktop;
    bool quitRequested = false;
    int sleepTimeout = Application::SystemSetting;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Application", [] { Application::Reset(); }};
}  // namespace

bool Application::IsPlaying() { return S().playing; }
void Application::SetPlaying(bool playing) { S().playing = playing; }
bool Application::IsDevelopmentBuild() { return S().development; }
void Application::SetDevelopmentBuild(bool development) { S().development = development; }

// Returns a reference to the stored string, so a later SetVersion or Reset changes what the caller
// sees.
const std::string& Application::Version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
const std::string& Application::PackageIdentifier() { return S().packageIdentifier; }
void Application::SetPackageIdentifier(std::string identifier) { S().packageIdentifier = std::move(identifier); }

PlatformKind Application::Platform() { return S().platform; }
void Application::SetPlatform(PlatformKind platform) { S().platform = platform; }

std::string_view Application::PlatformName() {
    switch (S().platform) {
        case PlatformKind::Android: return "Android";
        case PlatformKind::IPhone: return "IPhone";
        case PlatformKind::Desktop: return "Desktop";
    }
    // Reached only if the platform holds a value outside the three enumerators.
    return "Desktop";
}

// Everything except Desktop counts as mobile, including a platform added later.
bool Application::IsMobilePlatform() { return S().platform != PlatformKind::Desktop; }

// Only raises a flag that stays up until Reset; it broadcasts nothing and runs no quit hooks,
// which is what Engine::Quit does.
void Application::Quit() { S().quitRequested = true; }
bool Application::IsQuitRequested() { return S().quitRequested; }

int Application::SleepTimeout() { return S().sleepTimeout; }
void Application::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }

void Application::Reset() { S() = State{}; }

}  // namespace engine
