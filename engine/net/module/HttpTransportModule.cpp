// The HTTP library behind the engine's transport interface; built as a module of its own (see
// engine/net/HttpTransport.h).
#include <httplib.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "engine/net/HttpTransport.h"

namespace {

using engine::detail::HttpTransportClient;
using engine::detail::HttpTransportModule;
using engine::detail::HttpTransportReply;
using engine::detail::HttpTransportServer;

// Canceled is what httplib reports when one of Get's callbacks returned false, so its text names
// no origin; the default case falls back on httplib's own wording.
std::string TransportError(httplib::Error error, const std::string& origin) {
    switch (error) {
        case httplib::Error::Connection: return "Could not connect to " + origin;
        case httplib::Error::ConnectionTimeout: return "Connecting to " + origin + " timed out";
        case httplib::Error::Read: return "Reading from " + origin + " failed or timed out";
        case httplib::Error::Write: return "Sending to " + origin + " failed";
        case httplib::Error::Canceled: return "Request cancelled";
        default: return "HTTP request to " + origin + " failed: " + httplib::to_string(error);
    }
}

class Client final : public HttpTransportClient {
public:
    explicit Client(const std::string& origin) : origin(origin), client(origin) {}

    bool IsValid() const override { return client.is_valid(); }
    void Stop() override { client.stop(); }

    HttpTransportReply Get(const std::string& path, const std::vector<std::pair<std::string, std::string>>& headers,
                           double timeoutSeconds, const std::function<bool(const std::string&)>& onHeaders,
                           const std::function<bool(const char*, size_t)>& onData) override {
        // A time-out of zero or less is raised to a millisecond, then split into whole seconds and
        // microseconds: 2.5 becomes 2 and 500000. Each limit bounds a single connect, read or
        // write, so a body that trickles in can take longer than timeoutSeconds in all.
        const double timeout = std::max(0.001, timeoutSeconds);
        const auto seconds = static_cast<time_t>(std::floor(timeout));
        const auto micros = static_cast<time_t>((timeout - static_cast<double>(seconds)) * 1e6);
        client.set_connection_timeout(seconds, micros);
        client.set_read_timeout(seconds, micros);
        client.set_write_timeout(seconds, micros);
        client.set_follow_location(true);
        // httplib's header map holds several entries under one name, so a repeated header is sent
        // as often as it is listed.
        httplib::Headers sent;
        for (const auto& [name, value] : headers) sent.emplace(name, value);
        httplib::Result result = client.Get(
            path, sent,
            [&](const httplib::Response& response) { return onHeaders(response.get_header_value("Content-Length")); },
            [&](const char* data, size_t size) { return onData(data, size); });
        HttpTransportReply reply;
        // Any status counts as answered, a 404 included; judging it is left to the caller. A
        // transfer that breaks off after the status line has no result, so it is reported by its
        // error alone, with status 0.
        if (result) {
            reply.answered = true;
            reply.status = result->status;
            reply.reason = result->reason;
        } else {
            reply.transportError = TransportError(result.error(), origin);
        }
        return reply;
    }

private:
    std::string origin;
    httplib::Client client;
};

class Server final : public HttpTransportServer {
public:
    // httplib reads the path as a route pattern, so regular expression characters in it match as
    // such. The body function is called afresh for each request, on the server's worker threads,
    // so it must bear concurrent calls.
    Server(const std::string& path, std::function<std::string()> body) {
        http.Get(path, [text = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.set_header("Cache-Control", "no-cache");
            response.set_content(text(), "text/plain");
        });
    }

    int BindToAnyPort(const std::string& host) override { return http.bind_to_any_port(host); }
    // Needs a successful BindToAnyPort first; with the two split, the port is known before this
    // call blocks.
    void ListenAfterBind() override { http.listen_after_bind(); }
    bool IsRunning() const override { return http.is_running(); }
    void Stop() override { http.stop(); }

private:
    httplib::Server http;
};

const HttpTransportModule module{
    [](const std::string& origin) -> std::unique_ptr<HttpTransportClient> { return std::make_unique<Client>(origin); },
    [](const std::string& path, std::function<std::string()> body) -> std::unique_ptr<HttpTransportServer> {
        return std::make_unique<Server>(path, std::move(body));
    }};

}  // namespace

// The unmangled, exported name is what the loader looks up with dlsym, so the two must change
// together.
extern "C" __attribute__((visibility("default"))) const HttpTransportModule* ZorvikHttpTransportModule() { return &module; }
