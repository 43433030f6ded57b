#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    HttpHeaders headers;
    // The whole request, on the engine's real-time clock (and at least a second of the machine's,
    // so that a fast-forwarded run leaves a live server time to answer); also the socket's time-out
    // for connecting and each read.
    double timeoutSeconds = 10.0;
    size_t maxBytes = 16 * 1024 * 1024;  // a larger body is cut off with an error
};

// What a fake transport answers instead of the network; an empty error with a status of 100 to 399 is a success.
struct HttpFakeReply {
    int status = 200;
    std::string body;
    std::string error;
};

// One GET by address, run on a worker thread of its own. The game polls IsDone() each frame; the
// result becomes visible at a frame's delivery point, never in the frame of the request. Dropping the
// last handle (or Abandon) abandons the request: its result is thrown away. A request still running
// when its time-out has passed is done with a time-out error.
class HttpRequest {
public:
    static std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});

    bool IsDone() const;
    const std::string& Error() const;  // non-empty on a transport or HTTP error (a status outside 100 to 399), once done
    const std::string& Text() const;   // the body, once done
    std::span<const uint8_t> Bytes() const;
    int StatusCode() const;  // 0 when no answer came
    size_t BytesReceived() const;  // so far, also while running
    const std::string& Url() const;
    void Abandon();

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Tests: answer every request at once (delivered on the next frame) instead of the network.
    using FakeTransport = std::function<HttpFakeReply(const std::string& url, const HttpHeaders& headers)>;
    static void SetFakeTransport(FakeTransport transport);
    static size_t InFlight();  // requests whose worker has not been collected yet
    static size_t Working();   // requests whose worker has not finished yet
    static void Reset();       // abandons and joins every request

    struct Job;

private:
    explicit HttpRequest(std::shared_ptr<Job> job);
    std::shared_ptr<Job> job;
};

}  // namespace engine
