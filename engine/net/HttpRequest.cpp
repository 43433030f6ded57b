#include "engine/net/HttpRequest.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {

struct HttpRequest::Job {
    std::string url;
    std::string origin;  // scheme://host[:port]
    std::string path;
    HttpOptions options;
    int64_t startFrame = 0;

    // Written by the worker before `finished` is set, read by the main thread after.
    int status = 0;
    std::string body;
    std::string error;

    std::atomic<size_t> bytes{0};
    std::atomic<bool> finished{false};
    std::atomic<bool> cancelled{false};
    std::unique_ptr<httplib::Client> client;
    std::thread worker;

    // Main thread only.
    bool delivered = false;
};

namespace {
using Job = HttpRequest::Job;

struct Registry {
    std::vector<std::shared_ptr<Job>> jobs;
    HttpRequest::FakeTransport fake;
    ~Registry() { StopAll(); }

    void StopAll() {
        for (const std::shared_ptr<Job>& job : jobs) {
            job->cancelled = true;
            if (job->client) job->client->stop();
        }
        for (const std::shared_ptr<Job>& job : jobs) {
            if (job->worker.joinable()) job->worker.join();
        }
        jobs.clear();
    }
};

Registry& R() {
    static Registry registry;
    return registry;
}

void Collect() {
    const int64_t frame = Time::FrameCount();
    std::vector<std::shared_ptr<Job>>& jobs = R().jobs;
    std::erase_if(jobs, [frame](const std::shared_ptr<Job>& job) {
        if (!job->finished.load(std::memory_order_acquire)) return false;
        if (job->cancelled) {
            if (job->worker.joinable()) job->worker.join();
            return true;
        }
        if (job->startFrame >= frame) return false;
        if (job->worker.joinable()) job->worker.join();
        job->delivered = true;
        return true;
    });
}

const Statics::Registration reset{"HttpRequest", [] { HttpRequest::Reset(); }};
const FrameHooks::Registration hook{FramePhase::Deliveries, "HttpRequest", [] { Collect(); }};

// Splits an address into scheme://host[:port] and the path with its query; false when it is not
// an http or https address.
bool SplitUrl(const std::string& url, std::string& origin, std::string& path) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos) return false;
    std::string scheme = url.substr(0, sep);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    const std::string rest = url.substr(sep + 3);
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string host = rest.substr(0, hostEnd);
    if (host.empty() || host.find_first_of(" \t\r\n@") != std::string::npos) return false;
    origin = scheme + "://" + host;
    path = hostEnd == std::string::npos ? "/" : rest.substr(hostEnd);
    if (const size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
    if (path.empty() || path[0] != '/') path = "/" + path;
    return true;
}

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

// The error text of an answer's status: none for 100 to 399, the status for 400 to 599, and any other
// number is no HTTP answer at all.
std::string StatusError(int status, const std::string& reason) {
    if (status < 100 || status > 599) return "HTTP reply with an invalid status " + std::to_string(status);
    if (status >= 400) return "HTTP " + std::to_string(status) + (reason.empty() ? "" : " " + reason);
    return {};
}

void Run(Job& job) {
    try {
        httplib::Client& client = *job.client;
        const double timeout = std::max(0.001, job.options.timeoutSeconds);
        const auto seconds = static_cast<time_t>(std::floor(timeout));
        const auto micros = static_cast<time_t>((timeout - static_cast<double>(seconds)) * 1e6);
        client.set_connection_timeout(seconds, micros);
        client.set_read_timeout(seconds, micros);
        client.set_write_timeout(seconds, micros);
        client.set_follow_location(true);
        httplib::Headers headers;
        for (const auto& [name, value] : job.options.headers) headers.emplace(name, value);

        const size_t limit = job.options.maxBytes;
        bool tooLarge = false;
        std::string body;
        httplib::Result result = client.Get(
            job.path, headers,
            [&](const httplib::Response& response) {
                if (job.cancelled) return false;
                const std::string length = response.get_header_value("Content-Length");
                if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > limit) {
                    tooLarge = true;
                    return false;
                }
                return true;
            },
            [&](const char* data, size_t size) {
                if (job.cancelled) return false;
                if (body.size() + size > limit) {
                    tooLarge = true;
                    return false;
                }
                body.append(data, size);
                job.bytes.fetch_add(size, std::memory_order_relaxed);
                return true;
            });

        if (result) job.status = result->status;
        if (tooLarge) {
            job.error = "Response from " + job.origin + " is larger than " + std::to_string(limit) + " bytes";
            body.clear();
        } else if (job.cancelled) {
            job.error = "Request cancelled";
        } else if (!result) {
            job.error = TransportError(result.error(), job.origin);
        } else {
            job.error = StatusError(result->status, result->reason);
        }
        job.body = std::move(body);
    } catch (const std::exception& e) {
        job.error = std::string("HTTP request failed: ") + e.what();
    } catch (...) {
        job.error = "HTTP request failed";
    }
    job.finished.store(true, std::memory_order_release);
}

