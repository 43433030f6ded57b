/*
 * Gives the time tests a real HTTP server on this machine and an analytics service that only keeps
 * events in memory. A test picks the answer, points the time service at the base address and later
 * reads back what was asked. Requests run on the server's own threads, so one mutex guards both
 * the chosen handler and the request log, and an atomic flag releases handlers that are holding an
 * answer back.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace testing_support {

// A time service on a loopback port whose answer each test chooses; it keeps what every request asked.
class LoopbackTimeServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    struct Seen {
        std::string path;
        std::string query;
        std::string cacheControl;
    };

    // The port is bound before the thread starts, so the address is known at once; the final loop
    // waits until the server runs, so a first request can't come too early.
    LoopbackTimeServer() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler is copied under the lock and run outside it; a silent one would
            // otherwise hold the mutex and block RequestCount and Handle.
            Handler current;
            {
                std::lock_guard lock(mutex);
                std::string query;
                for (const auto& [name, value] : request.params) query += (query.empty() ? "" : "&") + name + "=" + value;
                // Logged before the handler runs, so a request counts even while its answer is
                // held back.
                seen.push_back({request.path, query, request.get_header_value("Cache-Control")});
                current = handler;
            }
            if (current) current(request, response);
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackTimeServer() {
        // Must come before the join: handlers that are waiting leave their loop only when this
        // flag is set.
        stopping = true;
        server.stop();
        if (thread.joinable()) thread.join();
    }

    std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port); }
    void Answer(const std::string& body) {
        Handle([body](const httplib::Request&, httplib::Response& r) { r.set_content(body, "text/plain"); });
    }
    // Affects later requests only; one that is already being answered keeps its own copy.
    void Handle(Handler h) {
        std::lock_guard lock(mutex);
        handler = std::move(h);
    }
    // Holds the answer back until the server stops.
    void StaySilent() {
        Handle([this](const httplib::Request&, httplib::Response& r) {
            while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            r.set_content("late", "text/plain");
        });
    }
    std::vector<Seen> Requests() {
        std::lock_guard lock(mutex);
        return seen;
    }
    size_t RequestCount() {
        std::lock_guard lock(mutex);
        return seen.size();
    }
    bool Stopping() const { return stopping; }

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    Handler handler;
    std::vector<Seen> seen;
    std::atomic<bool> stopping{false};
    int port = 0;
};

// Keeps the custom and standard events the game sends.
class RecordingAnalytics : public engine::AnalyticsService {
public:
    struct Event {
        std::string name;
        engine::AnalyticsParams params;
    };
    void CustomEvent(const std::string& name, const engine::AnalyticsParams& params) override {
        events.push_back({name, params});
    }
    // Stored under the kind's event name, so Count and Find search standard and custom events
    // alike.
    void StandardEvent(engine::AnalyticsEvent kind, const engine::AnalyticsParams& params) override {
        events.push_back({EventName(kind), params});
    }
    void SetUserGender(engine::AnalyticsGender) override {}
    int Count(const std::string& name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name ? 1 : 0;
        return n;
    }
    // Returns the first match or null; the pointer goes into the vector, so a later event may
    // invalidate it.
    const Event* Find(const std::string& name) const {
        for (const Event& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
    std::vector<Event> events;
};

}  // namespace testing_support
