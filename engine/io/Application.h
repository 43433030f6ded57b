#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Android = 0, IPhone = 1, Desktop = 2 };

// Facts about the running application, all settable by tests. The frame driver reads
// IsQuitRequested after each frame and stops.
class Application {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static bool IsPlaying();  // true in the game and its tests, false for tools
    static void SetPlaying(bool playing);
    static bool IsEditor() { return false; }
    static bool IsDevelopmentBuild();  // debug builds by default
    static void SetDevelopmentBuild(bool development);

    static const std::string& Version();  // the build's version text, "1.140"
    static void SetVersion(std::string version);
    static const std::string& PackageIdentifier();
    static void SetPackageIdentifier(std::string identifier);

    static PlatformKind Platform();
    static void SetPlatform(PlatformKind platform);
    static std::string_view PlatformName();  // "Android", "IPhone" or "Desktop"
    static bool IsMobilePlatform();

    static void Quit();
    static bool IsQuitRequested();

    // NeverSleep, SystemSetting or a number of seconds.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    static void Reset();
};

}  // namespace engine
