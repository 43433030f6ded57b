#include "engine/services/LocalTimeService.h"

#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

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

// The wall clock is read here on purpose: this stands in for a server somewhere else.
std::string MachineUtcText() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    return std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(static_cast<unsigned>(date.month())) +
           "-" + std::to_string(static_cast<unsigned>(date.day())) + "-" + std::to_string(time.hours().count()) + "-" +
           std::to_string(time.minutes().count()) + "-" + std::to_string(time.seconds().count());
}
}  // namespace

std::string LocalTimeService::BaseAddress() {
    std::unique_ptr<Server>& server = Current();
    if (!server) {
        auto made = std::make_unique<Server>();
        made->http.Get(Path, [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Cache-Control", "no-cache");
            response.set_content(MachineUtcText(), "text/plain");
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
