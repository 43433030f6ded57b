#include "engine/services/LocalTimeService.h"

#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

namespace engine {

namespace {
struct Server {
    httplib::Server http;
    std::thread thread;
    int port = 0;

    ~Server() {
        http.stop();
        if (thread.joinable()) thread.join();
    }
};

std::unique_ptr<Server>& Current() {
    static std::unique_ptr<Server> server;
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
        made->http.Get(Path, [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Cache-Control", "no-cache");
            response.set_content(UtcText(), "text/plain");
        });
        made->port = made->http.bind_to_any_port("127.0.0.1");
        if (made->port <= 0) {
            Log::Warning("The local time service could not open a loopback port");
            return {};
        }
        made->thread = std::thread([raw = made.get()] { raw->http.listen_after_bind(); });
        // A stop before the listen loop runs would be missed and the join would hang.
        for (int i = 0; i < 2000 && !made->http.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server = std::move(made);
    }
    return "http://127.0.0.1:" + std::to_string(server->port);
}

bool LocalTimeService::IsRunning() { return Current() != nullptr; }

void LocalTimeService::Stop() { Current().reset(); }

}  // namespace engine
