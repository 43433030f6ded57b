#include "engine/services/LocalTimeService.h"

#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/net/HttpTransport.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

namespace engine {

namespace {
struct Server {
    std::unique_ptr<detail::HttpTransportServer> http;
    std::thread thread;
    int port = 0;
    // A process forked from the one that started the server shares its socket but not its thread.
    pid_t owner = getpid();

    ~Server() {
        if (http) http->Stop();
        if (thread.joinable()) thread.join();
    }
};

std::unique_ptr<Server>& Current() {
    static std::unique_ptr<Server> server;
    // A forked process leaves its parent's server alone: stopping it would shut the socket the
    // parent still listens on, and its thread is not there to join.
    if (server && server->owner != getpid()) static_cast<void>(server.release());
    return server;
}

const Statics::Registration reset{"LocalTimeService", [] { LocalTimeService::Stop(); }};

// The stand-in server keeps the virtual world's UTC clock, so runs stay repeatable; tests that need a
// wrong device clock set the device's clock apart from it through their own server.
std::string UtcText() {
    const DateTime now(DeviceClock::UtcNowTicks());
    return std::to_string(now.Year()) + "-" + std::to_string(now.Month()) + "-" + std::to_string(now.Day()) + "-" +
           std::to_string(now.Hour()) + "-" + std::to_string(now.Minute()) + "-" + std::to_string(now.Second());
}
}  // namespace

std::string LocalTimeService::BaseAddress() {
    std::unique_ptr<Server>& server = Current();
    if (!server) {
        auto made = std::make_unique<Server>();
        if (const detail::HttpTransportModule* transport = detail::HttpTransport())
            made->http = transport->makeServer(Path, [] { return UtcText(); });
        made->port = made->http ? made->http->BindToAnyPort("127.0.0.1") : 0;
        if (made->port <= 0) {
            Log::Warning("The local time service could not open a loopback port");
            return {};
        }
        made->thread = std::thread([raw = made.get()] { raw->http->ListenAfterBind(); });
        // A stop before the listen loop runs would be missed and the join would hang.
        for (int i = 0; i < 2000 && !made->http->IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server = std::move(made);
    }
    return "http://127.0.0.1:" + std::to_string(server->port);
}

bool LocalTimeService::IsRunning() { return Current() != nullptr; }

void LocalTimeService::Stop() { Current().reset(); }

}  // namespace engine
