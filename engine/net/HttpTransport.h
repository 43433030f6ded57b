#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

// The HTTP library and what it pulls in (TLS, compression) live in a module of their own, loaded at the
// first request or server start, so the program starts without them. These are the module's sides.

struct HttpTransportReply {
    bool answered = false;  // a status line came back
    int status = 0;
    std::string reason;
    std::string transportError;  // set when no answer came: what went wrong, naming the origin
};

// One client for one origin (scheme://host[:port]); Get blocks and runs on the request's worker.
class HttpTransportClient {
public:
    virtual ~HttpTransportClient() = default;
    virtual bool IsValid() const = 0;
    // Ends a running Get from another thread.
    virtual void Stop() = 0;
    // `onHeaders` sees the Content-Length header (empty when absent) and `onData` each piece of the
    // body; either returning false cancels the transfer.
    virtual HttpTransportReply Get(const std::string& path, const std::vector<std::pair<std::string, std::string>>& headers,
                                   double timeoutSeconds, const std::function<bool(const std::string&)>& onHeaders,
                                   const std::function<bool(const char*, size_t)>& onData) = 0;
};

// A loopback server that answers GET `path` with the text of `body`, uncached, as text/plain.
class HttpTransportServer {
public:
    virtual ~HttpTransportServer() = default;
    virtual int BindToAnyPort(const std::string& host) = 0;  // the port, or <= 0
    virtual void ListenAfterBind() = 0;                       // blocks until Stop
    virtual bool IsRunning() const = 0;
    virtual void Stop() = 0;
};

struct HttpTransportModule {
    std::unique_ptr<HttpTransportClient> (*makeClient)(const std::string& origin);
    std::unique_ptr<HttpTransportServer> (*makeServer)(const std::string& path, std::function<std::string()> body);
};

// The module, loaded on first use; null (logged once) when it cannot be loaded.
const HttpTransportModule* HttpTransport();

}  // namespace engine::detail

// What the module exports.
extern "C" const engine::detail::HttpTransportModule* ZorvikHttpTransportModule();
