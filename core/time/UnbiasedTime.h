#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace engine {
class HttpRequest;
}

namespace zorvik {

// The server-corrected clock: the device's UTC clock plus the offset a time service reported, so
// timers survive a change of the device's clock setting. The offset is kept in the preferences, so
// a device that starts offline still has the last correction. One live instance asks the service
// again whenever the time is not verified, backing off from 5 to 60 s of real time between failures.
class UnbiasedTime : public engine::Behaviour {
public:
    static constexpr const char* UNLOCK_OFFLINE_MODE = "UNLOCK_OFFLINE_MODE";
    static constexpr const char* ticksOffsetKey = "ticksOffset";
    static constexpr const char* timeServicePath = "/appservices/time.php";

    // How a time reply was taken.
    enum class ReplyResult { Accepted, Dropped, RequestError, Bogus, Unreadable };

    // Computed at most once per frame: every caller in a frame gets the same instant.
    static engine::DateTime UtcNow();
    static engine::DateTime Now();
    static bool VerifiedOnline();
    static bool VerifiedOnlineOrOfflineModeEnabled();
    // Reads the stored offset, once per run.
    static void Initialise();
    static void OnSave();
    static void OnLoad();
    static void UnlockableChanged();
    static std::string URL();
    // Appends "?p=" and 14 random digits, which only defeat caches.
    static std::string URLAntiCacheRandomizer(const std::string& url);
    static std::shared_ptr<engine::HttpRequest> GetServerTimeRequest();
    // The request loop of the live instance; runs for the whole run.
    engine::Task GetServerTimeOffset();

    // Checks a finished time request; on acceptance `offsetTicks` is the service's date minus the
    // device's UTC now, otherwise `reason` is what analytics hears (empty for a dropped reply).
    static ReplyResult ReadServerTime(const engine::HttpRequest& request, int64_t& offsetTicks, std::string& reason);
    static ReplyResult ReadServerTime(std::string_view body, int64_t& offsetTicks, std::string& reason);

    static int64_t TicksOffset();
    // The time service's base address, a setting; empty means the engine's loopback time service.
    static std::string& timeServiceBaseAddress();

    static engine::Event<> onTimeVerified;

    // Instance state: the wait before the next try, doubled after each.
    float tryAgainTimer = 5.0f;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static void Reset();

private:
    void LoseVerification();
};

}  // namespace zorvik