void Finish(Job& job, int status, std::string body, std::string error) {
    job.status = status;
    job.bytes = body.size();
    job.body = std::move(body);
    job.error = std::move(error);
    job.finished.store(true, std::memory_order_release);
}
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const HttpOptions& options) {
    auto job = std::make_shared<Job>();
    job->url = url;
    job->options = options;
    job->startFrame = Time::FrameCount();
    R().jobs.push_back(job);
    std::shared_ptr<HttpRequest> request(new HttpRequest(job));

    if (!SplitUrl(url, job->origin, job->path)) {
        Log::Warning("HTTP request refused, only http:// and https:// addresses are allowed: " + url);
        Finish(*job, 0, {}, "Unsupported address (only http:// and https://): " + url);
        return request;
    }
    if (R().fake) {
        HttpFakeReply reply;
        try {
            reply = R().fake(url, options.headers);
        } catch (...) {
            reply.error = "Fake transport failed";
        }
        if (reply.error.empty()) reply.error = StatusError(reply.status, {});
        if (reply.body.size() > options.maxBytes) {
            reply.body.clear();
            reply.error = "Response from " + job->origin + " is larger than " + std::to_string(options.maxBytes) + " bytes";
        }
        Finish(*job, reply.status, std::move(reply.body), std::move(reply.error));
        return request;
    }
    try {
        job->client = std::make_unique<httplib::Client>(job->origin);
        if (!job->client->is_valid()) {
            Finish(*job, 0, {}, "HTTP client could not be set up for " + job->origin);
            return request;
        }
        job->worker = std::thread([raw = job.get()] { Run(*raw); });
    } catch (const std::exception& e) {
        Finish(*job, 0, {}, std::string("HTTP request could not start: ") + e.what());
    }
    return request;
}

HttpRequest::HttpRequest(std::shared_ptr<Job> j) : job(std::move(j)) {}

HttpRequest::~HttpRequest() {
    if (!job->delivered) Abandon();
}

bool HttpRequest::IsDone() const { return job->delivered; }

const std::string& HttpRequest::Error() const {
    static const std::string none;
    return job->delivered ? job->error : none;
}

const std::string& HttpRequest::Text() const {
    static const std::string none;
    return job->delivered ? job->body : none;
}

std::span<const uint8_t> HttpRequest::Bytes() const {
    const std::string& text = Text();
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

int HttpRequest::StatusCode() const { return job->delivered ? job->status : 0; }
size_t HttpRequest::BytesReceived() const { return job->bytes.load(std::memory_order_relaxed); }
const std::string& HttpRequest::Url() const { return job->url; }

void HttpRequest::Abandon() {
    if (job->delivered || job->cancelled) return;
    job->cancelled = true;
    if (job->client) job->client->stop();
}

void HttpRequest::SetFakeTransport(FakeTransport transport) { R().fake = std::move(transport); }
size_t HttpRequest::InFlight() { return R().jobs.size(); }

size_t HttpRequest::Working() {
    size_t working = 0;
    for (const auto& job : R().jobs)
        if (!job->finished.load(std::memory_order_acquire)) ++working;
    return working;
}

void HttpRequest::Reset() {
    R().StopAll();
    R().fake = nullptr;
}

}  // namespace engine
